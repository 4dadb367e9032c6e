#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "engine/ui/pointer_event.hpp"
#include "engine/ui/ui_signal.hpp"

namespace engine::ui {

// The kinds an event trigger entry can react to (numbered as the usual trigger list).
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    BeginDrag = 13,
    EndDrag = 14,
};

// Pointer-event trigger: a list of entries, each an event kind and the callbacks it calls with the
// event data. A trigger takes every pointer event kind (as such triggers do), so pointer events
// over it do not reach handlers above it. Entries may repeat a kind; every matching entry runs.
class EventTrigger : public Component, public PointerHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        Signal<const PointerEventData&> callback;
    };
    std::vector<Entry> triggers;

    unsigned HandledPointerEvents() const override { return kAllPointerEvents; }
    void OnPointerEnter(const PointerEventData& d) override { Fire(EventTriggerType::PointerEnter, d); }
    void OnPointerExit(const PointerEventData& d) override { Fire(EventTriggerType::PointerExit, d); }
    void OnPointerDown(const PointerEventData& d) override { Fire(EventTriggerType::PointerDown, d); }
    void OnPointerUp(const PointerEventData& d) override { Fire(EventTriggerType::PointerUp, d); }
    void OnPointerClick(const PointerEventData& d) override { Fire(EventTriggerType::PointerClick, d); }
    void OnBeginDrag(const PointerEventData& d) override { Fire(EventTriggerType::BeginDrag, d); }
    void OnDrag(const PointerEventData& d) override { Fire(EventTriggerType::Drag, d); }
    void OnEndDrag(const PointerEventData& d) override { Fire(EventTriggerType::EndDrag, d); }

    void Fire(EventTriggerType kind, const PointerEventData& d);
};

}  // namespace engine::ui
