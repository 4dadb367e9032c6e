/*
 * Exercises the bot state machine without an arena: first the transition table of a single state,
 * then the system that holds the states and moves between them. Probe states write their enter and
 * leave hooks into one list owned by the fixture, so a test can check both whether a hook ran and
 * in what order. Refused calls throw nothing; the tests find them as error lines in the engine's
 * captured log.
 */
#include <memory>
#include <string>
#include <vector>

#include "game/arena/fsm_system.hpp"
#include "support/test_engine.hpp"

using game::arena::FSMState;
using game::arena::FSMStateID;
using game::arena::FSMSystem;
using game::arena::FSMTransition;

namespace {

// A state that records its enter and leave hooks.
class Probe : public FSMState {
public:
    // stateID is inherited, so it is assigned in the body; an initializer list can't name a base
    // class member.
    Probe(FSMStateID id, std::vector<std::string>* log) : log_(log) { stateID = id; }
    void DoBeforeEntering() override {
        log_->push_back(std::string("enter ") + game::arena::FSMStateIDName(stateID));
    }
    void DoBeforeLeaving() override {
        log_->push_back(std::string("leave ") + game::arena::FSMStateIDName(stateID));
    }

private:
    // Not owned. It points at the fixture's list, which outlives the probes a test makes.
    std::vector<std::string>* log_;
};

class BotFsmTest : public EngineTest {
protected:
    std::shared_ptr<Probe> Make(FSMStateID id) { return std::make_shared<Probe>(id, &hooks); }
    std::vector<std::string> hooks;
};

TEST_F(BotFsmTest, AddTransitionRejectsNullsAndRepeatsWithTheirErrorLines) {
    Probe s(FSMStateID::Patrol, &hooks);
    s.AddTransition(FSMTransition::NullTransition, FSMStateID::Chase);
    EXPECT_TRUE(Logged("FSMState ERROR: NullTransition is not allowed for a real transition"));
    // The refused pair leaves no entry behind, and GetOutputState answers NullStateID for a
    // transition without one.
    s.AddTransition(FSMTransition::SawEgg, FSMStateID::NullStateID);
    EXPECT_TRUE(Logged("FSMState ERROR: NullStateID is not allowed for a real ID"));
    EXPECT_EQ(s.GetOutputState(FSMTransition::SawEgg), FSMStateID::NullStateID);

    s.AddTransition(FSMTransition::SawEgg, FSMStateID::Chase);
    // The transition alone is the key: a second target for SawEgg counts as a repeat although the
    // state differs.
    s.AddTransition(FSMTransition::SawEgg, FSMStateID::Runaway);
    EXPECT_TRUE(Logged(
        "FSMState ERROR: State Runaway already has transition SawEggImpossible to assign to another state"));
    // The first mapping stands.
    EXPECT_EQ(s.GetOutputState(FSMTransition::SawEgg), FSMStateID::Chase);
    // When both are null, only the transition's complaint is written.
    engine_->log.ClearCaptured();
    // The log was emptied just before, so the count of one belongs to this call.
    s.AddTransition(FSMTransition::NullTransition, FSMStateID::NullStateID);
    EXPECT_EQ(engine_->log.Captured().size(), 1u);
}

TEST_F(BotFsmTest, DeleteTransitionRemovesOrComplains) {
    Probe s(FSMStateID::Chase, &hooks);
    s.AddTransition(FSMTransition::LostFollower, FSMStateID::Patrol);
    s.DeleteTransition(FSMTransition::NullTransition);
    EXPECT_TRUE(Logged("FSMState ERROR: NullTransition is not allowed"));
    s.DeleteTransition(FSMTransition::LostFollower);
    EXPECT_EQ(s.GetOutputState(FSMTransition::LostFollower), FSMStateID::NullStateID);
    // The entry went with the first delete, so the same call now ends in the complaint.
    s.DeleteTransition(FSMTransition::LostFollower);
    EXPECT_TRUE(Logged("FSMState ERROR: Transition LostFollower was not on the state's transition list"));
}

TEST_F(BotFsmTest, FirstStateIsCurrentWithoutEnterAndRepeatedIdsAreDropped) {
    FSMSystem fsm;
    auto patrol = Make(FSMStateID::Patrol);
    fsm.AddState(patrol);
    fsm.AddState(Make(FSMStateID::Chase));
    // A different object with an id already held. It is dropped like the null after it, so four
    // calls leave two states.
    fsm.AddState(Make(FSMStateID::Patrol));
    fsm.AddState(nullptr);
    EXPECT_EQ(fsm.states().size(), 2u);
    EXPECT_EQ(fsm.states()[0], patrol);
    EXPECT_EQ(fsm.CurrentState(), patrol.get());
    EXPECT_EQ(fsm.currentStateID(), FSMStateID::Patrol);
    EXPECT_TRUE(hooks.empty());
    EXPECT_EQ(fsm.LastTransition(), FSMTransition::NullTransition);
    // Nothing about a repeated state is logged.
    EXPECT_TRUE(engine_->log.Captured().empty());

    // Setting the state explicitly runs its enter hook even though it is already current, and no
    // leave hook comes first.
    fsm.SetCurrentState(patrol);
    EXPECT_EQ(hooks, (std::vector<std::string>{"enter Patrol"}));
}

TEST_F(BotFsmTest, PerformTransitionRecordsEveryTransitionAndMovesOnlyWhenMapped) {
    FSMSystem fsm;
    auto patrol = Make(FSMStateID::Patrol);
    auto chase = Make(FSMStateID::Chase);
    patrol->AddTransition(FSMTransition::SawEgg, FSMStateID::Chase);
    patrol->AddTransition(FSMTransition::SawEnemyStrong, FSMStateID::Runaway);  // no such state added
    chase->AddTransition(FSMTransition::LostFollower, FSMStateID::Patrol);
    fsm.AddState(patrol);
    fsm.AddState(chase);

    // Only the current state's table is consulted; the mapping in Chase does not count while
    // Patrol is current.
    fsm.PerformTransition(FSMTransition::LostFollower);  // unmapped in Patrol
    EXPECT_EQ(fsm.LastTransition(), FSMTransition::LostFollower);
    EXPECT_EQ(fsm.CurrentState(), patrol.get());

    fsm.PerformTransition(FSMTransition::SawEgg);
    EXPECT_EQ(fsm.CurrentState(), chase.get());
    EXPECT_EQ(fsm.currentStateID(), FSMStateID::Chase);
    // The old state is left before the new one is entered.
    EXPECT_EQ(hooks, (std::vector<std::string>{"leave Patrol", "enter Chase"}));

    // The null transition is recorded too, replacing SawEgg, but moves nothing.
    fsm.PerformTransition(FSMTransition::NullTransition);
    EXPECT_EQ(fsm.LastTransition(), FSMTransition::NullTransition);
    EXPECT_EQ(fsm.CurrentState(), chase.get());

    // A mapped id whose state is not in the list changes the id only.
    fsm.PerformTransition(FSMTransition::LostFollower);
    // Drops the hooks of the move back to Patrol, so the empty check below covers the next
    // transition alone.
    hooks.clear();
    fsm.PerformTransition(FSMTransition::SawEnemyStrong);
    // The id and the state pointer now disagree: Runaway by id, Patrol by object.
    EXPECT_EQ(fsm.currentStateID(), FSMStateID::Runaway);
    EXPECT_EQ(fsm.CurrentState(), patrol.get());
    EXPECT_TRUE(hooks.empty());
    EXPECT_TRUE(engine_->log.Captured().empty());
}

}  // namespace
