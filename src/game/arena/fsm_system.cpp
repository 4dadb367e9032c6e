/*
 * Holds a bot's states and switches between them on a transition, looking up the target ID in the
 * current state's table and then the state with that ID.
 */
#include "game/arena/fsm_system.hpp"

#include <algorithm>

namespace game::arena {

void FSMSystem::AddState(std::shared_ptr<FSMState> s) {
    if (!s) return;
    if (states_.empty()) {
        // The first state becomes current without its enter hook.
        states_.push_back(s);
        currentState_ = s;
        currentStateID_ = s->GetID();
        return;
    }
    for (const auto& existing : states_) {
        // A second state with the same ID is dropped silently, so an ID names one state.
        if (existing->GetID() == s->GetID()) return;
    }
    states_.push_back(std::move(s));
}

void FSMSystem::SetCurrentState(std::shared_ptr<FSMState> s) {
    if (!s) return;
    currentState_ = std::move(s);
    currentStateID_ = currentState_->GetID();
    currentState_->DoBeforeEntering();
}

void FSMSystem::PerformTransition(FSMTransition t) {
    // Recorded before the checks, so LastTransition also reports a transition that the current
    // state ignores.
    lastTransition_ = t;
    if (t == FSMTransition::NullTransition || !currentState_) return;
    FSMStateID id = currentState_->GetOutputState(t);
    if (id == FSMStateID::NullStateID) return;
    currentStateID_ = id;
    auto it = std::find_if(states_.begin(), states_.end(), [id](const auto& s) { return s->GetID() == id; });
    if (it == states_.end()) return;
    currentState_->DoBeforeLeaving();
    currentState_ = *it;
    currentState_->DoBeforeEntering();
}

}  // namespace game::arena
