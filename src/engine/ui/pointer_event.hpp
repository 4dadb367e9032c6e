#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/object.hpp"

namespace engine {
class GameObject;
}

namespace engine::ui {

// The kinds of pointer events the event system delivers.
enum class PointerEventKind { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag };

constexpr unsigned Bit(PointerEventKind k) {
    return 1u << static_cast<unsigned>(k);
}
constexpr unsigned kAllPointerEvents = 0xFFu;

// What a pointer handler is told. Positions are screen pixels (origin bottom left, y up);
// `worldPosition` is the same point in canvas world space.
struct PointerEventData {
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 worldPosition;
    bool dragging = false;
    Handle<GameObject> pointerEnter;  // the object under the pointer that took the enter
    Handle<GameObject> pointerPress;  // the object that took the press
    Handle<GameObject> pointerDrag;   // the object that takes the drag
};

// Components that react to the pointer derive from this as well. The event system sends an event
// kind to the first object, from the one hit upwards, that has a handler for that kind, and there
// to every handler of that kind on the object.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // Bits of the event kinds handled.
    virtual unsigned HandledPointerEvents() const = 0;
    // Whether the handler is told while its component is disabled (feedback that plays a sound
    // on every press, for example).
    virtual bool ReceivesWhenDisabled() const { return false; }
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace engine::ui
