/*
 * Keeps one state's table of which transition leads to which state, and names both enums for the
 * error messages. Bad edits are logged and leave the table unchanged. A lookup that finds nothing
 * gives NullStateID, which FSMSystem::PerformTransition takes as a reason to stay put.
 */
#include "game/arena/fsm_state.hpp"

#include <string>

#include "engine/log/log.hpp"

namespace game::arena {

const char* FSMTransitionName(FSMTransition t) {
    switch (t) {
        case FSMTransition::NullTransition:
            return "NullTransition";
        case FSMTransition::SawEnemyWeak:
            return "SawEnemyWeak";
        case FSMTransition::SawEnemyStrong:
            return "SawEnemyStrong";
        case FSMTransition::SawEgg:
            return "SawEgg";
        case FSMTransition::LostFollower:
            return "LostFollower";
    }
    // Reached only by a value outside the enum; an empty string, unlike a null pointer, can still
    // be joined into a message.
    return "";
}

const char* FSMStateIDName(FSMStateID id) {
    switch (id) {
        case FSMStateID::NullStateID:
            return "NullStateID";
        case FSMStateID::Patrol:
            return "Patrol";
        case FSMStateID::Chase:
            return "Chase";
        case FSMStateID::Runaway:
            return "Runaway";
    }
    return "";
}

void FSMState::AddTransition(FSMTransition t, FSMStateID id) {
    if (t == FSMTransition::NullTransition) {
        engine::LogError("FSMState ERROR: NullTransition is not allowed for a real transition");
        return;
    }
    // NullStateID is GetOutputState's answer for a missing entry, so a stored one could not be
    // told from no entry.
    if (id == FSMStateID::NullStateID) {
        engine::LogError("FSMState ERROR: NullStateID is not allowed for a real ID");
        return;
    }
    // The first mapping wins; to redirect a transition, delete it before adding it again.
    if (transitions.count(t)) {
        // The pieces are joined as they stand, without a space before "Impossible".
        engine::LogError(std::string("FSMState ERROR: State ") + FSMStateIDName(id) +
                         " already has transition " + FSMTransitionName(t) +
                         "Impossible to assign to another state");
        return;
    }
    transitions[t] = id;
}

void FSMState::DeleteTransition(FSMTransition t) {
    if (t == FSMTransition::NullTransition) {
        engine::LogError("FSMState ERROR: NullTransition is not allowed");
        return;
    }
    // erase returns the number of entries removed, 0 or 1, so the error is logged only when there
    // was nothing to delete.
    if (transitions.erase(t)) return;
    engine::LogError(std::string("FSMState ERROR: Transition ") + FSMTransitionName(t) +
                     " was not on the state's transition list");
}

FSMStateID FSMState::GetOutputState(FSMTransition t) const {
    auto it = transitions.find(t);
    return it == transitions.end() ? FSMStateID::NullStateID : it->second;
}

}  // namespace game::arena
