/*
 * Slides a column of buttons between their recorded places and a common origin. OnCreate records
 * the open layout, and each activation then folds the column without animation, so the order
 * matters: positions read after a fold would all be the origin's. A click flips the state at once,
 * not at the end of the movement, and replaces the running tweens, so a click halfway sends the
 * buttons back from where they are.
 */
#include "game/ui/menus/setting_anim.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/object_util.hpp"
#include "game/platform/ads_mgr.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(SettingAnim);

using core::ObjectUtil;
using engine::ui::RectTransform;

void SettingAnim::Serialize(engine::FieldIO& io) {
    io("btnRTList", btnRTList);
}

void SettingAnim::OnCreate() {
    toggle = gameObject()->GetComponent<engine::ui::Button>();
    origin = ObjectUtil::FindChild<RectTransform>(this, "btnPanel/originPoint");
    background = ObjectUtil::FindChild<RectTransform>(this, "btnPanel/imgBG");
    panel = ObjectUtil::FindChild<engine::GameObject>(this, "btnPanel");
    // Taken while the template's layout is still untouched; FoldInstant later sets this height to
    // 0.
    if (auto* bg = background.Get()) fullSize = bg->size();
    if (auto* p = panel.Get()) p->SetActive(true);
    for (auto& h : btnRTList) {
        auto* rect = h.Get();
        if (!rect) continue;
        // The pointer serves only as a lookup key here; the button itself is reached through its
        // handle.
        recordedY_[rect] = rect->anchoredPosition().y;
        // A group of its own, so a group the template gave the button keeps its settings.
        tapGroups_.emplace_back(rect->gameObject()->AddComponent<engine::ui::CanvasGroup>());
    }
}

void SettingAnim::OnActivate() {
    tweens.clear();
    FoldInstant();
    if (auto* b = toggle.Get()) b->onClick.AddListener(this, &SettingAnim::OnClick);
}

void SettingAnim::OnDeactivate() {
    if (auto* b = toggle.Get()) b->onClick.RemoveListener(this, &SettingAnim::OnClick);
}

void SettingAnim::OnClick() {
    if (state == FoldState::Close) {
        if (auto* ads = platform::AdsMgr::ins()) ads->RequestNativeInterstitialAd();
        state = FoldState::Open;
        Unfold();
    } else {
        state = FoldState::Close;
        Fold();
    }
}

void SettingAnim::FoldInstant() {
    state = FoldState::Close;
    // Sets x as well as y, whereas Move changes y alone, so the buttons keep the origin's x from
    // here on. A missing origin counts as the zero point.
    const engine::Vector2 at = origin ? origin->anchoredPosition() : engine::Vector2{};
    for (auto& h : btnRTList) {
        if (auto* rect = h.Get()) rect->SetAnchoredPosition(at);
    }
    if (auto* bg = background.Get()) bg->SetSize({fullSize.x, 0});
    SetButtonsTappable(false);
}

void SettingAnim::Unfold() {
    // Stops the old movement first; otherwise a fold still running would write the same y as the
    // new unfold.
    KillTweens();
    SetButtonsTappable(true);
    Move(true);
}

void SettingAnim::Fold() {
    KillTweens();
    // Taps go off as the folding starts, not when it ends, so a button sliding away can no longer
    // be hit.
    SetButtonsTappable(false);
    Move(false);
}

void SettingAnim::SetButtonsTappable(bool on) {
    for (auto& h : tapGroups_) {
        if (auto* group = h.Get()) group->blocksRaycasts = on;
    }
}

void SettingAnim::Move(bool unfold) {
    auto& tw = engine::Tweens(engine());
    const engine::Vector2 folded{fullSize.x, 0};
    const float originY = origin ? origin->anchoredPosition().y : 0.f;
    for (auto& h : btnRTList) {
        RectTransform* rect = h.Get();
        if (!rect) continue;
        const float* recorded = RecordedY(rect);
        // A button without a recorded y has no place to return to, so it is logged and left where
        // it is, in both directions.
        if (!recorded) {
            engine::LogError("The key is not contain in the dictionary!");
            continue;
        }
        const float toY = unfold ? *recorded : originY;
        // The start value is read from the button, which lets an interrupted slide go on from its
        // present y. With a recorded y of -80 and the origin at 0, unfolding ends at -80 and
        // folding at 0.
        tweens.push_back(tw.To(
            rect, engine::TweenProperty::AnchoredPosition, [rect] { return rect->anchoredPosition().y; },
            [rect](float y) {
                rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
            },
            toY, animTime));
        if (auto* bg = background.Get()) {
            bg->SetSize(unfold ? folded : fullSize);
            tweens.push_back(tw.Size(bg, unfold ? fullSize : folded, animTime));
        }
    }
}

void SettingAnim::KillTweens() {
    for (auto& t : tweens) t.Kill();
}

// Null tells an unrecorded button apart from one recorded at 0. The pointer leads into the map,
// whose entries do not move when others are added.
const float* SettingAnim::RecordedY(const RectTransform* rect) const {
    auto it = recordedY_.find(rect);
    return it != recordedY_.end() ? &it->second : nullptr;
}

}  // namespace game::ui
