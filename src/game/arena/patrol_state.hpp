#pragma once

#include "game/arena/fsm_state.hpp"

namespace game::arena {

// The bot swims on until its scan finds something to take, chase or flee.
class PatrolState : public FSMState {
public:
    PatrolState() { stateID = FSMStateID::Patrol; }
    void Execute(Enemy& bot) override;
    void CheckTransitions(Enemy& bot) override;
};

}  // namespace game::arena
