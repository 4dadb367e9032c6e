#pragma once

#include "game/core/singleton.hpp"

namespace game::arena {

// Grows with the features that use it; start-up only needs these calls for now.
class BattleTimeMgr : public core::Singleton<BattleTimeMgr> {
public:
    void Tick() {}
};

}  // namespace game::arena
