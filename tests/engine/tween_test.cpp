#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "support/test_engine.hpp"

using engine::Ease;
using engine::Tweens;
using engine::Vector3;

namespace {

TEST(EaseTest, EndPointsAndMidpointsMatchTheStandardFormulas) {
    struct Case {
        Ease ease;
        float quarter;  // value at t = 0.25
        float half;     // value at t = 0.5
    };
    auto circIn = [](float t) { return 1 - std::sqrt(1 - t * t); };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.5f},
        {Ease::InQuad, 0.0625f, 0.25f},
        {Ease::OutQuad, 0.4375f, 0.75f},
        {Ease::InOutQuad, 0.125f, 0.5f},
        {Ease::InCubic, 0.015625f, 0.125f},
        {Ease::OutCubic, 1 - 0.421875f, 0.875f},
        {Ease::InOutCubic, 0.0625f, 0.5f},
        {Ease::InQuart, 0.00390625f, 0.0625f},
        {Ease::OutQuart, 1 - 0.31640625f, 0.9375f},
        {Ease::InOutQuart, 0.03125f, 0.5f},
        {Ease::InCirc, circIn(0.25f), circIn(0.5f)},
        {Ease::OutCirc, std::sqrt(1 - 0.75f * 0.75f), std::sqrt(0.75f)},
        {Ease::InOutCirc, (1 - std::sqrt(1 - 0.25f)) / 2, 0.5f},
        {Ease::OutExpo, 1 - std::pow(2.f, -2.5f), 1 - std::pow(2.f, -5.f)},
        {Ease::InExpo, std::pow(2.f, -7.5f), std::pow(2.f, -5.f)},
        {Ease::InOutExpo, std::pow(2.f, -5.f) / 2, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_FLOAT_EQ(engine::Evaluate(c.ease, 0), 0);
        EXPECT_FLOAT_EQ(engine::Evaluate(c.ease, 1), 1);
        EXPECT_NEAR(engine::Evaluate(c.ease, 0.25f), c.quarter, 1e-5f);
        EXPECT_NEAR(engine::Evaluate(c.ease, 0.5f), c.half, 1e-5f);
        EXPECT_FLOAT_EQ(engine::Evaluate(c.ease, 2), 1);  // clamped
    }
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

class TweenTest : public EngineTest {};

TEST_F(TweenTest, ScaleTweenReachesItsEndAndCompletesOnce) {
    auto* go = E().CreateGameObject("w");
    int done = 0;
    auto tw = Tweens().Scale(go->transform(), Vector3::one() * 2, 0.5f).OnComplete([&] { ++done; });
    Frames(15);  // 0.25 s with the default ease-out quadratic
    EXPECT_NEAR(go->transform()->localScale().x, 1 + engine::Evaluate(Ease::OutQuad, 0.5f), 1e-3f);
    EXPECT_TRUE(tw.IsActive());
    Frames(20);
    EXPECT_EQ(go->transform()->localScale(), Vector3::one() * 2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_TRUE(tw.IsComplete());
    EXPECT_EQ(Tweens().Count(), 0);
}

TEST_F(TweenTest, KilledTweensStopWhereTheyAreWithoutCompleting) {
    auto* go = E().CreateGameObject("w");
    auto* group = go->AddComponent<engine::ui::CanvasGroup>();
    int done = 0;
    auto move = Tweens().LocalMove(go->transform(), {10, 0, 0}, 1).OnComplete([&] { ++done; });
    Tweens().Fade(group, 0, 1).OnComplete([&] { ++done; });
    Tweens().Scale(go->transform(), 3, 1).OnComplete([&] { ++done; });
    Frames(10);
    float x = go->transform()->localPosition().x;
    move.Kill();
    move.Kill();  // killing twice does nothing
    EXPECT_EQ(Tweens().Kill(group), 1);
    EXPECT_EQ(Tweens().Kill(go->transform(), engine::TweenProperty::LocalPosition), 0);
    EXPECT_EQ(Tweens().Kill(go->transform(), engine::TweenProperty::Scale), 1);
    float a = group->alpha;
    Frames(90);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, x);
    EXPECT_FLOAT_EQ(group->alpha, a);
    EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, RealTimeIgnoresTheTimeScale) {
    auto* a = E().CreateGameObject("a");
    auto* b = E().CreateGameObject("b");
    E().time.timeScale = 0.25f;
    Tweens().LocalMove(a->transform(), {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetRealTime();
    Tweens().LocalMove(b->transform(), {1, 0, 0}, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(a->transform()->localPosition().x, 0.5f, 1e-3f);
    EXPECT_NEAR(b->transform()->localPosition().x, 0.125f, 1e-3f);
    E().time.timeScale = 0;
    Frames(15);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 1);
    EXPECT_NEAR(b->transform()->localPosition().x, 0.125f, 1e-3f);
}

TEST_F(TweenTest, InactiveTargetsKeepTweeningDestroyedOnesAreDropped) {
    auto* hidden = E().CreateGameObject("hidden");
    auto* doomed = E().CreateGameObject("doomed");
    hidden->SetActive(false);
    int done = 0;
    Tweens().LocalMove(hidden->transform(), {1, 0, 0}, 0.1f).OnComplete([&] { ++done; });
    Tweens().LocalMove(doomed->transform(), {1, 0, 0}, 0.1f).OnComplete([&] { ++done; });
    E().Destroy(doomed);
    Frames(10);
    EXPECT_FLOAT_EQ(hidden->transform()->localPosition().x, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tweens().Count(), 0);
}

TEST_F(TweenTest, SeveralTweensOnOnePropertyRunAndTheNewestWins) {
    auto* go = E().CreateGameObject("w");
    int done = 0;
    Tweens().LocalMove(go->transform(), {10, 0, 0}, 0.5f).OnComplete([&] { ++done; });
    Frames(1);
    Tweens().LocalMove(go->transform(), {-10, 0, 0}, 0.2f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    Frames(12);  // the second has just finished, over the first, which runs on
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, -10);
    Frames(1);  // from now on the first one is alone
    EXPECT_GT(go->transform()->localPosition().x, -10.f);
    Frames(30);
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 10);
}

TEST_F(TweenTest, ACompletionMayStartTheNextTween) {
    auto* go = E().CreateGameObject("w");
    engine::Transform* t = go->transform();
    Tweens().LocalMove(t, {1, 0, 0}, 0.1f).OnComplete([t] { Tweens().LocalMove(t, {1, 1, 0}, 0.1f); });
    Frames(30);
    EXPECT_EQ(t->localPosition(), Vector3(1, 1, 0));
}

}  // namespace
