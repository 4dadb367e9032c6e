#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"

namespace game::platform {

// The sound on/off button: its icon shows the sound switch, and a click flips the switch. Placed
// on a button object that also has an image.
class SoundProxy : public engine::Component {
public:
    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::ui::Image> icon;
    std::string onSprite = "soundOn";
    std::string offSprite = "soundOff";

    void OnCreate() override;
    // The icon is brought up to date each time the button shows, so a switch changed elsewhere
    // reads right.
    void OnActivate() override;
    void OnDeactivate() override;

    void Refresh();
    void OnClick();

private:
    void ShowIcon(bool on);
};

}  // namespace game::platform
