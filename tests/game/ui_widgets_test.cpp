/*
 * Drives small UI components and helpers with simulated pointer input and stepped frames, then
 * reads back scales, texts, colours and scroll positions. Each test builds its objects in code,
 * mostly under the fixture's canvas, and no window or scene is loaded. Tweened results are checked
 * after enough frames for the tween to end, or partway through when the intermediate value
 * matters. Sounds are observed through the log.
 */
#include <gtest/gtest.h>

#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/horizontal_layout_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/shadow.hpp"
#include "engine/ui/text.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/game_util_ui.hpp"
#include "game/core/object_util_ui.hpp"
#include "game/ui/framework/anim_text.hpp"
#include "game/ui/framework/button_scale.hpp"
#include "game/ui/framework/lang_proxy.hpp"
#include "support/test_engine.hpp"

using namespace engine;
using game::core::ObjectUtilUi;
using game::ui::AnimText;
using game::ui::ButtonScale;

namespace {

class WidgetTest : public EngineTest {
protected:
    GameObject* canvas_ = nullptr;
    WidgetTest() {
        canvas_ = E().CreateGameObject("Canvas");
        canvas_->AddComponent<ui::Canvas>();
    }
    // Without a parent the widget goes on the canvas at its default position, which is why a press
    // at Centre() lands on it.
    GameObject* Widget(const char* name, Vector2 size, GameObject* parent = nullptr) {
        GameObject* go = E().CreateGameObject(name, (parent ? parent : canvas_)->transform());
        go->AddComponent<ui::RectTransform>()->sizeDelta = size;
        go->AddComponent<ui::Image>();
        return go;
    }
    // Screen pixel of the canvas centre on the default 750 x 1334 screen.
    Vector2 Centre() const { return {375, 667}; }
};

TEST_F(WidgetTest, ButtonScaleReleasedWhileSelectedSettlesAtTheHoverScale) {
    GameObject* b = Widget("b", {200, 100});
    b->AddComponent<ui::Button>();
    // Set before ButtonScale is added, so that 2 becomes its original scale. The factors multiply
    // it: 2 * 0.97 = 1.94 when pressed and 2 * 1.03 = 2.06 when hovered.
    b->transform()->SetLocalScale({2, 2, 1});
    auto* bs = b->AddComponent<ButtonScale>();
    backend_.PointerDown(Centre());
    Frames(20);
    EXPECT_NEAR(b->transform()->localScale().x, 2 * 0.97f, 1e-4f);
    backend_.PointerUp(Centre());
    Frames(20);
    EXPECT_NEAR(b->transform()->localScale().x, 2 * 1.03f, 1e-4f);  // still the selected object
    EXPECT_EQ(bs->originScale, Vector3(2, 2, 1));
    EXPECT_EQ(LogCount("PlaySound Click"), 1);
    // Leaving and pressing elsewhere brings it back to its first scale.
    backend_.PointerMove({5, 5});
    // The pointer only moves to a corner of the screen; no press is needed for the scale to
    // return.
    Frames(20);
    EXPECT_NEAR(b->transform()->localScale().x, 2, 1e-4f);
}

TEST_F(WidgetTest, ButtonScaleWithoutPressFeedbackOrDisabledStillClicks) {
    GameObject* b = Widget("b", {200, 100});
    // There is no ui::Button here: ButtonScale handles the pointer by itself.
    auto* bs = b->AddComponent<ButtonScale>();
    bs->showPressed = false;
    // Both flags must be off, since a hover would also change the scale and hide whether the press
    // did.
    bs->showHover = false;  // the press also brings the pointer in
    backend_.PointerDown(Centre());
    Frames(20);
    EXPECT_EQ(b->transform()->localScale(), Vector3::one());
    bs->showPressed = true;
    bs->SetEnabled(false);
    backend_.PointerUp(Centre());
    backend_.PointerDown(Centre());
    Frames(20);
    EXPECT_EQ(b->transform()->localScale(), Vector3::one());
    // Two presses and one release have happened, so a count of two ties the sound to the press.
    // The second press came while the component was disabled.
    EXPECT_EQ(LogCount("PlaySound Click"), 2);
}

TEST_F(WidgetTest, AnimTextJumpsOrCountsAsItShould) {
    auto* t = E().CreateGameObject("gold", canvas_->transform())->AddComponent<AnimText>();
    t->SetTarget(100);  // first value: at once
    EXPECT_EQ(t->text(), "100");
    t->SetTarget(102);  // within the jump range: at once
    EXPECT_EQ(t->text(), "102");
    t->SetTarget(200);  // counted over 0.5 s
    // Setting the target does not touch the text; the count moves with the frames.
    EXPECT_EQ(t->text(), "102");
    // 15 frames are 0.25 s, half of the count: 102 + 98 / 2 = 151.
    Frames(15);
    EXPECT_NEAR(static_cast<double>(t->shownValue), 151, 2);
    // A new target mid-count restarts from what is shown.
    int64_t shown = t->shownValue;
    t->SetTarget(1000);
    EXPECT_EQ(t->startValue, shown);
    // One frame more than the 0.5 s count, so it has reached 1000, which is shown shortened.
    Frames(31);
    EXPECT_EQ(t->text(), "1.0k");
    // Disabled mid-count it keeps its number; after it comes back the next value shows at once.
    t->SetTarget(5000);
    Frames(5);
    std::string mid = t->text();
    t->gameObject()->SetActive(false);
    // Longer than what was left of the count, so a tween still running would have changed the
    // text.
    Frames(40);
    EXPECT_EQ(t->text(), mid);
    t->gameObject()->SetActive(true);
    // The jump from the interrupted number to 7000 is far outside the jump range, so showing it at
    // once comes from the disabling.
    t->SetTarget(7000);
    EXPECT_EQ(t->text(), "7.0k");
    t->SetHeadStr("x");
    t->SetTarget(7001);
    EXPECT_EQ(t->text(), "x7.0k");
}

TEST_F(WidgetTest, LangProxyUsesItsTextAsKeyAndFollowsLanguageChanges) {
    GameObject* go = E().CreateGameObject("label", canvas_->transform());
    // The label is put together while inactive, so the proxy finds its text in place when the
    // object is switched on.
    go->SetActive(false);
    auto* text = go->AddComponent<ui::Text>();
    text->SetText("Score");
    auto* proxy = go->AddComponent<game::ui::LangProxy>();
    go->SetActive(true);
    EXPECT_EQ(proxy->langKey, "Score");
    text->SetText("changed");
    game::core::EventMgr::Dispatch<game::core::GameEvent::LangChange>();
    // The key was taken once, so the overwritten text is replaced from "Score", not from
    // "changed".
    EXPECT_EQ(text->text(), "Score");
    E().DestroyImmediate(go);
    // Destroying the label must also unsubscribe the proxy, or a later language change would call
    // into a dead object.
    EXPECT_EQ(game::core::EventMgr::Instance().ListenerCount(game::core::GameEvent::LangChange), 0u);
}

TEST_F(WidgetTest, NumberAndDateTextsAndColourChangesKeepTheWidgetsAlpha) {
    auto* text = E().CreateGameObject("t")->AddComponent<ui::Text>();
    // At most seven significant digits and no trailing zeros: 12345678 is rounded to 1.234568 and
    // gets a signed two-digit exponent.
    const std::pair<float, const char*> numbers[] = {
        {2.5f, "2.5"}, {100, "100"}, {0.1f, "0.1"}, {12345678, "1.234568E+07"}, {-3.25f, "-3.25"}};
    for (auto& [v, s] : numbers) {
        ObjectUtilUi::SetNumberText(text, v);
        EXPECT_EQ(text->text(), s);
    }
    ObjectUtilUi::SetDateText(text, {2019, 3, 5});
    // Month and day are not padded to two digits.
    EXPECT_EQ(text->text(), "2019-3-5");
    ObjectUtilUi::SetLangText(nullptr, "x");  // a missing widget is left alone
    text->color = {1, 1, 1, 0.5f};
    ObjectUtilUi::SetColorKeepAlpha(text, {1, 0, 0, 1});
    EXPECT_EQ(text->color, Color(1, 0, 0, 0.5f));
    ObjectUtilUi::SetAlpha(text, 0.25f);
    EXPECT_EQ(text->color, Color(1, 0, 0, 0.25f));
    auto* outline = text->gameObject()->AddComponent<ui::Outline>();
    ObjectUtilUi::SetColorKeepAlpha(outline, {0, 0, 1, 1});
    // The 0.5 is the outline's own starting alpha; the text's is 0.25 by now.
    EXPECT_EQ(outline->effectColor, Color(0, 0, 1, 0.5f));
}

struct TriggerProbe {
    int calls = 0;
    void OnDown(const ui::PointerEventData&) { ++calls; }
};

TEST_F(WidgetTest, TriggerListenersGoToTheFirstEntryAndLeaveEveryEntry) {
    auto* trigger = E().CreateGameObject("t")->AddComponent<ui::EventTrigger>();
    // Two entries for the same event, with a listener already on the second, show which entry an
    // added listener picks.
    trigger->triggers.resize(2);
    trigger->triggers[0].eventID = trigger->triggers[1].eventID = ui::EventTriggerType::PointerDown;
    TriggerProbe p;
    trigger->triggers[1].callback.AddListener(&p, &TriggerProbe::OnDown);
    ObjectUtilUi::AddTriggerListener(trigger, ui::EventTriggerType::PointerDown, &p, &TriggerProbe::OnDown);
    ObjectUtilUi::AddTriggerListener(trigger, ui::EventTriggerType::PointerDown, &p, &TriggerProbe::OnDown);
    EXPECT_EQ(trigger->triggers[0].callback.Count(), 2u);  // no duplicate check
    ObjectUtilUi::AddTriggerListener(trigger, ui::EventTriggerType::Drag, &p, &TriggerProbe::OnDown);
    // Drag had no entry, so one was appended.
    ASSERT_EQ(trigger->triggers.size(), 3u);
    trigger->Fire(ui::EventTriggerType::PointerDown, {});
    // Fire runs both PointerDown entries: two calls from the first and one from the second.
    EXPECT_EQ(p.calls, 3);
    // A single removal takes out the duplicate pair in the first entry as well as the listener in
    // the second, so the count stays at 3.
    ObjectUtilUi::RemoveTriggerListener(trigger, ui::EventTriggerType::PointerDown, &p,
                                        &TriggerProbe::OnDown);
    EXPECT_EQ(trigger->triggers.size(), 3u);  // entries stay, empty
    trigger->Fire(ui::EventTriggerType::PointerDown, {});
    EXPECT_EQ(p.calls, 3);
}

TEST_F(WidgetTest, ScrollToItemCentresTheItemWithinTheEnds) {
    GameObject* view = Widget("view", {300, 200});
    auto* scroll = view->AddComponent<ui::ScrollView>();
    GameObject* content = E().CreateGameObject("content", view->transform());
    auto* cr = content->AddComponent<ui::RectTransform>();
    // Anchored and pivoted at the left edge, so position 0 is the start of the content and
    // scrolling moves it to negative x.
    cr->anchorMin = cr->anchorMax = {0, 0.5f};
    cr->pivot = {0, 0.5f};
    cr->sizeDelta = {0, 200};
    cr->SetAnchoredPosition({0, 0});
    content->AddComponent<ui::HorizontalLayoutGroup>();
    std::vector<ui::RectTransform*> items;
    // Nine items of 100 make 900 of content in a 300 wide view, which leaves 600 to scroll.
    for (int i = 0; i < 9; ++i) {
        std::string n = "i" + std::to_string(i);
        items.push_back(Widget(n.c_str(), {100, 100}, content)->GetComponent<ui::RectTransform>());
    }
    scroll->content = cr;
    auto* vr = view->GetComponent<ui::RectTransform>();
    // Item 4 sits at 400..500 of 900; centred means the content starts at -300: 300 / 600 = 0.5.
    auto tw = game::core::GameUtilUi::ScrollToItem(items[4], scroll, vr, cr);
    EXPECT_EQ(tw.ease(), Ease::InOutCirc);
    EXPECT_FLOAT_EQ(tw.duration(), 0.35f);
    // 30 frames are 0.5 s, enough for the 0.35 s tween to finish.
    Frames(30);
    EXPECT_NEAR(scroll->normalizedPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(game::core::GameUtilUi::GetWorldCenter(items[4]).x,
                game::core::GameUtilUi::GetWorldCenter(vr).x, 1e-4f);
    // Item 8 has its centre at 850, so centring it would need an offset of 850 - 150 = 700, more
    // than the 600 available.
    game::core::GameUtilUi::ScrollToItem(items[8], scroll, vr, cr);  // past the end: clamped
    Frames(30);
    EXPECT_NEAR(scroll->normalizedPosition().x, 1.f, 1e-4f);
}

}  // namespace
