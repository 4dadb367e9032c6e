#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"

namespace engine {
class Animation;
namespace ui {
class Text;
}
}  // namespace engine

namespace game::ui {

// The kill banner of the match window: the streak title, coloured by the length of the streak,
// and the "You killed" line. A hidden banner scales in, then plays its animation; a shown one
// replays it. It hides itself a second after the animation last started; hiding it, by itself or
// with its window, stops a running scale-in.
class KillInfoProxy : public engine::Component {
public:
    static constexpr float HideDelay = 1.0f;  // seconds of game time

    engine::Handle<engine::ui::Text> titleText;
    engine::Handle<engine::ui::Text> outlineText;
    engine::Handle<engine::ui::Text> nameText;
    engine::Handle<engine::Animation> anim;
    std::vector<engine::Color> colorList;
    float scaleInTime = 0.2f;  // seconds
    float timer = 0;           // seconds since the animation last started
    engine::Tween scaleTween;

    // Called by the window when it is created.
    void Init();
    void InitColors();
    void SetKillInfo(const std::string& victim, const std::string& titleKey, int streakIndex);
    void PlayAnim();

    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    void OnScaleInDone();
    void SetTitlesActive(bool on);
};

}  // namespace game::ui
