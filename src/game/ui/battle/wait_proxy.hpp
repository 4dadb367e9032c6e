#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/core/event_args.hpp"

namespace engine::ui {
class Text;
}

namespace game::ui {

// The countdown of the wait before play: the whole seconds left, while the wait panel shows. The
// number's pop-in comes with the rest of the battle widgets.
class WaitProxy : public engine::Component {
public:
    engine::Handle<engine::ui::Text> numberText;
    int lastNumber = 0;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;
    // Payload: [seconds left].
    void OnWaitTimeChange(const core::EventArgs& args);

private:
    void StopListening();
    bool listening_ = false;
};

}  // namespace game::ui
