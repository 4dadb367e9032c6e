#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine::ui {
class Text;
}

namespace game::ui {

// The kill banner of the match window: the streak title and the "You killed" line. It writes its
// texts and colours and hides itself a second after its last showing; the scale-in and the
// banner's own animation come with the rest of the battle widgets.
class KillInfoProxy : public engine::Component {
public:
    static constexpr float HideDelay = 1.0f;

    engine::Handle<engine::ui::Text> titleText;
    engine::Handle<engine::ui::Text> outlineText;
    engine::Handle<engine::ui::Text> nameText;
    std::vector<engine::Color> colorList;
    float timer = 0;

    // Called by the window when it is created.
    void Init();
    void InitColors();
    void SetKillInfo(const std::string& victim, const std::string& titleKey, int streakIndex);

    void OnActivate() override { timer = 0; }
    void OnFrame() override;
};

}  // namespace game::ui
