#pragma once

#include <map>

namespace game::arena {

class Enemy;

// What a bot has just seen; each state maps some of these to the state to go to.
enum class FSMTransition {
    NullTransition = 0,
    SawEnemyWeak = 1,
    SawEnemyStrong = 2,
    SawEgg = 3,
    LostFollower = 4
};

enum class FSMStateID { NullStateID = 0, Patrol = 1, Chase = 2, Runaway = 3 };

const char* FSMTransitionName(FSMTransition t);
const char* FSMStateIDName(FSMStateID id);

// One state of a bot's machine: its own id and where each transition leads from it.
class FSMState {
public:
    virtual ~FSMState() = default;

    FSMStateID GetID() const { return stateID; }

    void AddTransition(FSMTransition t, FSMStateID id);
    void DeleteTransition(FSMTransition t);
    FSMStateID GetOutputState(FSMTransition t) const;

    virtual void DoBeforeEntering() {}
    virtual void DoBeforeLeaving() {}
    virtual void CheckTransitions(Enemy& bot) {}
    virtual void Execute(Enemy& bot) {}

protected:
    std::map<FSMTransition, FSMStateID> transitions;
    FSMStateID stateID = FSMStateID::NullStateID;
};

}  // namespace game::arena
