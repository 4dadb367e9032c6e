/*
 * Drives the event bus from registration to delivery. A dispatch carries an array of values to the
 * listeners of one event in the order they were added, after the array has been checked against
 * the shape declared for that event. Most listeners here append to one shared vector of strings,
 * so a single comparison shows both who was called and in which order. The later tests use the
 * typed form, where a struct with named fields stands for the array; both forms share one listener
 * list. Payload faults are collected while an ExpectPayloadFaults scope is alive and fail the
 * running test otherwise.
 */
#include <gtest/gtest-spi.h>

#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/scene/transform.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/arena/battle_time_mgr.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/arena/player.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/particle_mgr.hpp"
#include "game/progression/gold_mgr.hpp"
#include "game/progression/shop_item.hpp"
#include "game/refdata/ref_task.hpp"
#include "support/payload_faults.hpp"
#include "support/test_engine.hpp"

using game::core::EventArgs;
using game::core::EventMgr;
using game::core::GameEvent;
namespace events = game::core::events;

namespace {

// Has two handlers so that the tests can show a registration is identified by object and method
// together, not by the object alone.
struct Listener {
    std::string name;
    // Borrowed, not owned: it points at the fixture's vector, and several listeners share it so
    // that their relative order is visible.
    std::vector<std::string>* out;
    // Needs an int as the first element: {5} sent to the listener named "a" is recorded as "a:5".
    // OnOther reads no element and so suits a payload of any shape.
    void OnEvent(const EventArgs& a) { out->push_back(name + ":" + std::to_string(a.Int(0))); }
    void OnOther(const EventArgs&) { out->push_back(name + ":other"); }
};

class EventMgrTest : public EngineTest {
protected:
    // The framework builds a new fixture for each test, so this starts empty; within a test it is
    // cleared between dispatches that are compared separately.
    std::vector<std::string> got;
};

TEST_F(EventMgrTest, EqualListenerIsSkippedAndRemovalTakesTheFirst) {
    Listener a{"a", &got}, b{"b", &got};
    EventMgr::AddListener(GameEvent::GoldChange, &a, &Listener::OnEvent);
    EventMgr::AddListener(GameEvent::GoldChange, &a, &Listener::OnEvent);
    // Same object with another method: a separate registration, so one dispatch reaches a twice.
    EventMgr::AddListener(GameEvent::GoldChange, &a, &Listener::OnOther);
    EventMgr::AddListener(GameEvent::GoldChange, &b, &Listener::OnEvent);
    EventMgr::Dispatch(GameEvent::GoldChange, {5});
    EXPECT_EQ(got, (std::vector<std::string>{"a:5", "a:other", "b:5"}));
    got.clear();
    // Takes out only the pair of a and OnEvent; a stays registered through OnOther, which is why
    // "a:other" still comes first below.
    EventMgr::RemoveListener(GameEvent::GoldChange, &a, &Listener::OnEvent);
    // b is registered with OnEvent, so a pair that differs only in its method must leave it in
    // place; "b:6" shows that it does.
    EventMgr::RemoveListener(GameEvent::GoldChange, &b, &Listener::OnOther);  // not registered
    EventMgr::Dispatch(GameEvent::GoldChange, {6});
    EXPECT_EQ(got, (std::vector<std::string>{"a:other", "b:6"}));
    // An event nobody listens to does nothing.
    EventMgr::Dispatch(GameEvent::Winner);
}

// Changes the listener list of ScoreChange while that event is being delivered, then dispatches
// another event from inside the handler.
struct Remover {
    Listener* victim;
    std::vector<std::string>* out;
    void OnEvent(const EventArgs&) {
        out->push_back("remover");
        EventMgr::RemoveListener(GameEvent::ScoreChange, victim, &Listener::OnEvent);
        EventMgr::AddListener(GameEvent::ScoreChange, victim, &Listener::OnOther);
        // Needs a GoldChange listener to be visible. Its entry lands in the output before the
        // outer dispatch goes on to the next ScoreChange listener.
        EventMgr::Dispatch(GameEvent::GoldChange, {9});  // nested, completes here
    }
};

TEST_F(EventMgrTest, DispatchRunsOverACopyAndNestsSynchronously) {
    Listener victim{"v", &got}, gold{"g", &got};
    Remover r{&victim, &got};
    // The remover has to be added before its victim: only then does the removal happen while the
    // victim is still waiting for its turn in the same dispatch.
    EventMgr::AddListener(GameEvent::ScoreChange, &r, &Remover::OnEvent);
    EventMgr::AddListener(GameEvent::ScoreChange, &victim, &Listener::OnEvent);
    EventMgr::AddListener(GameEvent::GoldChange, &gold, &Listener::OnEvent);
    EventMgr::Dispatch(GameEvent::ScoreChange, {1, 1});
    // The removed listener still gets this dispatch; the one added during it does not.
    EXPECT_EQ(got, (std::vector<std::string>{"remover", "g:9", "v:1"}));
    got.clear();
    // The second round runs on the changed list. The remover now finds no OnEvent to remove, and
    // its repeated add equals the existing one and is skipped, so "v:other" appears once, not
    // twice.
    EventMgr::Dispatch(GameEvent::ScoreChange, {2, 3});
    EXPECT_EQ(got, (std::vector<std::string>{"remover", "g:9", "v:other"}));
}

// A listener whose lifetime belongs to the engine, so the bus has to notice by itself that it is
// gone; nothing here calls RemoveListener for it.
class ComponentListener : public engine::Component {
public:
    int calls = 0;
    void OnEvent(const EventArgs&) { ++calls; }
};

TEST_F(EventMgrTest, CallbacksOfDestroyedComponentsAreDropped) {
    auto* c = E().CreateGameObject("l")->AddComponent<ComponentListener>();
    EventMgr::AddListener(GameEvent::TaskValueChange, c, &ComponentListener::OnEvent);
    EventMgr::Dispatch(GameEvent::TaskValueChange, {game::refdata::TaskType::KillNum});
    EXPECT_EQ(c->calls, 1);
    // The frame that follows lets the destruction take effect before the next dispatch. From then
    // on c must not be read, so the last check asks the bus for its listener count instead of
    // looking at c->calls.
    E().Destroy(c->gameObject());
    Frames(1);
    EventMgr::Dispatch(GameEvent::TaskValueChange, {game::refdata::TaskType::KillNum});
    EXPECT_EQ(EventMgr::Instance().ListenerCount(GameEvent::TaskValueChange), 0u);
}

TEST_F(EventMgrTest, PayloadReadsOfTheWrongTypeLogAndDefault) {
    // Has to exist before the first wrong read, because a fault outside such a scope fails the
    // test.
    ExpectPayloadFaults faults;
    EventArgs a{3, 1.5f, std::string("x"), true};
    EXPECT_EQ(a.Int(0), 3);
    EXPECT_FLOAT_EQ(a.Float(1), 1.5f);
    EXPECT_EQ(a.String(2), "x");
    EXPECT_TRUE(a.Bool(3));
    EXPECT_EQ(a.String(0), "");
    EXPECT_EQ(a.Int(7), 0);
    EXPECT_TRUE(Logged("event payload has no element 7"));
    // No numeric conversion either: an int is not read as a float, nor a float as a double.
    EXPECT_EQ(a.Float(0), 0.f);
    EXPECT_EQ(a.Get<double>(1), 0.0);
    EXPECT_TRUE(Logged("event payload element 1 is of type float, read as double"));
    // The four are String(0), Int(7), Float(0) and Get<double>(1). The first four reads match
    // their element types and add nothing.
    EXPECT_EQ(faults.count(), 4u);
    // Pins the numeric ids: an enumerator inserted or removed earlier in the list would shift
    // these values.
    EXPECT_EQ(static_cast<int>(GameEvent::ShopInfoChange), 75);
    EXPECT_EQ(static_cast<int>(GameEvent::BattleTimeChang), 33);
    EXPECT_STREQ(game::core::GameEventName(GameEvent::CtrlDrag), "CtrlDrag");
}

// A listener that counts what it receives.
struct Counter {
    // Counts deliveries only; the payload is never read, so the handler itself cannot add a fault
    // to the one under test.
    int calls = 0;
    void On(const EventArgs&) { ++calls; }
};

// Each case sends one array through a dispatch. A matching payload reaches the listener and leaves
// no fault; any other is reported exactly once and reaches nobody.
TEST_F(EventMgrTest, PayloadsOfTheWrongShapeAreReportedAndDropped) {
    using game::arena::TipType;
    using game::core::ParticleType;
    engine::Transform* t = E().CreateGameObject("t")->transform();
    // A null pointer is enough, since the check goes by the static type of the pointer. Player* is
    // refused even though it converts to BasePlayer*; with the cast, the same null value passes.
    game::arena::Player* own = nullptr;
    struct Case {
        GameEvent id;
        EventArgs args;
        const char* fault;  // "" for a payload that matches
    };
    // The fault texts are searched for as substrings, so some cases leave out the event name in
    // front.
    const Case cases[] = {
        {GameEvent::GoldChange, {5}, ""},
        {GameEvent::GoldChange,
         {},
         "GoldChange payload has 0 elements, declared 1: element 0 (gold) is missing"},
        {GameEvent::GoldChange, {5, 6}, "GoldChange payload has 2 elements, declared 1"},
        {GameEvent::GoldChange, {5.f}, "GoldChange payload element 0 (gold) is of type float, declared int"},
        {GameEvent::GoldChange, {std::string("5")}, "element 0 (gold) is of type string, declared int"},
        {GameEvent::TipTimeChange,
         {2.5, TipType::Last},
         "element 0 (secondsLeft) is of type double, declared float"},
        {GameEvent::TipTimeChange, {2.5f, 1}, "element 1 (kind) is of type int, declared arena::TipType"},
        {GameEvent::StartGame, {1}, "StartGame payload has 1 elements, declared 0"},
        // Object pointers go by their declared class.
        {GameEvent::PlayerDie, {own}, "element 0 (fish) is of type Player*, declared arena::BasePlayer*"},
        {GameEvent::PlayerDie, {static_cast<game::arena::BasePlayer*>(own)}, ""},
        // The place of an effect is either a transform or a position; nothing else.
        {GameEvent::CreateParticle, {ParticleType::Eat, true, t}, ""},
        {GameEvent::CreateParticle, {ParticleType::Eat, false, engine::Vector3{}}, ""},
        {GameEvent::CreateParticle,
         {ParticleType::Eat, false, engine::Vector2{}},
         "element 2 (place) is of type Vector2, declared engine::Transform* or engine::Vector3"},
    };
    for (const Case& c : cases) {
        // Names the failing case in the output, as the checks below are the same lines for all of
        // them.
        SCOPED_TRACE(c.fault);
        Counter counter;
        // Lives for one round only, so it has to be unregistered before the round ends; otherwise
        // the bus would keep a pointer to a dead object.
        EventMgr::AddListener(c.id, &counter, &Counter::On);
        // Without this, a line logged by an earlier case could satisfy the Logged check of a later
        // one.
        E().log.ClearCaptured();
        ExpectPayloadFaults faults;
        EventMgr::Dispatch(c.id, c.args);
        EventMgr::RemoveListener(c.id, &counter, &Counter::On);
        const bool matches = std::string(c.fault).empty();
        EXPECT_EQ(counter.calls, matches ? 1 : 0);
        // Must be fatal: the lines below index faults()[0], which needs one entry to be there.
        ASSERT_EQ(faults.count(), matches ? 0u : 1u);
        if (!matches) {
            EXPECT_NE(faults.faults()[0].find(c.fault), std::string::npos) << faults.faults()[0];
            EXPECT_TRUE(Logged(c.fault));
        }
    }
    // Outside such a scope a fault fails the running test, whichever test it is.
    EXPECT_NONFATAL_FAILURE(EventMgr::Dispatch(GameEvent::GoldChange, {1.f}), "GoldChange payload element 0");
    // A wrong read reports in the same way as a wrong dispatch. The macro swallows the expected
    // failure and itself fails if none with this text occurs.
    EXPECT_NONFATAL_FAILURE(EventArgs{1}.Bool(0), "event payload element 0 is of type int, read as bool");
}

// The event is a template argument because the payload struct is chosen from it at compile time. A
// value-initialised struct is enough, as only the count, order and types of the elements are
// compared.
template <GameEvent E>
bool PacksToDeclaredArray() {
    // A variant field is packed holding its first alternative, so this check covers that one kind
    // only; both kinds of place in CreateParticle are sent in the typed listener test.
    return game::core::CheckPayload(E, game::core::PackPayload<E>(game::core::Payload<E>{}));
}
// Unrolls the run-time range of events into one template instance per event.
template <int... I>
std::vector<bool> EachPacksToDeclaredArray(std::integer_sequence<int, I...>) {
    // Ids start at 1, so the result at index 0 belongs to event 1 and the one at index 74 to event
    // 75. The calling test adds the 1 back when it prints a name.
    return {PacksToDeclaredArray<static_cast<GameEvent>(I + 1)>()...};
}

// The typed form of every event builds the array its declaration asks for: a struct's fields and
// the declared elements agree in count, order and type.
TEST_F(EventMgrTest, EveryTypedPayloadPacksToItsDeclaredArray) {
    const auto packs =
        EachPacksToDeclaredArray(std::make_integer_sequence<int, game::core::kGameEventCount>{});
    for (size_t i = 0; i < packs.size(); ++i) {
        EXPECT_TRUE(packs[i]) << game::core::GameEventName(static_cast<GameEvent>(i + 1));
    }
}

// Receives the structs directly. The text it writes names the fields, so swapped fields would show
// up as "typed:7/2" instead of "typed:2/7".
struct TypedListener {
    std::vector<std::string>* out;
    void OnGrade(const events::GradeChange& e) {
        out->push_back("typed:" + std::to_string(e.levelsGained) + "/" + std::to_string(e.level));
    }
    // Keeps copies, so the test can look at the fields after the dispatches have returned.
    void OnParticle(const events::CreateParticle& e) { particles.push_back(e); }
    std::vector<events::CreateParticle> particles;
};

TEST_F(EventMgrTest, TypedListenersReadNamedFieldsInTheBusOrder) {
    TypedListener typed{&got, {}};
    Listener plain{"plain", &got};
    EventMgr::AddListener(GameEvent::GradeChange, &plain, &Listener::OnEvent);
    EventMgr::AddListener<GameEvent::GradeChange>(&typed, &TypedListener::OnGrade);
    EventMgr::AddListener<GameEvent::GradeChange>(&typed, &TypedListener::OnGrade);  // equal: skipped
    // The arguments fill the struct in field order: 2 becomes levelsGained and 7 becomes level.
    // The plain listener gets the same data as an array and reads element 0, hence "plain:2".
    EventMgr::Dispatch<GameEvent::GradeChange>(2, 7);
    EventMgr::Dispatch(GameEvent::GradeChange, {1, 3});  // an array of the declared shape reads the same
    EXPECT_EQ(got, (std::vector<std::string>{"plain:2", "typed:2/7", "plain:1", "typed:1/3"}));
    got.clear();
    // Removal in the typed form has to find what the typed add stored, although the bus also
    // serves untyped handlers. "plain:4" alone shows that it did.
    EventMgr::RemoveListener<GameEvent::GradeChange>(&typed, &TypedListener::OnGrade);
    EventMgr::Dispatch<GameEvent::GradeChange>(4, 8);
    EXPECT_EQ(got, (std::vector<std::string>{"plain:4"}));

    // A field of either type reads back as the kind that was sent.
    engine::Transform* t = E().CreateGameObject("t")->transform();
    EventMgr::AddListener<GameEvent::CreateParticle>(&typed, &TypedListener::OnParticle);
    EventMgr::Dispatch<GameEvent::CreateParticle>(game::core::ParticleType::Join, true, t);
    EventMgr::Dispatch<GameEvent::CreateParticle>(game::core::ParticleType::Eat, false,
                                                  engine::Vector3{1, 2, 3});
    ASSERT_EQ(typed.particles.size(), 2u);
    EXPECT_TRUE(typed.particles[0].attach);
    // std::get throws if the variant holds the other alternative, so this line checks the kind as
    // well as the value.
    EXPECT_EQ(std::get<engine::Transform*>(typed.particles[0].place), t);
    EXPECT_EQ(typed.particles[1].type, game::core::ParticleType::Eat);
    EXPECT_EQ(std::get<engine::Vector3>(typed.particles[1].place).y, 2.f);
    EventMgr::RemoveListener<GameEvent::CreateParticle>(&typed, &TypedListener::OnParticle);
}

TEST_F(EventMgrTest, EveryEventHasItsNameIdAndDeclaredPayload) {
    std::set<std::string> names;
    // Walks the ids from 1 up to and including the count; 0 is not an event.
    for (int id = 1; id <= game::core::kGameEventCount; ++id) {
        const std::string name = game::core::GameEventName(static_cast<GameEvent>(id));
        EXPECT_FALSE(name.empty()) << id;
        // insert reports false in second for a name already in the set, which catches two events
        // sharing a name.
        EXPECT_TRUE(names.insert(name).second) << name;
        for (const auto& el : game::core::GameEventPayload(static_cast<GameEvent>(id))) {
            EXPECT_TRUE(el.name && *el.name && el.type) << name;
        }
    }
    // The literal pins the number of events, where the loop above would follow any change to the
    // constant.
    EXPECT_EQ(names.size(), 75u);
    // The ids just outside the range, 0 and 76, give an empty string and not a null pointer;
    // EXPECT_STREQ tells the two apart.
    EXPECT_STREQ(game::core::GameEventName(static_cast<GameEvent>(0)), "");
    EXPECT_STREQ(game::core::GameEventName(static_cast<GameEvent>(76)), "");
    const std::pair<int, const char*> ids[] = {
        {1, "TimeUpdate"},      {3, "SignChane"},        {21, "GameOver"}, {33, "BattleTimeChang"},
        {43, "CreateParticle"}, {63, "GameModelChange"}, {74, "DblClick"}, {75, "ShopInfoChange"}};
    for (auto [id, name] : ids) EXPECT_STREQ(game::core::GameEventName(static_cast<GameEvent>(id)), name);
    EXPECT_EQ(game::core::GameEventPayload(GameEvent::ExpChange).size(), 3u);
    EXPECT_TRUE(game::core::GameEventPayload(GameEvent::Winner).empty());
}

}  // namespace
