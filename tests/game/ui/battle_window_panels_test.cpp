#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "battle_window_fixture.hpp"
#include "engine/render/animator.hpp"
#include "engine/ui/event_trigger.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/arena/camera_mgr.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/progression/gold_mgr.hpp"
#include "game/ui/battle/kill_info_proxy.hpp"
#include "game/ui/battle/relive_proxy.hpp"
#include "game/ui/battle/time_proxy.hpp"
#include "game/ui/battle/tip_time_proxy.hpp"
#include "game/ui/battle/wait_proxy.hpp"
#include "game/ui/framework/anim_text.hpp"

using battletest::BattleWindowTest;
using battletest::Count;
using battletest::Listen;
using battletest::Recorded;
using game::arena::GameMode;
using game::arena::MatchMgr;
using game::arena::TipType;
using game::core::EventArgs;
using game::core::EventMgr;
using game::core::GameEvent;
using game::ui::BattleWindow;

namespace {

std::string TextOf(engine::ui::Text* t) {
    return t ? t->text() : "<none>";
}

TEST_F(BattleWindowTest, TheShippedLayoutHasEveryWidget) {
    BattleWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Logged(" is null!"));
    EXPECT_TRUE(w->skillTip && w->reliveProxy && w->ctrlTrigger && w->rankPanel && w->timePanel &&
                w->goldPanel && w->tipTimePanel && w->waitPanel && w->relivePanel && w->teachPanel &&
                w->killCountPanel && w->tipTimeProxy && w->goldText && w->killCountText && w->killInfoProxy);
    // The proxy's own parts, found when it was created.
    auto* relive = w->reliveProxy.Get();
    EXPECT_TRUE(relive->animator && relive->timeText && relive->tipText && relive->fillImage &&
                relive->tipImage);
    // Hidden until their events: the banner (from creation) and the skill hint (by layout).
    EXPECT_FALSE(Active(w->killInfoProxy.Get()));
    EXPECT_FALSE(Active(w->skillTip.Get()));
    // Only the control area takes the pointer.
    for (auto* g : E().FindObjectsOfType<engine::ui::Graphic>()) {
        EXPECT_EQ(g->raycastTarget, g->gameObject()->name() == "btnCtrl") << g->gameObject()->name();
    }
}

TEST_F(BattleWindowTest, OpeningShowsTheWaitPanelAndTheCounters) {
    game::progression::GoldMgr::Instance().gold = 250;
    BattleWindow* w = Open();
    EXPECT_TRUE(Active(w->waitPanel.Get()));
    EXPECT_TRUE(Active(w->teachPanel.Get()));
    EXPECT_FALSE(Active(w->relivePanel.Get()));
    EXPECT_FALSE(Active(w->tipTimeProxy.Get()));
    EXPECT_TRUE(Active(w->killCountPanel.Get()));
    // No own fish yet before the first match: its count reads 0.
    EXPECT_EQ(TextOf(w->killCountText.Get()), "0");
    EXPECT_EQ(TextOf(w->goldText.Get()), "250");

    EventMgr::Dispatch<GameEvent::GoldChange>(400);
    EXPECT_EQ(w->goldText->targetValue, 400);
    EventMgr::Dispatch<GameEvent::EatCountChange>(4);
    EXPECT_EQ(TextOf(w->killCountText.Get()), "4");

    EventMgr::Dispatch<GameEvent::StartGame>();
    EXPECT_FALSE(Active(w->waitPanel.Get()));
    EXPECT_FALSE(Active(w->relivePanel.Get()));

    // The next match's opening brings the wait panel back and hides what the last one showed.
    EventMgr::Dispatch<GameEvent::KillPlayer>(std::string("Shark"));
    EventMgr::Dispatch<GameEvent::TipTimeChange>(10.f, TipType::Normal);
    Close();
    Open();
    EXPECT_TRUE(Active(w->waitPanel.Get()));
    EXPECT_FALSE(Active(w->relivePanel.Get()));
    EXPECT_FALSE(Active(w->tipTimeProxy.Get()));
}

