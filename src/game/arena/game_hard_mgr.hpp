#pragma once

#include "game/core/singleton.hpp"

namespace game::arena {

// Grows with the features that use it; start-up only needs these calls for now.
class GameHardMgr : public core::Singleton<GameHardMgr> {
public:
    void Init() {}
};

}  // namespace game::arena
