/*
 * Drives UI widgets with simulated pointer, text and key input and checks what they do once the
 * engine has run frames. The fixture builds canvases holding image rectangles and converts canvas
 * positions to screen pixels. A typical test queues pointer events on backend_ or text on
 * E().input, calls Frames so that the engine handles them, then reads widget state or the values
 * its listeners recorded. The two geometry tests and the rich text test send no input and run no
 * frames.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/event_trigger.hpp"
#include "engine/ui/horizontal_layout_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "support/test_engine.hpp"

using namespace engine;
using namespace engine::ui;

namespace {

class UiEventTest : public EngineTest {
protected:
    // The size set here and the constants in Px belong together: 187.5 and 406 are half of 375 and
    // 812. Changing one without the other would make the simulated presses miss their widgets.
    UiEventTest() {
        E().platform.device.screenWidth = 375;  // half the reference: 0.5 px per canvas unit
        E().platform.device.screenHeight = 812;
    }
    GameObject* MakeCanvas(const char* name, int order) {
        GameObject* go = E().CreateGameObject(name);
        go->AddComponent<Canvas>()->sortingOrder = order;
        return go;
    }
    // A widget rectangle of the given size at a canvas position (centre anchors).
    GameObject* Widget(GameObject* parent, const char* name, Vector2 pos, Vector2 size) {
        GameObject* go = E().CreateGameObject(name, parent->transform());
        auto* r = go->AddComponent<RectTransform>();
        r->sizeDelta = size;
        go->transform()->SetLocalPosition(pos);
        // The Image gives the rectangle something for a press to hit. Clearing its raycastTarget
        // lets presses through to whatever lies below.
        go->AddComponent<Image>();
        return go;
    }
    // Screen pixels of a canvas position on the 375 x 812 screen.
    Vector2 Px(Vector2 canvas) { return {187.5f + canvas.x * 0.5f, 406 + canvas.y * 0.5f}; }
    // Queues the press and the release before a single frame, so both edges have to be handled in
    // that frame; looking only at the pointer's final state would miss the click. Click({50, 0})
    // lands on pixel (212.5, 406).
    void Click(Vector2 canvas) {
        backend_.PointerDown(Px(canvas));
        backend_.PointerUp(Px(canvas));
        Frames(1);
    }
    EventSystem& Events() { return *E().Get<EventSystem>(); }
};

TEST_F(UiEventTest, CanvasIsSevenHundredFiftyWideWithItsOwnWorldSpace) {
    Vector2 size = Canvas::Size();
    EXPECT_FLOAT_EQ(size.x, 750);
    // The canvas keeps its width and takes its height from the screen's shape: 750 * 812 / 375 =
    // 1624 units.
    EXPECT_FLOAT_EQ(size.y, 750.f * 812 / 375);
    GameObject* canvas = MakeCanvas("C", 0);
    GameObject* w = Widget(canvas, "w", {100, -200}, {10, 10});
    // 100 canvas units make one world unit; the canvas centre is the world origin.
    EXPECT_NEAR(w->transform()->position().x, 1.f, 1e-5f);
    EXPECT_NEAR(w->transform()->position().y, -2.f, 1e-5f);
    Vector2 screen = Canvas::WorldToScreen(w->transform()->position());
    // x: 187.5 + 100 * 0.5 = 237.5, and y: 406 - 200 * 0.5 = 306. Screen y grows upwards here, as
    // canvas y does, so the negative position ends below the middle.
    EXPECT_NEAR(screen.x, 237.5f, 1e-3f);
    EXPECT_NEAR(screen.y, 306, 1e-3f);
    Vector2 back = Canvas::ScreenToWorld(screen);
    EXPECT_NEAR(back.x, 1.f, 1e-5f);
    EXPECT_NEAR(back.y, -2.f, 1e-5f);
}

TEST_F(UiEventTest, RectTransformAnchorsPivotAndSize) {
    GameObject* canvas = MakeCanvas("C", 0);
    GameObject* panel = Widget(canvas, "panel", {0, 0}, {400, 200});
    GameObject* go = E().CreateGameObject("child", panel->transform());
    auto* r = go->AddComponent<RectTransform>();
    // Stretched across the top half with a 20-unit margin, pivot at the top left.
    r->anchorMin = {0, 0.5f};
    r->anchorMax = {1, 1};
    r->pivot = {0, 1};
    r->sizeDelta = {-40, 0};
    r->SetAnchoredPosition({20, 0});
    // The anchors span the panel's full width (400) and its upper half (100), and sizeDelta is
    // added to that span: 400 - 40 = 360 and 100 + 0 = 100.
    EXPECT_EQ(r->size(), Vector2(360, 100));
    // The pivot's reference point is the top left of the anchored area, (-200, 100) from the
    // panel's centre. Adding the anchored position (20, 0) gives (-180, 100).
    EXPECT_EQ(go->transform()->localPosition(), Vector3(-180, 100, 0));
    EXPECT_EQ(r->anchoredPosition(), Vector2(20, 0));
    Vector3 c = r->WorldCenter();
    // WorldCenter answers in world units, hence the factor of 100. From the pivot, the centre is
    // 180 to the right and 50 down: (-180 + 180, 100 - 50) = (0, 50).
    EXPECT_NEAR(c.x * 100, 0, 1e-3f);
    EXPECT_NEAR(c.y * 100, 50, 1e-3f);
    // SetSize takes the final size, not a sizeDelta: with these stretched anchors, 100 x 50
    // corresponds to a sizeDelta of (-300, -50). The rectangle resizes about its pivot, so the
    // anchored position stays.
    r->SetSize({100, 50});
    EXPECT_EQ(r->size(), Vector2(100, 50));
    EXPECT_EQ(r->anchoredPosition(), Vector2(20, 0));
}

TEST_F(UiEventTest, APressGoesToTheTopWidget) {
    GameObject* canvas = MakeCanvas("C", 0);
    GameObject* under = Widget(canvas, "under", {0, 0}, {300, 300});
    auto* underButton = under->AddComponent<Button>();
    GameObject* over = Widget(canvas, "over", {100, 0}, {200, 200});  // later sibling: drawn on top
    auto* overButton = over->AddComponent<Button>();
    int underClicks = 0, overClicks = 0;
    underButton->onClick.AddListener([&] { ++underClicks; });
    overButton->onClick.AddListener([&] { ++overClicks; });

    Click({50, 0});  // inside both
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(underClicks, 0);
    EXPECT_EQ(Events().currentSelectedGameObject(), over);
    Click({-120, 0});  // only the lower one
    EXPECT_EQ(underClicks, 1);
    EXPECT_EQ(Events().currentSelectedGameObject(), under);

    // A canvas drawn above takes the press even though its widget came first.
    GameObject* top = MakeCanvas("Top", 5);
    // At 2000 units this is taller than the 1624-unit canvas, so it covers the whole screen.
    GameObject* cover = Widget(top, "cover", {0, 0}, {750, 2000});
    Click({50, 0});
    // The cover has no button, yet its image stops the press from reaching the buttons below, and
    // the earlier selection is dropped.
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(Events().RaycastTop(Px({50, 0})), cover);
    EXPECT_EQ(Events().currentSelectedGameObject(), nullptr);  // nothing selectable pressed

    // Non-interactable buttons do not click; texts without raycast let the press through.
    cover->GetComponent<Image>()->raycastTarget = false;
    // With the cover out of the way the press reaches this button again. Being disabled, it does
    // not click, but it still takes the press: underClicks stays at 1 instead of the click falling
    // through to the button beneath.
    overButton->interactable = false;
    Click({50, 0});
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(underClicks, 1);
}

TEST_F(UiEventTest, ClickNeedsTheReleaseOverThePressedWidgetAndChildrenPassToTheirButton) {
    GameObject* canvas = MakeCanvas("C", 0);
    GameObject* b = Widget(canvas, "b", {0, 0}, {200, 100});
    auto* button = b->AddComponent<Button>();
    GameObject* label = E().CreateGameObject("label", b->transform());
    label->AddComponent<RectTransform>()->sizeDelta = {100, 50};
    label->AddComponent<Text>()->SetText("Go");
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Click({0, 0});  // on the label: goes up to the button
    EXPECT_EQ(clicks, 1);
    backend_.PointerDown(Px({0, 0}));
    Frames(1);
    EXPECT_TRUE(Events().pressedThisFrame());
    // The button reaches only 50 units above its centre, so y = 300 is well outside. The release
    // is still reported through releasedThisFrame, but it does not count as a click.
    backend_.PointerMove(Px({0, 300}));
    backend_.PointerUp(Px({0, 300}));
    Frames(1);
    EXPECT_TRUE(Events().releasedThisFrame());
    EXPECT_EQ(clicks, 1);
    // The pressed and released flags describe one frame only; a frame without new input clears
    // both.
    Frames(1);
    EXPECT_FALSE(Events().pressedThisFrame());
    EXPECT_FALSE(Events().releasedThisFrame());
}

TEST_F(UiEventTest, ClickListenersRunOverACopyAndSkipDestroyedOwners) {
    GameObject* canvas = MakeCanvas("C", 0);
    auto* button = Widget(canvas, "b", {0, 0}, {200, 100})->AddComponent<Button>();
    // Counts through a pointer to a local of the test, so the count can still be read after the
    // component has been destroyed.
    struct Owner : Component {
        int* calls = nullptr;
        void Hit() { ++*calls; }
    };
    std::vector<std::string> seen;
    int ownerCalls = 0;
    GameObject* holder = E().CreateGameObject("holder");
    auto* owner = holder->AddComponent<Owner>();
    owner->calls = &ownerCalls;
    // The first listener clears the list and adds another: this click still reaches the rest.
    button->onClick.AddListener([&] {
        seen.push_back("first");
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([&] { seen.push_back("added"); });
    });
    button->onClick.AddListener([&] { seen.push_back("second"); });
    // Binding a component and its method, rather than a lambda, lets the event tell whose listener
    // this is and skip it once that owner is gone. The holder is destroyed before the first click,
    // so Hit must not run at all.
    button->onClick.AddListener(owner, &Owner::Hit);
    E().DestroyImmediate(holder);
    Click({0, 0});
    // The first click works through the list as it stood when the click began: "second" runs
    // although it has just been removed, and "added" has to wait. By the second click "added" is
    // the only listener left.
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(ownerCalls, 0);
    Click({0, 0});
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "added"}));
}

TEST_F(UiEventTest, ADragTakenByTheScrollViewReleasesTheButtonWithoutAClick) {
    GameObject* canvas = MakeCanvas("C", 0);
    GameObject* view = Widget(canvas, "view", {0, 0}, {400, 200});
    auto* scroll = view->AddComponent<ScrollView>();
    scroll->vertical = false;
    // 1200 units of content in a 400-unit view leave 400 hidden on each side, so the view has room
    // to scroll either way.
    GameObject* content = Widget(view, "content", {0, 0}, {1200, 200});
    scroll->content = content->GetComponent<RectTransform>();
    auto* button = Widget(content, "cell", {0, 0}, {150, 150})->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    backend_.PointerDown(Px({0, 0}));
    Frames(1);
    EXPECT_TRUE(button->isPointerDown());
    // 30 canvas units are 15 pixels, enough to start a drag. The cell moves from -75..75 to
    // -105..45, so the pointer at -30 is still over it, and the missing click below is due to the
    // drag, not to a release elsewhere.
    backend_.PointerMove(Px({-30, 0}));  // the content (and the cell) follow the finger
    Frames(1);
    EXPECT_TRUE(scroll->dragging());
    EXPECT_FALSE(button->isPointerDown());  // released when the drag began
    backend_.PointerUp(Px({-30, 0}));       // still over the cell
    Frames(1);
    EXPECT_EQ(clicks, 0);
    Click({-30, 0});  // a plain tap still clicks
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventTest, TriggerEntriesGetEnterLeaveDownUpAndDragInScreenPixels) {
    GameObject* canvas = MakeCanvas("C", 0);
    GameObject* pad = Widget(canvas, "pad", {0, 0}, {600, 600});
    auto* trigger = pad->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    std::vector<Vector2> drags;
    auto add = [&](EventTriggerType k, const char* name) {
        EventTrigger::Entry e;
        e.eventID = k;
        // The name is captured by value because the parameter is gone once add returns. The vector
        // is captured by reference and outlives the clicks.
        e.callback.AddListener([&seen, name](const PointerEventData&) { seen.push_back(name); });
        // The entry is copied into the list, so its id and listener have to be set before this
        // line.
        trigger->triggers.push_back(e);
    };
    add(EventTriggerType::PointerEnter, "enter");
    add(EventTriggerType::PointerExit, "exit");
    add(EventTriggerType::PointerDown, "down");
    add(EventTriggerType::PointerUp, "up");
    add(EventTriggerType::BeginDrag, "begin");
    add(EventTriggerType::EndDrag, "end");
    EventTrigger::Entry drag;
    drag.eventID = EventTriggerType::Drag;
    drag.callback.AddListener([&](const PointerEventData& d) { drags.push_back(d.position); });
    trigger->triggers.push_back(drag);

    // The pad is 300 x 300 pixels around (187.5, 406), so it covers x from 37.5 to 337.5 and y
    // from 256 to 556. (10, 10) lies outside and (180, 400) inside, which makes the second move
    // the one that enters.
    backend_.PointerMove({10, 10});  // outside
    backend_.PointerMove({180, 400});
    Frames(1);
    backend_.PointerDown({180, 400});
    backend_.PointerMove({183, 401});  // under the drag threshold
    backend_.PointerMove({200, 420});
    backend_.PointerMove({240, 450});
    Frames(1);
    backend_.PointerUp({240, 450});
    backend_.PointerMove({5, 5});
    Frames(1);
    // Releasing after a drag reports "up" before "end", and "exit" comes only with the later move
    // to (5, 5).
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "down", "begin", "up", "end", "exit"}));
    // Both moves fell in one frame and each gives its own drag event, unmerged. The move that
    // passes the threshold begins the drag and also counts as its first step; (183, 401) produced
    // nothing.
    EXPECT_EQ(drags, (std::vector<Vector2>{{200, 420}, {240, 450}}));
}

TEST_F(UiEventTest, ScrollViewDragsClampsGlidesAndTakesNormalisedPositions) {
    GameObject* canvas = MakeCanvas("C", 0);
    GameObject* view = Widget(canvas, "view", {0, 0}, {400, 200});
    auto* scroll = view->AddComponent<ScrollView>();
    scroll->vertical = false;
    GameObject* content = E().CreateGameObject("content", view->transform());
    auto* cr = content->AddComponent<RectTransform>();
    // Anchor and pivot both sit at the left middle, so an anchored x of 0 lines up the left edges,
    // and scrolling to the right makes x negative.
    cr->anchorMin = cr->anchorMax = {0, 0.5f};
    cr->pivot = {0, 0.5f};
    cr->sizeDelta = {0, 200};
    cr->SetAnchoredPosition({0, 0});
    auto* layout = content->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 20;
    layout->paddingLeft = layout->paddingRight = 10;
    for (int i = 0; i < 6; ++i) {
        std::string n = "item" + std::to_string(i);
        Widget(content, n.c_str(), {}, {100, 100});
    }
    scroll->content = cr;
    // Six items of 100 with 5 gaps of 20 and padding 10 on each side: 720 wide.
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0);
    EXPECT_FLOAT_EQ(cr->size().x, 720);
    // Measured from the content's left edge, where its pivot is: padding 10, the first item 100, a
    // gap of 20, then half of this item, 50, give 180.
    EXPECT_NEAR(content->Find("item1")->transform()->localPosition().x, 180, 1e-3f);
    scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(scroll->normalizedPosition().x, 0.5f, 1e-4f);
    // The scroll range is the hidden part, 720 - 400 = 320 units, and half of it is 160.
    EXPECT_NEAR(cr->anchoredPosition().x, -160, 1e-3f);

    // Drag left by 100 canvas units (50 px) over two frames, then let go: it glides and slows.
    backend_.PointerDown(Px({0, 0}));
    Frames(1);
    backend_.PointerMove(Px({-60, 0}));
    Frames(1);
    backend_.PointerMove(Px({-100, 0}));
    Frames(1);
    // -160 - 100 = -260: the content follows the finger's whole travel, including the part spent
    // on reaching the drag threshold. This is still inside the range, which ends at -320.
    EXPECT_NEAR(cr->anchoredPosition().x, -260, 1e-3f);
    EXPECT_LT(scroll->velocity().x, 0);
    backend_.PointerUp(Px({-100, 0}));
    Frames(1);
    float v0 = scroll->velocity().x;
    float x0 = cr->anchoredPosition().x;
    Frames(1);
    EXPECT_LT(cr->anchoredPosition().x, x0);
    EXPECT_GT(scroll->velocity().x, v0);  // slowing down (velocity is negative)
    // The comparison with zero leaves no room for a small leftover speed, so the glide has to come
    // to a real stop within these frames.
    Frames(300);
    EXPECT_FLOAT_EQ(scroll->velocity().x, 0);
    float n = scroll->normalizedPosition().x;
    EXPECT_GE(n, 0.f);
    EXPECT_LE(n, 1.f + 1e-5f);

    // A drag past the end stays at the end.
    scroll->SetHorizontalNormalizedPosition(1);
    // The content is already at -320, its limit. Dragging 300 units further must neither overshoot
    // nor leave a gap at the right.
    backend_.PointerDown(Px({0, 0}));
    backend_.PointerMove(Px({-200, 0}));
    backend_.PointerMove(Px({-300, 0}));
    Frames(1);
    EXPECT_NEAR(scroll->normalizedPosition().x, 1.f, 1e-4f);
    backend_.PointerUp(Px({-300, 0}));
    Frames(1);
}

TEST_F(UiEventTest, InputFieldEndsItsEditWithTheTextAndShowsItsPlaceholderWhenEmpty) {
    GameObject* canvas = MakeCanvas("C", 0);
    GameObject* field = Widget(canvas, "field", {0, 0}, {300, 80});
    GameObject* label = E().CreateGameObject("label", field->transform());
    auto* text = label->AddComponent<Text>();
    GameObject* hint = E().CreateGameObject("hint", field->transform());
    auto* placeholder = hint->AddComponent<Text>();
    auto* input = field->AddComponent<InputField>();
    input->textComponent = text;
    input->placeholder = placeholder;
    input->characterLimit = 4;
    std::vector<std::string> ended;
    input->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    // The text and placeholder components are assigned first, so the field can show or hide the
    // hint for the empty text.
    input->SetText("");
    EXPECT_TRUE(hint->activeSelf());

    Click({0, 0});
    EXPECT_TRUE(input->isFocused());
    E().input.PushText("鱼ab");
    Frames(1);
    // Three characters are in and the limit is 4, so only the "c" fits and "def" is dropped. The
    // limit counts characters, not bytes: "鱼abc" takes 6 bytes in UTF-8.
    E().input.PushText("cdef");
    Frames(1);
    EXPECT_EQ(input->text(), "鱼abc");  // four characters
    EXPECT_EQ(text->text(), "鱼abc");
    EXPECT_FALSE(hint->activeSelf());
    E().input.PushKey(Key::Backspace);
    Frames(1);
    EXPECT_EQ(input->text(), "鱼ab");
    E().input.PushKey(Key::Enter);
    Frames(1);
    EXPECT_EQ(ended, std::vector<std::string>{"鱼ab"});
    EXPECT_FALSE(input->isFocused());

    // Pressing elsewhere also ends an edit.
    Click({0, 0});
    // The field reaches only 40 units above its centre, so this press hits nothing. The end of the
    // edit is reported even though no text was typed since the field regained focus.
    Click({0, 500});
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(UiEventTest, SliderFollowsThePointerAndMovesItsFill) {
    GameObject* canvas = MakeCanvas("C", 0);
    GameObject* s = Widget(canvas, "slider", {0, 0}, {400, 40});
    GameObject* fill = E().CreateGameObject("fill", s->transform());
    auto* fr = fill->AddComponent<RectTransform>();
    // With no sizeDelta the fill matches its anchors exactly, so the slider can size it by moving
    // the anchors alone.
    fr->sizeDelta = {0, 0};
    auto* slider = s->AddComponent<Slider>();
    slider->fillRect = fr;
    slider->maxValue = 10;
    // -1 lies outside the slider's range, so a callback that never ran could not pass for a real
    // value.
    float last = -1;
    slider->onValueChanged.AddListener([&](float v) { last = v; });
    Click({100, 0});  // three quarters along
    // The bar runs from -200 to 200, so a press at 100 is (100 + 200) / 400 = 0.75 of the way, or
    // 7.5 out of 10.
    EXPECT_NEAR(slider->value(), 7.5f, 1e-4f);
    EXPECT_NEAR(last, 7.5f, 1e-4f);
    EXPECT_NEAR(fr->anchorMax.x, 0.75f, 1e-5f);
    // The fill spans from the bar's left edge to the value, whatever the value was before.
    for (float v : {2.5f, 7.5f, 0.f, 10.f}) {
        slider->SetValue(v);
        Vector3 bar[4], f[4];
        s->GetComponent<RectTransform>()->GetWorldCorners(bar);
        fr->GetWorldCorners(f);
        EXPECT_NEAR(f[0].x, bar[0].x, 1e-4f) << v;
        // Corner 0 supplies the left edge and corner 2 the right one. For v = 2.5 the bar runs
        // from -2 to 2 in world units, so the fill must end at -2 + 4 * 0.25 = -1; for 0 it has no
        // width.
        EXPECT_NEAR(f[2].x, bar[0].x + (bar[2].x - bar[0].x) * v / 10, 1e-4f) << v;
    }
    slider->wholeNumbers = true;
    // Whole numbers round to the nearest, so 3.4 becomes 3, while values beyond the range are held
    // at its end, so 99 becomes 10.
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    slider->SetValue(99);
    EXPECT_FLOAT_EQ(slider->value(), 10);
}

TEST(RichTextTest, ColourTagsMakeRunsAndBadTagsStayAsText) {
    Text t;
    t.color = {1, 1, 1, 1};
    t.SetText("Kill <color=red>Bob</color> now <color=#00FF0080>ok</color><color=bogus>x</color>");
    auto runs = t.Runs();
    // Stops the test on a wrong count, because the lines below index into the runs.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "Kill ");
    EXPECT_EQ(runs[1].text, "Bob");
    EXPECT_EQ(runs[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(runs[2].text, " now ");
    EXPECT_EQ(runs[3].text, "ok");
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_NEAR(runs[3].color.a, 128 / 255.f, 1e-4f);
    EXPECT_EQ(runs[4].text, "<color=bogus>x</color>");  // the closing tag has no opening one
    EXPECT_EQ(t.PlainText(), "Kill Bob now ok<color=bogus>x</color>");
    t.SetText("<color=yellow>a<color=red>b</color>c</color>");
    runs = t.Runs();
    ASSERT_EQ(runs.size(), 3u);
    // Closing the inner tag returns to the enclosing yellow, not to the text's base colour, so
    // open colours have to nest.
    EXPECT_EQ(runs[2].color, runs[0].color);
}

}  // namespace
