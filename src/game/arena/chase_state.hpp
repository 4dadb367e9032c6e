#pragma once

#include "game/arena/fsm_state.hpp"

namespace game::arena {

// The bot heads straight at its target until it vanishes or something must be
// fled.
class ChaseState : public FSMState {
public:
    ChaseState() { stateID = FSMStateID::Chase; }
    void Execute(Enemy& bot) override;
    void CheckTransitions(Enemy& bot) override;
};

}  // namespace game::arena
