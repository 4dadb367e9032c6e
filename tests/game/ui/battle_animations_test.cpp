// The pops and shrinks of the kill banner, the remaining-time tip and the countdown, the tutorial
// finger, and what the match window shows again at its next opening.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle_widgets_fixture.hpp"
#include "battle_window_fixture.hpp"
#include "engine/render/animation.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_util.hpp"
#include "game/ui/battle/kill_info_proxy.hpp"
#include "game/ui/battle/teach_proxy.hpp"
#include "game/ui/battle/tip_time_proxy.hpp"
#include "game/ui/battle/wait_proxy.hpp"

namespace {

using battletest::BattleWindowTest;
using engine::Vector2;
using game::arena::TipType;
using game::core::EventMgr;
using game::core::GameEvent;
using game::ui::BattleWindow;
using game::ui::KillInfoProxy;

constexpr int kFramesPerSecond = 60;

float ScaleOf(const engine::Component* c) {
    return c->transform()->localScale().x;
}

void Kill(const char* victim, const char* title, int streak) {
    EventMgr::Dispatch<GameEvent::ShowKillTip>(std::string(victim), std::string(title), streak);
}

TEST_F(BattleWindowTest, TheBannerScalesInThenStaysASecondFromTheEndOfTheScaleIn) {
    KillInfoProxy* banner = Open()->killInfoProxy.Get();
    Kill("Emma", "First Kill", 0);
    ASSERT_TRUE(Active(banner));
    EXPECT_EQ(ScaleOf(banner), 0.f);
    EXPECT_TRUE(Active(banner->titleText.Get()) && Active(banner->outlineText.Get()));
    EXPECT_FALSE(banner->anim->isPlaying());
    // Out-circular over 0.2 s: half way, sqrt(1 - 0.25).
    Frames(6);
    EXPECT_NEAR(ScaleOf(banner), std::sqrt(0.75f), 1e-3f);
    EXPECT_FALSE(banner->anim->isPlaying());
    Frames(6);
    EXPECT_FLOAT_EQ(ScaleOf(banner), 1.f);
    // The scale-in has ended: the clip plays and the second starts now.
    EXPECT_TRUE(banner->anim->isPlaying());
    EXPECT_EQ(banner->timer, 0.f);
    Frames(kFramesPerSecond - 1);
    EXPECT_TRUE(Active(banner));
    Frames(2);
    EXPECT_FALSE(Active(banner));

    // Shown again for the next kill: titles back on, streak colour capped at the last.
    Kill("Zain", "Legendary", 12);
    EXPECT_TRUE(Active(banner->titleText.Get()) && Active(banner->outlineText.Get()));
    EXPECT_EQ(banner->titleText->color, game::core::GameUtil::HexToColor("FF4000FF"));
    EXPECT_EQ(banner->nameText->text(), "You killed<color=#0000ff>Zain</color>!");
    Frames(12 + kFramesPerSecond / 2);
    // A kill half a second later replays the clip and restarts the second.
    Kill("Keely", "Double kill", 1);
    EXPECT_FLOAT_EQ(ScaleOf(banner), 1.f);
    EXPECT_EQ(banner->anim->player().time, 0.f);
    EXPECT_EQ(banner->timer, 0.f);
    Frames(kFramesPerSecond - 1);
    EXPECT_TRUE(Active(banner));
    Frames(2);
    EXPECT_FALSE(Active(banner));
}

TEST_F(BattleWindowTest, TheCountdownPopsOncePerWholeSecond) {
    BattleWindow* w = Open();
    auto* countdown = w->waitPanel->gameObject()->GetComponent<game::ui::WaitProxy>();
    engine::ui::Text* digit = countdown->numberText.Get();
    // Nothing shows before the first number.
    EXPECT_EQ(digit->text(), "");
    EXPECT_EQ(ScaleOf(digit), 0.f);
    std::vector<std::string> popped;
    for (int f = 0; f <= 3 * kFramesPerSecond; ++f) {
        EventMgr::Dispatch<GameEvent::WaitTimeChange>(3.f - static_cast<float>(f) / kFramesPerSecond);
        if (ScaleOf(digit) == 0.f) popped.push_back(digit->text());
        Frames(1);
        // In-circular over 0.15 s: full size nine frames after each pop.
        if (f % kFramesPerSecond == 9) {
            EXPECT_FLOAT_EQ(ScaleOf(digit), 1.f) << f;
        }
    }
    EXPECT_EQ(popped, (std::vector<std::string>{"3", "2", "1", "0"}));
    // The last frame of the wait may fall just below zero: still "0", never "-0".
    EventMgr::Dispatch<GameEvent::WaitTimeChange>(-0.004f);
    EXPECT_EQ(digit->text(), "0");
}

TEST_F(BattleWindowTest, TheTipPopsInOnceAndItsLastNumbersPopOnceEach) {
    BattleWindow* w = Open();
    auto* tip = w->tipTimeProxy.Get();
    engine::ui::Text* text = tip->tipText.Get();
    // A notice, every frame for a second: one pop-in of 0.35 s, no restart.
    for (int f = 0; f < kFramesPerSecond; ++f) {
        EventMgr::Dispatch<GameEvent::TipTimeChange>(60.f, TipType::Normal);
        if (f == 0) {
            EXPECT_EQ(ScaleOf(tip), 0.f);
        }
        Frames(1);
        if (f == 21) {
            EXPECT_FLOAT_EQ(ScaleOf(tip), 1.f);
        }
    }
    EXPECT_EQ(text->text(), "60 seconds");
    EXPECT_FLOAT_EQ(ScaleOf(tip), 1.f);
    // A second after the last update it shrinks for 0.35 s and switches off.
    Frames(kFramesPerSecond + 1);
    EXPECT_TRUE(Active(tip));
    EXPECT_LT(ScaleOf(tip), 1.f);
    Frames(21);
    EXPECT_FALSE(Active(tip));

    // The final seconds: each new number pops once, the first one too.
    std::vector<std::string> popped;
    for (int f = 0; f < 5 * kFramesPerSecond; ++f) {
        EventMgr::Dispatch<GameEvent::TipTimeChange>(5.f - static_cast<float>(f) / kFramesPerSecond,
                                                     TipType::Last);
        if (ScaleOf(text) == 0.f) popped.push_back(text->text());
        Frames(1);
    }
    EXPECT_EQ(popped, (std::vector<std::string>{"<color=red>5</color>", "<color=red>4</color>",
                                                "<color=red>3</color>", "<color=red>2</color>",
                                                "<color=red>1</color>"}));
    EXPECT_EQ(tip->background->color.a, 0.f);
    EventMgr::Dispatch<GameEvent::TipTimeChange>(-0.01f, TipType::Last);
    EXPECT_EQ(text->text(), "<color=red>0</color>");
}

TEST_F(BattleWindowTest, NothingOfTheLastMatchShowsAtTheNextOpening) {
    BattleWindow* w = Open();
    auto* countdown = w->waitPanel->gameObject()->GetComponent<game::ui::WaitProxy>();
    EventMgr::Dispatch<GameEvent::WaitTimeChange>(1.5f);
    EventMgr::Dispatch<GameEvent::StartGame>();
    Kill("Emma", "First Kill", 0);
    EventMgr::Dispatch<GameEvent::TipTimeChange>(0.5f, TipType::Last);
    Frames(12);
    // The match ends with the banner and the tip up.
    Close();
    Frames(30);
    Open();
    auto* banner = w->killInfoProxy.Get();
    EXPECT_FALSE(Active(banner) && ScaleOf(banner) > 0);
    EXPECT_FALSE(Active(w->tipTimeProxy.Get()));
    EXPECT_EQ(countdown->numberText->text(), "");
    Frames(2 * kFramesPerSecond);
    EXPECT_FALSE(Active(banner) && ScaleOf(banner) > 0);
    // The first tip of the new match pops in afresh.
    EventMgr::Dispatch<GameEvent::TipTimeChange>(60.f, TipType::Normal);
    EXPECT_EQ(ScaleOf(w->tipTimeProxy.Get()), 0.f);
    Frames(21);
    EXPECT_FLOAT_EQ(ScaleOf(w->tipTimeProxy.Get()), 1.f);
}

TEST_F(BattleWindowTest, ABannerStillScalingInWhenTheMatchEndsStaysOutOfTheNextMatch) {
    BattleWindow* w = Open();
    KillInfoProxy* banner = w->killInfoProxy.Get();
    Kill("Emma", "First Kill", 0);
    Frames(3);
    ASSERT_GT(ScaleOf(banner), 0.f);
    ASSERT_LT(ScaleOf(banner), 1.f);
    // The next match opens the window again before the 0.2-s scale-in would have ended.
    Close();
    Frames(1);
    Open();
    for (int f = 0; f < kFramesPerSecond; ++f) {
        Frames(1);
        ASSERT_FALSE(Active(banner) && ScaleOf(banner) > 0) << "frame " << f;
    }
    EXPECT_FALSE(banner->anim->isPlaying());
    // It is gone within the next match's countdown, and a kill after it shows a banner as usual.
    Frames(2);
    EXPECT_FALSE(Active(banner));
    Kill("Zain", "Double kill", 1);
    Frames(13);
    EXPECT_FLOAT_EQ(ScaleOf(banner), 1.f);
    EXPECT_EQ(banner->titleText->text(), "Double kill");
}

using TeachTest = battletest::BattleWidgetsTest;

TEST_F(TeachTest, TheFingerDrawsAFigureEightOf240FramesWithOneFreshTrail) {
    auto* teach = Widget<game::ui::TeachProxy>("WaitPanel/Teach");
    ASSERT_NE(teach, nullptr);
    engine::ui::RectTransform* finger = teach->finger.Get();
    auto trails = [&] { return finger->gameObject()->children().size(); };
    EXPECT_EQ(finger->anchoredPosition(), Vector2(0, 0));
    ASSERT_EQ(trails(), 1u);
    EXPECT_NE(finger->gameObject()->children()[0]->GetComponent<engine::TrailRenderer>(), nullptr);

    std::vector<Vector2> path;
    for (int f = 0; f < 480; ++f) {
        Frames(1);
        path.push_back(finger->anchoredPosition());
    }
    auto near = [](Vector2 p, Vector2 q) { return std::hypot(p.x - q.x, p.y - q.y) < 1e-2f; };
    // Clockwise round the left circle, through the start, anticlockwise round the right one.
    EXPECT_LT(path[0].y, 0.f);
    EXPECT_TRUE(near(path[59], {-200, 0}));
    EXPECT_TRUE(near(path[119], {0, 0}));
    EXPECT_LT(path[120].y, 0.f);
    EXPECT_GT(path[120].x, 0.f);
    EXPECT_TRUE(near(path[179], {200, 0}));
    EXPECT_TRUE(near(path[239], {0, 0}));
    for (int f = 0; f < 240; ++f) EXPECT_TRUE(near(path[f + 240], path[f])) << f;

    // Hidden with its host: the trail goes; shown again: a fresh path and one new trail.
    SetActive("WaitPanel/Teach", false);
    Frames(1);
    EXPECT_EQ(trails(), 0u);
    SetActive("WaitPanel/Teach", true);
    EXPECT_EQ(finger->anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(trails(), 1u);
    Frames(1);
    EXPECT_TRUE(near(finger->anchoredPosition(), path[0]));
}

}  // namespace
