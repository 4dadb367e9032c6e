#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace game::ui {

// The vibration switch: its icon shows the stored switch, a click flips it.
class VibrateProxy : public engine::Component {
public:
    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::ui::Image> icon;
    std::string onSprite = "vibrateOn";
    std::string offSprite = "vibrateOff";

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void Refresh();
    void OnClick();

private:
    void ShowState(bool on);
};

}  // namespace game::ui
