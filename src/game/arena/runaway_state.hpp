#pragma once

#include "game/arena/fsm_state.hpp"

namespace game::arena {

// The bot turns its back on its target until the flight time is over.
class RunawayState : public FSMState {
public:
    RunawayState() { stateID = FSMStateID::Runaway; }
    void Execute(Enemy& bot) override;
    void CheckTransitions(Enemy& bot) override;
};

}  // namespace game::arena
