#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/core/events_fwd.hpp"

namespace engine::ui {
class Text;
}

namespace game::ui {

// The match clock: minutes and seconds left, rounded up to whole seconds.
class TimeProxy : public engine::Component {
public:
    engine::Handle<engine::ui::Text> timeText;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;
    // Payload: [seconds left].
    void OnBattleTimeChange(const core::events::BattleTimeChang& args);

    // "mm:ss" (minutes below the hour) of the seconds left rounded up; nothing below 00:00.
    static std::string ClockText(float secondsLeft);

private:
    void StopListening();
    bool listening_ = false;
};

}  // namespace game::ui
