#include <string>
#include <vector>

#include "game/core/event_mgr.hpp"
#include "support/test_engine.hpp"

using game::core::EventArgs;
using game::core::EventMgr;
using game::core::GameEvent;

namespace {

struct Listener {
    std::string name;
    std::vector<std::string>* out;
    void OnEvent(const EventArgs& a) { out->push_back(name + ":" + std::to_string(a.Int(0))); }
    void OnOther(const EventArgs&) { out->push_back(name + ":other"); }
};

class EventMgrTest : public EngineTest {
protected:
    std::vector<std::string> got;
};

TEST_F(EventMgrTest, EqualListenerIsSkippedAndRemovalTakesTheFirst) {
    Listener a{"a", &got}, b{"b", &got};
    EventMgr::AddListener(GameEvent::GoldChange, &a, &Listener::OnEvent);
    EventMgr::AddListener(GameEvent::GoldChange, &a, &Listener::OnEvent);
    EventMgr::AddListener(GameEvent::GoldChange, &a, &Listener::OnOther);
    EventMgr::AddListener(GameEvent::GoldChange, &b, &Listener::OnEvent);
    EventMgr::Dispatch(GameEvent::GoldChange, {5});
    EXPECT_EQ(got, (std::vector<std::string>{"a:5", "a:other", "b:5"}));
    got.clear();
    EventMgr::RemoveListener(GameEvent::GoldChange, &a, &Listener::OnEvent);
    EventMgr::RemoveListener(GameEvent::GoldChange, &b, &Listener::OnOther);  // not registered
    EventMgr::Dispatch(GameEvent::GoldChange, {6});
    EXPECT_EQ(got, (std::vector<std::string>{"a:other", "b:6"}));
    // An event nobody listens to does nothing.
    EventMgr::Dispatch(GameEvent::Winner);
}

struct Remover {
    Listener* victim;
    std::vector<std::string>* out;
    void OnEvent(const EventArgs&) {
        out->push_back("remover");
        EventMgr::RemoveListener(GameEvent::ScoreChange, victim, &Listener::OnEvent);
        EventMgr::AddListener(GameEvent::ScoreChange, victim, &Listener::OnOther);
        EventMgr::Dispatch(GameEvent::GoldChange, {9});  // nested, completes here
    }
};

TEST_F(EventMgrTest, DispatchRunsOverACopyAndNestsSynchronously) {
    Listener victim{"v", &got}, gold{"g", &got};
    Remover r{&victim, &got};
    EventMgr::AddListener(GameEvent::ScoreChange, &r, &Remover::OnEvent);
    EventMgr::AddListener(GameEvent::ScoreChange, &victim, &Listener::OnEvent);
    EventMgr::AddListener(GameEvent::GoldChange, &gold, &Listener::OnEvent);
    EventMgr::Dispatch(GameEvent::ScoreChange, {1});
    // The removed listener still gets this dispatch; the one added during it does not.
    EXPECT_EQ(got, (std::vector<std::string>{"remover", "g:9", "v:1"}));
    got.clear();
    EventMgr::Dispatch(GameEvent::ScoreChange, {2});
    EXPECT_EQ(got, (std::vector<std::string>{"remover", "g:9", "v:other"}));
}

class ComponentListener : public engine::Component {
public:
    int calls = 0;
    void OnEvent(const EventArgs&) { ++calls; }
};

TEST_F(EventMgrTest, CallbacksOfDestroyedComponentsAreDropped) {
    auto* c = E().CreateGameObject("l")->AddComponent<ComponentListener>();
    EventMgr::AddListener(GameEvent::TaskValueChange, c, &ComponentListener::OnEvent);
    EventMgr::Dispatch(GameEvent::TaskValueChange);
    EXPECT_EQ(c->calls, 1);
    E().Destroy(c->gameObject());
    Frames(1);
    EventMgr::Dispatch(GameEvent::TaskValueChange);
    EXPECT_EQ(EventMgr::Instance().ListenerCount(GameEvent::TaskValueChange), 0u);
}

TEST_F(EventMgrTest, PayloadReadsOfTheWrongTypeLogAndDefault) {
    EventArgs a{3, 1.5f, std::string("x"), true};
    EXPECT_EQ(a.Int(0), 3);
    EXPECT_FLOAT_EQ(a.Float(1), 1.5f);
    EXPECT_EQ(a.String(2), "x");
    EXPECT_TRUE(a.Bool(3));
    EXPECT_EQ(a.String(0), "");
    EXPECT_EQ(a.Int(7), 0);
    EXPECT_TRUE(Logged("event payload has no element 7"));
    EXPECT_EQ(static_cast<int>(GameEvent::ShopInfoChange), 75);
    EXPECT_EQ(static_cast<int>(GameEvent::BattleTimeChang), 33);
    EXPECT_STREQ(game::core::GameEventName(GameEvent::CtrlDrag), "CtrlDrag");
}

}  // namespace
