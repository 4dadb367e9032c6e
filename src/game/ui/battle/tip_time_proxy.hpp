#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "game/arena/battle_time_mgr.hpp"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game::ui {

// The remaining-time tip of the match window: a notice of the seconds left at fixed moments, and a
// red count, popping at each new number, over the last seconds. It pops in at its first update and
// shrinks away a second after its last.
class TipTimeProxy : public engine::Component {
public:
    static constexpr float HideDelay = 1.0f;       // seconds after the last update
    static constexpr float TweenTime = 0.35f;      // seconds of the pop-in and the shrink
    static constexpr float kNumberPopTime = 0.2f;  // seconds of a new last-seconds number's pop

    engine::Handle<engine::ui::Image> background;
    engine::Handle<engine::ui::Text> tipText;
    float timer = 0;
    bool isShown = false;
    float lastNumber = 0;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    void SetTip(arena::TipType kind, float seconds);

private:
    void OnHidden();
    engine::Tween scaleTween_;
    // Set by SetTip just before the window activates the tip, so that activation keeps the number.
    bool keepNumber_ = false;
};

}  // namespace game::ui
