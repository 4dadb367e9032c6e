#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/arena/battle_time_mgr.hpp"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game::ui {

// The remaining-time tip of the match window. It writes the notice and hides itself a second
// after its last update; the pop-in and shrink tweens come with the rest of the battle widgets.
class TipTimeProxy : public engine::Component {
public:
    static constexpr float HideDelay = 1.0f;

    engine::Handle<engine::ui::Image> background;
    engine::Handle<engine::ui::Text> tipText;
    float timer = 0;
    bool isShown = false;
    float lastNumber = 0;

    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;

    void SetTip(arena::TipType kind, float seconds);
};

}  // namespace game::ui