TEST_F(BattleWindowTest, TheKillCounterIsHiddenInSoloModeOnly) {
    struct Case {
        GameMode mode;
        bool shown;
    };
    BattleWindow* w = nullptr;
    for (Case c : {Case{GameMode::SoloMode, false}, Case{GameMode::Classic, true},
                   Case{GameMode::SoloMode, false}, Case{GameMode::BattleRoyale, true}}) {
        MatchMgr::Instance().SetGameMode(c.mode);
        w = Open();
        EXPECT_EQ(Active(w->killCountPanel.Get()), c.shown) << static_cast<int>(c.mode);
        // The text follows the count even while hidden.
        EventMgr::Dispatch<GameEvent::EatCountChange>(7);
        EXPECT_EQ(TextOf(w->killCountText.Get()), "7");
        Close();
    }
}

// Template positions of the OperatePanel children, by name.
std::map<std::string, engine::Vector2> TemplatePositions() {
    std::ifstream in(std::filesystem::path(engine::ResourceStore::DefaultRoot()) / "ui" /
                     "Win_BattleWindow.json");
    auto root = nlohmann::json::parse(in);
    std::map<std::string, engine::Vector2> out;
    for (auto& child : root["children"]) {
        if (child["name"] != "OperatePanel") continue;
        for (auto& p : child["children"])
            out[p["name"]] = {p["position"][0].get<float>(), p["position"][1].get<float>()};
    }
    return out;
}

struct Screen {
    int width, height;
    bool notched;
};

