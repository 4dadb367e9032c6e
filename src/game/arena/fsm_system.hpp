#pragma once

#include <memory>
#include <vector>

#include "game/arena/fsm_state.hpp"

namespace game::arena {

// A bot's state machine: the states in the order added, the current one and the last transition
// fired (which the bot's scan and chase time-out consult).
class FSMSystem {
public:
    void AddState(std::shared_ptr<FSMState> s);
    void SetCurrentState(std::shared_ptr<FSMState> s);
    void PerformTransition(FSMTransition t);

    FSMState* CurrentState() const { return currentState_.get(); }
    FSMStateID currentStateID() const { return currentStateID_; }
    FSMTransition LastTransition() const { return lastTransition_; }
    const std::vector<std::shared_ptr<FSMState>>& states() const { return states_; }

private:
    std::vector<std::shared_ptr<FSMState>> states_;
    std::shared_ptr<FSMState> currentState_;
    FSMStateID currentStateID_ = FSMStateID::NullStateID;
    FSMTransition lastTransition_ = FSMTransition::NullTransition;
};

}  // namespace game::arena
