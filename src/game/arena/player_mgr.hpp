#pragma once

#include "game/core/singleton.hpp"

namespace game::arena {

// Grows with the features that use it; start-up only needs these calls for now.
class PlayerMgr : public core::Singleton<PlayerMgr> {
public:
    void BuildSlots() {}
    void AddListeners() {}
};

}  // namespace game::arena
