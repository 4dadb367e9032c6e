#pragma once

#include "game/core/singleton.hpp"

namespace game::core {

// Grows with the features that use it; start-up only needs these calls for now.
class PoolMgr : public core::Singleton<PoolMgr> {
public:
    void Init() {}
};

}  // namespace game::core
