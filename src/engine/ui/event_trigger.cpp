#include "engine/ui/event_trigger.hpp"

#include "engine/assets/component_registry.hpp"

namespace engine::ui {

FISH_REGISTER_COMPONENT(EventTrigger);

void EventTrigger::Fire(EventTriggerType kind, const PointerEventData& d) {
    if (!IsActiveAndEnabled()) return;
    // Callbacks may change the entry list; walk a copy of the kinds' signals.
    std::vector<Signal<const PointerEventData&>> calls;
    for (auto& e : triggers) {
        if (e.eventID == kind) calls.push_back(e.callback);
    }
    for (auto& c : calls) c.Invoke(d);
}

}  // namespace engine::ui
