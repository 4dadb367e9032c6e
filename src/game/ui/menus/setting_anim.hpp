#pragma once

#include <map>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"

namespace engine::ui {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

namespace game::ui {

enum class FoldState { Open = 0, Close = 1 };

// A foldable column of buttons under the toggle button it sits on. Folded, the listed buttons
// sit on the origin point and the column's background has no height; unfolded, they slide back
// to their places and the background grows to its full size. Only an unfolded (or unfolding)
// column's buttons take taps: folded, they lie under the toggle, whose rim they overhang.
class SettingAnim : public engine::Component {
public:
    // Seconds every fold movement takes.
    static constexpr float kAnimTime = 0.25f;

    // The buttons that fold, set on the template.
    std::vector<engine::Handle<engine::ui::RectTransform>> btnRTList;
    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::ui::RectTransform> origin;
    engine::Handle<engine::ui::RectTransform> background;
    engine::Handle<engine::ui::Button> toggle;
    FoldState state = FoldState::Close;
    engine::Vector2 fullSize{};
    float animTime = kAnimTime;
    std::vector<engine::Tween> tweens;

    void Serialize(engine::FieldIO& io) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void OnClick();
    void FoldInstant();
    void Unfold();
    void Fold();
    void KillTweens();

    // The unfolded anchored y of a listed button, when it was recorded at creation.
    const float* RecordedY(const engine::ui::RectTransform* rect) const;

private:
    // Every listed button's y towards its target, and the background from one height to the other.
    void Move(bool unfold);
    // Whether the listed buttons catch the pointer, through a canvas group of their own on each.
    void SetButtonsTappable(bool on);

    std::map<const engine::ui::RectTransform*, float> recordedY_;
    std::vector<engine::Handle<engine::ui::CanvasGroup>> tapGroups_;
};

}  // namespace game::ui
