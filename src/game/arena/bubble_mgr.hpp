#pragma once

#include "game/core/singleton.hpp"

namespace game::arena {

// Grows with the features that use it; start-up only needs these calls for now.
class BubbleMgr : public core::Singleton<BubbleMgr> {
public:
    void Init() {}
    void Tick() {}
};

}  // namespace game::arena
