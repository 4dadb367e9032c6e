#pragma once

#include "game/core/singleton.hpp"

namespace game::progression {

// Grows with the features that use it; start-up only needs these calls for now.
class GradeMgr : public core::Singleton<GradeMgr> {
public:
    void Init() {}
};

}  // namespace game::progression
