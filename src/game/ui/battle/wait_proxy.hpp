#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/core/events_fwd.hpp"

namespace engine::ui {
class Text;
}

namespace game::ui {

// The countdown of the wait before play: the whole seconds left, while the wait panel shows, each
// new number popping in.
class WaitProxy : public engine::Component {
public:
    static constexpr float kPopTime = 0.15f;  // seconds

    engine::Handle<engine::ui::Text> numberText;
    int lastNumber = 0;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;
    // Payload: [seconds left].
    void OnWaitTimeChange(const core::events::WaitTimeChange& args);
    void PopNumber();

private:
    void StopListening();
    bool listening_ = false;
};

}  // namespace game::ui
