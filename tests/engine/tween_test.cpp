/*
 * Checks the easing curves against known values, then runs tweens on engine objects frame by frame
 * and reads the properties back. A call such as LocalMove on Tweens() adds a running tween and
 * returns a handle that sets its ease, clock and completion callback; Frames then moves it on. A
 * frame is 1/60 s, so 15 frames are 0.25 s and a tween of 0.5 s takes 30. Tweens leave the set by
 * finishing, by Kill or when their target is destroyed, and Count tells how many remain.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <functional>
#include <string>

#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "support/test_engine.hpp"

using engine::Ease;
using engine::TweenProperty;
using engine::Tweens;
using engine::Vector2;
using engine::Vector3;

namespace {

TEST(EaseTest, EndPointsAndMidpointsMatchTheStandardFormulas) {
    struct Case {
        Ease ease;
        float quarter;  // value at t = 0.25
        float half;     // value at t = 0.5
    };
    // The circular curve has no short decimals, so its rows are computed: at t = 0.25 it gives 1 -
    // sqrt(0.9375), about 0.0318.
    auto circIn = [](float t) { return 1 - std::sqrt(1 - t * t); };
    // Worked rows: OutCubic at a quarter is 1 - 0.75^3 = 1 - 0.421875; InOutQuad is 2 * 0.25^2 =
    // 0.125 there, and the in-out curves pass through 0.5 at half time.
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
        // The bare exponential formula gives 2^-10, about 0.001, at t = 0, which this check would
        // refuse. The ends have to be exact so that a tween starts and finishes on its given
        // values.
        EXPECT_FLOAT_EQ(engine::Evaluate(c.ease, 0), 0);
        EXPECT_FLOAT_EQ(engine::Evaluate(c.ease, 1), 1);
        EXPECT_NEAR(engine::Evaluate(c.ease, 0.25f), c.quarter, 1e-5f);
        EXPECT_NEAR(engine::Evaluate(c.ease, 0.5f), c.half, 1e-5f);
        EXPECT_FLOAT_EQ(engine::Evaluate(c.ease, 2), 1);  // clamped
    }
    // A tween without SetEase uses this curve; the scale test below counts on it.
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

class TweenTest : public EngineTest {};

TEST_F(TweenTest, ScaleTweenReachesItsEndAndCompletesOnce) {
    auto* go = E().CreateGameObject("w");
    int done = 0;
    auto tw = Tweens().Scale(go->transform(), Vector3::one() * 2, 0.5f).OnComplete([&] { ++done; });
    Frames(15);  // 0.25 s with the default ease-out quadratic
    // The scale goes from 1 to 2 and OutQuad at half time is 0.75, so 1.75 is expected here.
    EXPECT_NEAR(go->transform()->localScale().x, 1 + engine::Evaluate(Ease::OutQuad, 0.5f), 1e-3f);
    EXPECT_TRUE(tw.IsActive());
    // Now 35 frames in all, 5 past the end, so a callback that fired again after the end would
    // show in the count.
    Frames(20);
    EXPECT_EQ(go->transform()->localScale(), Vector3::one() * 2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_TRUE(tw.IsComplete());
    // The finished tween has left the set, while the handle still answers that it completed.
    EXPECT_EQ(Tweens().Count(), 0);
}

TEST_F(TweenTest, KilledTweensStopWhereTheyAreWithoutCompleting) {
    auto* go = E().CreateGameObject("w");
    auto* group = go->AddComponent<engine::ui::CanvasGroup>();
    // One counter serves all three tweens, so a single check for 0 at the end shows that none of
    // them completed.
    int done = 0;
    auto move = Tweens().LocalMove(go->transform(), {10, 0, 0}, 1).OnComplete([&] { ++done; });
    Tweens().Fade(group, 0, 1).OnComplete([&] { ++done; });
    Tweens().Scale(go->transform(), 3, 1).OnComplete([&] { ++done; });
    Frames(10);
    float x = go->transform()->localPosition().x;
    move.Kill();
    move.Kill();  // killing twice does nothing
    // Kill returns how many running tweens it ended. The move was already ended through its
    // handle, so naming its property next finds 0, while the scale tween on the same transform is
    // still there and gives 1.
    EXPECT_EQ(Tweens().Kill(group), 1);
    EXPECT_EQ(Tweens().Kill(go->transform(), engine::TweenProperty::LocalPosition), 0);
    EXPECT_EQ(Tweens().Kill(go->transform(), engine::TweenProperty::Scale), 1);
    float a = group->alpha;
    // Together with the 10 frames before, this is well past the 60 frames of each tween, so one
    // that had survived its kill would have reached its end and called back.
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
    // After 0.25 s of real time the first object is halfway, at 0.5. For the second only 0.25 *
    // 0.25 = 0.0625 s have passed, an eighth of its 0.5 s, hence 0.125.
    Frames(15);
    EXPECT_NEAR(a->transform()->localPosition().x, 0.5f, 1e-3f);
    EXPECT_NEAR(b->transform()->localPosition().x, 0.125f, 1e-3f);
    // With time standing still, the second object must stay at 0.125 while the first covers its
    // remaining 0.25 s.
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
    // Destroyed before a frame has run. From here on the test leaves this pointer alone and looks
    // only at the completion count and the number of tweens.
    E().Destroy(doomed);
    Frames(10);
    EXPECT_FLOAT_EQ(hidden->transform()->localPosition().x, 1);
    // Ten frames are enough for both 0.1 s tweens, so the one completion is the hidden object's: a
    // dropped tween does not call back.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tweens().Count(), 0);
}

TEST_F(TweenTest, SeveralTweensOnOnePropertyRunAndTheNewestWins) {
    auto* go = E().CreateGameObject("w");
    int done = 0;
    // The lengths are chosen so that the later tween ends first: this one runs in frames 1 to 30,
    // the second in frames 2 to 13.
    Tweens().LocalMove(go->transform(), {10, 0, 0}, 0.5f).OnComplete([&] { ++done; });
    Frames(1);
    Tweens().LocalMove(go->transform(), {-10, 0, 0}, 0.2f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    Frames(12);  // the second has just finished, over the first, which runs on
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, -10);
    Frames(1);  // from now on the first one is alone
    EXPECT_GT(go->transform()->localPosition().x, -10.f);
    // That makes 1 + 12 + 1 + 30 = 44 frames, enough for the first tween's 30; its end value of 10
    // then stands.
    Frames(30);
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 10);
}

TEST_F(TweenTest, ACompletionMayStartTheNextTween) {
    auto* go = E().CreateGameObject("w");
    engine::Transform* t = go->transform();
    // The callback runs in the middle of a frame's tween update, so adding a tween there must not
    // upset the tweens being worked through. The pointer is captured by value; 30 frames leave
    // room for both moves of 6 frames each.
    Tweens().LocalMove(t, {1, 0, 0}, 0.1f).OnComplete([t] { Tweens().LocalMove(t, {1, 1, 0}, 0.1f); });
    Frames(30);
    EXPECT_EQ(t->localPosition(), Vector3(1, 1, 0));
}

// Every kind of tween drives its own property: halfway at half time (linear), stopped there by a
// kill of that property of its target, and at the end value when a new one has run its course.
TEST_F(TweenTest, EveryKindDrivesItsPropertyAndIsKilledByIt) {
    using engine::GameObject;
    namespace ui = engine::ui;
    GameObject* canvas = E().CreateGameObject("canvas");
    canvas->AddComponent<ui::Canvas>();
    auto widget = [&](const char* name, Vector2 size, GameObject* parent) {
        GameObject* go = E().CreateGameObject(name, parent->transform());
        go->AddComponent<ui::RectTransform>()->sizeDelta = size;
        return go;
    };
    // The start is a function because each row is started twice, and only when its turn comes. The
    // read squeezes what matters into one number, so one loop can check all kinds alike.
    struct Case {
        std::string name;
        std::function<engine::Tween()> start;  // from 0 (or the start noted) to 10 unless noted
        std::function<float()> read;
        float from, to;
        const engine::Object* target;  // what a kill names
        TweenProperty property;
    };
    std::vector<Case> cases;

    GameObject* parent = E().CreateGameObject("parent");
    // Moves the parent off the origin so that world and local x differ by 100; a tween that mixed
    // up the two would miss its expected values.
    parent->transform()->SetPosition({100, 0, 0});
    GameObject* mover = E().CreateGameObject("mover", parent->transform());
    engine::Transform* mt = mover->transform();
    // The tween is started on the Transform but killed through its GameObject, so a kill has to
    // treat both as the same target.
    cases.push_back({"world position",
                     [=] {
                         return Tweens().Move(mt, {110, 0, 0}, 0.5f);
                     },
                     [=] { return mt->position().x; }, 100, 110, mover, TweenProperty::Position});
    GameObject* local = E().CreateGameObject("local", parent->transform());
    engine::Transform* lt = local->transform();
    cases.push_back({"local position",
                     [=] {
                         return Tweens().LocalMove(lt, {10, 0, 0}, 0.5f);
                     },
                     [=] { return lt->localPosition().x; }, 0, 10, local, TweenProperty::LocalPosition});

    // Anchored to the left edge of a 200-wide panel: the anchored position differs from the local one.
    GameObject* panel = widget("panel", {200, 100}, canvas);
    GameObject* anchored = widget("anchored", {20, 20}, panel);
    auto* ar = anchored->GetComponent<ui::RectTransform>();
    ar->anchorMin = ar->anchorMax = {0, 0.5f};
    // Set after the anchors, because an anchored position is measured from them.
    ar->SetAnchoredPosition({0, 0});
    cases.push_back({"anchored position",
                     [=] {
                         return Tweens().AnchorPos(ar, {10, 0}, 0.5f);
                     },
                     [=] { return ar->anchoredPosition().x; }, 0, 10, ar, TweenProperty::AnchoredPosition});
    GameObject* sized = widget("sized", {0, 0}, panel);
    auto* sr = sized->GetComponent<ui::RectTransform>();
    cases.push_back({"rect size",
                     [=] {
                         return Tweens().Size(sr, {10, 10}, 0.5f);
                     },
                     [=] { return sr->size().x; }, 0, 10, sr, TweenProperty::SizeDelta});

    GameObject* scaled = E().CreateGameObject("scaled");
    engine::Transform* st = scaled->transform();
    st->SetLocalScale({0, 0, 0});
    // The scale is given as one number, and reading z shows that it reaches the third axis too.
    cases.push_back({"uniform scale", [=] { return Tweens().Scale(st, 10.f, 0.5f); },
                     [=] { return st->localScale().z; }, 0, 10, scaled, TweenProperty::Scale});
    GameObject* wide = E().CreateGameObject("wide");
    engine::Transform* wt = wide->transform();
    // The y of 3 is a marker: if the x tween disturbs it, the read adds 1000 and falls far outside
    // the tolerance. The next row does the same with the axes swapped.
    wt->SetLocalScale({0, 3, 1});
    cases.push_back({"scale x", [=] { return Tweens().ScaleX(wt, 10, 0.5f); },
                     [=] { return wt->localScale().x + (wt->localScale().y == 3 ? 0 : 1000); }, 0, 10, wide,
                     TweenProperty::Scale});
    GameObject* tall = E().CreateGameObject("tall");
    engine::Transform* tt = tall->transform();
    tt->SetLocalScale({3, 0, 1});
    cases.push_back({"scale y", [=] { return Tweens().ScaleY(tt, 10, 0.5f); },
                     [=] { return tt->localScale().y + (tt->localScale().x == 3 ? 0 : 1000); }, 0, 10, tall,
                     TweenProperty::Scale});

    auto* group = widget("group", {10, 10}, canvas)->AddComponent<ui::CanvasGroup>();
    group->alpha = 0;
    cases.push_back({"group alpha", [=] { return Tweens().Fade(group, 1, 0.5f); },
                     [=] { return group->alpha; }, 0, 1, group, TweenProperty::Alpha});
    auto* text = widget("text", {10, 10}, canvas)->AddComponent<ui::Text>();
    // Red is the marker here: a fade may change alpha only, and a changed red adds 1000 to the
    // read.
    text->color = {1, 0, 0, 0};
    cases.push_back({"graphic alpha", [=] { return Tweens().Fade(text, 1, 0.5f); },
                     [=] { return text->color.a + (text->color.r == 1 ? 0 : 1000); }, 0, 1, text,
                     TweenProperty::Alpha});
    auto* image = widget("image", {10, 10}, canvas)->AddComponent<ui::Image>();
    image->SetFillAmount(0);
    cases.push_back({"fill", [=] { return Tweens().Fill(image, 1, 0.5f); },
                     [=] { return image->fillAmount(); }, 0, 1, image, TweenProperty::Fill});
    auto* slider = widget("slider", {100, 10}, canvas)->AddComponent<ui::Slider>();
    // Raises the upper limit to the tween's end value, so that 10 lies within the slider's range.
    slider->maxValue = 10;
    cases.push_back({"slider value", [=] { return Tweens().Value(slider, 10, 0.5f); },
                     [=] { return slider->value(); }, 0, 10, slider, TweenProperty::SliderValue});

    // A 100-wide view over 300 of content, both axes scrollable.
    GameObject* view = widget("view", {100, 100}, canvas);
    auto* scroll = view->AddComponent<ui::ScrollView>();
    GameObject* content = widget("content", {300, 300}, view);
    auto* cr = content->GetComponent<ui::RectTransform>();
    cr->pivot = {0, 0};
    // With its pivot in the lower left corner, the content is placed half the view's size left of
    // and below the centre. The two lower left corners then coincide, which is normalized position
    // (0, 0).
    cr->SetAnchoredPosition({-50, -50});
    scroll->content = cr;
    // The y part is weighted by 10 so that one number shows both axes: the end is 1 + 10 * 0.5 = 6
    // and halfway is 0.5 + 2.5 = 3. If one axis stood still, the end would read 1 or 5.
    cases.push_back({"scroll position",
                     [=] {
                         return Tweens().NormalizedPos(scroll, {1, 0.5f}, 0.5f);
                     },
                     [=] { return scroll->normalizedPosition().x + 10 * scroll->normalizedPosition().y; }, 0,
                     6, scroll, TweenProperty::ScrollPosition});
    GameObject* view2 = widget("view2", {100, 100}, canvas);
    auto* scroll2 = view2->AddComponent<ui::ScrollView>();
    // As high as its view, so only the horizontal axis has room to scroll.
    GameObject* content2 = widget("content2", {300, 100}, view2);
    auto* cr2 = content2->GetComponent<ui::RectTransform>();
    cr2->pivot = {0, 0};
    cr2->SetAnchoredPosition({-50, -50});
    scroll2->content = cr2;
    cases.push_back({"horizontal scroll", [=] { return Tweens().HorizontalNormalizedPos(scroll2, 1, 0.5f); },
                     [=] { return scroll2->horizontalNormalizedPosition(); }, 0, 1, scroll2,
                     TweenProperty::ScrollPosition});

    auto* camera = E().CreateGameObject("camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 10;
    cases.push_back({"camera size", [=] { return Tweens().OrthoSize(camera, 20, 0.5f); },
                     [=] { return camera->orthographicSize; }, 10, 20, camera, TweenProperty::CameraSize});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Checks the row's setup before its tween starts; a wrong start value would otherwise look
        // like a fault of the tween.
        EXPECT_NEAR(c.read(), c.from, 1e-4f);
        bool completed = false;
        // The returned handle is dropped and the tween runs on without it. The callback refers to
        // a local of this pass, which is fine because the kill below comes before the pass ends.
        c.start().SetEase(Ease::Linear).OnComplete([&] { completed = true; });
        Frames(15);
        float half = (c.from + c.to) / 2;
        EXPECT_NEAR(c.read(), half, 1e-3f);
        // A kill of another property of the same target leaves it; a kill of its own stops it there.
        TweenProperty other = c.property == TweenProperty::Fill ? TweenProperty::Alpha : TweenProperty::Fill;
        EXPECT_EQ(Tweens().Kill(c.target, other), 0);
        EXPECT_EQ(Tweens().Kill(c.target, c.property), 1);
        // Far more than the 15 frames the killed tween had left, so it would have finished and set
        // the flag if it were still running.
        Frames(40);
        EXPECT_NEAR(c.read(), half, 1e-3f);
        EXPECT_FALSE(completed);
        // Started again it goes on from there to the end value.
        auto tw = c.start().SetEase(Ease::Linear);
        // The second run takes its full 0.5 s again although it starts halfway: 30 frames, and one
        // to spare.
        Frames(31);
        EXPECT_NEAR(c.read(), c.to, 1e-4f);
        EXPECT_TRUE(tw.IsComplete());
    }
    // Each row had one tween killed and one completed, and neither kind may stay behind in the
    // set.
    EXPECT_EQ(Tweens().Count(), 0);
}

}  // namespace