class BattleWindowNotchTest : public BattleWindowTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(BattleWindowNotchTest, TheTopPanelsMoveDownOnceOnANotchedScreen) {
    const Screen s = GetParam();
    E().platform.device.screenWidth = s.width;
    E().platform.device.screenHeight = s.height;
    game::arena::CameraMgr::Instance()->CheckScreenType();
    auto expected = TemplatePositions();
    const std::set<std::string> moved = {"RankPanel", "imgTime", "imgGold", "imgTipTime", "imgKillCount"};
    BattleWindow* w = Open();
    // Reopening does not move them again: the move happens once, at creation.
    Close();
    Open();
    Frames(1);
    engine::GameObject* operate = w->gameObject()->Find("OperatePanel");
    ASSERT_NE(operate, nullptr);
    // The panel fills the canvas; the template was laid out on the 750 x 1334 reference, so each
    // child keeps its distance from its anchors (a top panel follows the top edge) before the drop.
    const engine::Vector2 canvas = engine::ui::Canvas::Size();
    for (auto& [name, pos] : expected) {
        float drop = s.notched && moved.count(name) ? BattleWindow::kNotchOffset : 0.f;
        engine::GameObject* child = operate->Find(name);
        auto* rt = child->GetComponent<engine::ui::RectTransform>();
        float ax = rt->anchorMin.x + (rt->anchorMax.x - rt->anchorMin.x) * rt->pivot.x;
        float ay = rt->anchorMin.y + (rt->anchorMax.y - rt->anchorMin.y) * rt->pivot.y;
        engine::Vector3 now = child->transform()->localPosition();
        EXPECT_NEAR(now.x, pos.x + (ax - 0.5f) * (canvas.x - 750), 1e-3f) << name;
        EXPECT_NEAR(now.y, pos.y + (ay - 0.5f) * (canvas.y - 1334) - drop, 1e-3f)
            << name << " on " << s.width << "x" << s.height;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BattleWindowNotchTest,
                         ::testing::Values(Screen{1080, 1920, false}, Screen{1125, 2436, true},
                                           Screen{1536, 2048, false}, Screen{750, 1500, true},
                                           Screen{700, 1000, false}));

TEST_F(BattleWindowTest, TheRevivePanelShowsTheKillerAndCountsDown) {
    BattleWindow* w = Open();
    EventMgr::Dispatch<GameEvent::StartGame>();
    auto* relive = w->reliveProxy.Get();
    // Its parts are gone as if it had never been created; the killer line finds them again.
    relive->tipText = nullptr;
    EventMgr::Dispatch<GameEvent::KillPlayer>(std::string("Shark"));
    ASSERT_TRUE(Active(w->relivePanel.Get()));
    EXPECT_EQ(TextOf(relive->tipText.Get()), "You were killed by <color=red>Shark</color>");
    // Activation: full fill, the tip box shrunk to nothing for its pop-in.
    EXPECT_FLOAT_EQ(relive->fillImage->fillAmount(), 1.f);
    EXPECT_EQ(relive->tipImage->transform()->localScale().x, 0.f);
    EXPECT_EQ(relive->animator->currentClip(), "Show");
    // The layout's clip pops the tip box in.
    Frames(30);
    EXPECT_FLOAT_EQ(relive->tipImage->transform()->localScale().x, 1.f);

    // The arena's countdown over the 3 s wait: whole seconds rounded up.
    struct Step {
        float t;
        const char* shown;
    };
    for (Step st : {Step{0.f, "3"}, Step{0.5f, "3"}, Step{1.f, "2"}, Step{1.2f, "2"}, Step{2.9f, "1"}}) {
        EventMgr::Dispatch<GameEvent::ReliveTimeChange>((3 - st.t) / 3, 3 - st.t);
        EXPECT_EQ(TextOf(relive->timeText.Get()), st.shown) << st.t;
        EXPECT_FLOAT_EQ(relive->fillImage->fillAmount(), (3 - st.t) / 3);
    }
    EventMgr::Dispatch<GameEvent::Relive>(game::arena::FishKind::Player);
    EXPECT_FALSE(Active(w->relivePanel.Get()));
    // Hidden, it no longer follows the countdown.
    EventMgr::Dispatch<GameEvent::ReliveTimeChange>(0.9f, 2.7f);
    EXPECT_EQ(TextOf(relive->timeText.Get()), "1");

    // A second death shows the panel again, reset.
    EventMgr::Dispatch<GameEvent::KillPlayer>(std::string("Emma"));
    EXPECT_TRUE(Active(w->relivePanel.Get()));
    EXPECT_FLOAT_EQ(relive->fillImage->fillAmount(), 1.f);
    EXPECT_EQ(TextOf(relive->tipText.Get()), "You were killed by <color=red>Emma</color>");
}

TEST_F(BattleWindowTest, TheSkillHintShowsWhenChargedAndHidesOnTheDoublePress) {
    BattleWindow* w = Open();
    engine::Animator* hint = w->skillTip.Get();
    // A death while hidden fires the click clip on nothing and leaves the hint hidden.
    EventMgr::Dispatch<GameEvent::KillPlayer>(std::string("Shark"));
    EXPECT_FALSE(Active(hint));

    EventMgr::Dispatch<GameEvent::SkillReady>();
    EXPECT_TRUE(Active(hint));
    EXPECT_EQ(hint->currentClip(), "Ready");
    // A death while shown plays the click clip and leaves it shown.
    EventMgr::Dispatch<GameEvent::KillPlayer>(std::string("Shark"));
    EXPECT_TRUE(Active(hint));
    EXPECT_EQ(hint->currentClip(), "Click");

    EventMgr::Dispatch<GameEvent::SkillReady>();
    EventMgr::Dispatch<GameEvent::DblClick>();
    EXPECT_FALSE(Active(hint));
    EXPECT_EQ(hint->currentClip(), "Click");
    // Opening leaves it as it was.
    EventMgr::Dispatch<GameEvent::SkillReady>();
    Close();
    Open();
    EXPECT_TRUE(Active(hint));
}

TEST_F(BattleWindowTest, TheTipAndTheBannerAreFedAndShown) {
    BattleWindow* w = Open();
    auto* tip = w->tipTimeProxy.Get();
    EventMgr::Dispatch<GameEvent::TipTimeChange>(30.f, TipType::Normal);
    EXPECT_TRUE(Active(tip));
    EXPECT_EQ(TextOf(tip->tipText.Get()), "30 seconds");
    EventMgr::Dispatch<GameEvent::TipTimeChange>(4.2f, TipType::Last);
    EXPECT_EQ(TextOf(tip->tipText.Get()), "<color=red>5</color>");

    auto* banner = w->killInfoProxy.Get();
    EventMgr::Dispatch<GameEvent::ShowKillTip>(std::string("Emma"), std::string("Double kill"), 1);
    EXPECT_TRUE(Active(banner));
    EXPECT_EQ(TextOf(banner->nameText.Get()), "You killed<color=#0000ff>Emma</color>!");
    EXPECT_EQ(TextOf(banner->titleText.Get()), "Double kill");
}

TEST_F(BattleWindowTest, TheCountdownAndTheClockFollowTheMatch) {
    BattleWindow* w = Open();
    auto* countdown = w->waitPanel->gameObject()->GetComponent<game::ui::WaitProxy>();
    auto* clock = w->timePanel->gameObject()->GetComponent<game::ui::TimeProxy>();
    ASSERT_TRUE(countdown && clock);
    for (auto [left, shown] : {std::pair{2.99f, "3"}, std::pair{2.0f, "2"}, std::pair{0.01f, "1"}}) {
        EventMgr::Dispatch<GameEvent::WaitTimeChange>(left);
        EXPECT_EQ(TextOf(countdown->numberText.Get()), shown);
    }
    // With the wait panel gone it no longer counts.
    EventMgr::Dispatch<GameEvent::StartGame>();
    EventMgr::Dispatch<GameEvent::WaitTimeChange>(2.5f);
    EXPECT_EQ(TextOf(countdown->numberText.Get()), "1");

    for (auto [left, shown] :
         {std::pair{120.f, "02:00"}, std::pair{119.2f, "02:00"}, std::pair{59.01f, "01:00"},
          std::pair{0.3f, "00:01"}, std::pair{0.f, "00:00"}, std::pair{-0.01f, "00:00"}}) {
        EventMgr::Dispatch<GameEvent::BattleTimeChang>(left);
        EXPECT_EQ(TextOf(clock->timeText.Get()), shown) << left;
    }
}

TEST_F(BattleWindowTest, TheControlAreaPassesPressesAndDragsOn) {
    Listen<GameEvent::CtrlDown>();
    Listen<GameEvent::CtrlDrag>();
    Open();
    Frames(1);
    // A press over the clock still reaches the control area below it.
    for (engine::Vector2 press : {Pixels(60, -200), Pixels(0, 620)}) {
        Recorded().clear();
        backend_.PointerDown(press);
        Frames(1);
        ASSERT_EQ(Count(GameEvent::CtrlDown), 1u);
        EXPECT_EQ(Recorded()[GameEvent::CtrlDown][0].Get<engine::ui::PointerEventData>(0).position, press);
        engine::Vector2 to = press + engine::Vector2{0, 40};
        backend_.PointerMove(press + engine::Vector2{0, 20});
        backend_.PointerMove(to);
        Frames(1);
        ASSERT_GE(Count(GameEvent::CtrlDrag), 1u);
        EXPECT_EQ(Recorded()[GameEvent::CtrlDrag].back().Get<engine::ui::PointerEventData>(0).position, to);
        backend_.PointerUp(to);
        Frames(1);
    }
    // Two quick presses are two presses.
    Recorded().clear();
    for (int i = 0; i < 2; ++i) {
        backend_.PointerDown(Pixels(0, 0));
        backend_.PointerUp(Pixels(0, 0));
        Frames(1);
    }
    EXPECT_EQ(Count(GameEvent::CtrlDown), 2u);
}

TEST_F(BattleWindowTest, ClosingStopsEveryListenerAndReopeningAddsThemOnce) {
    Listen<GameEvent::CtrlDown>();
    BattleWindow* w = Open();
    Close();
    Frames(30);
    EventMgr::Dispatch<GameEvent::SkillReady>();
    EventMgr::Dispatch<GameEvent::EatCountChange>(9);
    EXPECT_FALSE(Active(w->skillTip.Get()));
    EXPECT_EQ(TextOf(w->killCountText.Get()), "0");
    // The window is hidden; the trigger no longer calls it either.
    w->ctrlTrigger->Fire(engine::ui::EventTriggerType::PointerDown, engine::ui::PointerEventData{});
    EXPECT_EQ(Count(GameEvent::CtrlDown), 0u);

    Open();
    Frames(1);
    backend_.PointerDown(Pixels(0, 0));
    Frames(1);
    EXPECT_EQ(Count(GameEvent::CtrlDown), 1u);
    EventMgr::Dispatch<GameEvent::EatCountChange>(9);
    EXPECT_EQ(TextOf(w->killCountText.Get()), "9");
}

}  // namespace
