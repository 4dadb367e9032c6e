#pragma once

#include "game/core/singleton.hpp"

namespace game::progression {

// Grows with the features that use it; start-up only needs these calls for now.
class GoldMgr : public core::Singleton<GoldMgr> {
public:
    void Init() {}
};

}  // namespace game::progression
