/*
 * Turns pointer positions and values set from code into one clamped value and moves the fill and
 * handle anchors to match. A press or drag goes through SetFromPointer and SetNormalizedValue to
 * SetValue, which stores the value, updates the visuals and then notifies. SetValueWithoutNotify
 * takes the same path without the event.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/scene/game_object.hpp"

namespace engine::ui {

FISH_REGISTER_COMPONENT(Slider);

void Slider::Serialize(FieldIO& io) {
    Selectable::Serialize(io);
    io("minValue", minValue);
    io("maxValue", maxValue);
    io("wholeNumbers", wholeNumbers);
    io("direction", direction);
    io("fillRect", fillRect);
    io("handleRect", handleRect);
    io("value", value_);
}

float Slider::Clamp(float v) const {
    // std::clamp needs its low bound first, so the ends are sorted in case minValue is above
    // maxValue. With whole numbers from 0 to 10, 12.4 gives 10 and 3.6 gives 4.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    float nv = Clamp(v);
    // A drag that stays on the same whole number fires no event, and a listener that sets the
    // current value again does not recurse.
    if (nv == value_) return;
    value_ = nv;
    UpdateVisuals();
    onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // Equal ends would divide by zero. A reversed range works: from 10 down to 0, a value of 8
    // gives (8 - 10) / (0 - 10) = 0.2.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.f, 1.f));
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = horizontal ? 0 : 1;
    auto set = [axis](Vector2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    // The fill and the handle keep their offsets from their anchors, so they move with them.
    if (RectTransform* f = fillRect.Get()) {
        const Vector2 keep = f->anchoredPosition();
        // At t = 0.3 a reversed fill spans the anchors 0.7 to 1 and a plain one 0 to 0.3.
        if (reversed) {
            set(f->anchorMin, 1 - t);
            set(f->anchorMax, 1);
        } else {
            set(f->anchorMin, 0);
            set(f->anchorMax, t);
        }
        f->SetAnchoredPosition(keep);
    }
    if (RectTransform* h = handleRect.Get()) {
        const Vector2 keep = h->anchoredPosition();
        float at = reversed ? 1 - t : t;
        set(h->anchorMin, at);
        set(h->anchorMax, at);
        h->SetAnchoredPosition(keep);
    }
}

void Slider::SetFromPointer(const PointerEventData& d) {
    if (!IsInteractable()) return;
    auto* r = gameObject()->GetComponent<RectTransform>();
    if (!r) return;
    Vector2 local = r->WorldToLocal(Vector3(d.worldPosition));
    Rect rc = r->rect();
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    float span = horizontal ? rc.width : rc.height;
    if (span <= 0) return;
    float t = horizontal ? (local.x - rc.x) / span : (local.y - rc.y) / span;
    // t was measured from the rectangle's low edge, so a press a quarter of the way along a
    // RightToLeft slider becomes 1 - 0.25 = 0.75.
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& d) {
    Selectable::OnPointerDown(d);
    SetFromPointer(d);
}

void Slider::OnDrag(const PointerEventData& d) {
    SetFromPointer(d);
}

}  // namespace engine::ui
