#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/pointer_event.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_signal.hpp"

namespace engine::ui {

// A scrolling view over a content rectangle larger than its viewport. The normalised position is
// 0 when the content's left (bottom) edge meets the viewport's and 1 at the other end; an axis
// where the content fits the viewport reads 0 and ignores writes. Dragging moves the content
// (clamped to its ends); on release it glides on with its velocity, which decays by
// `decelerationRate` per second. Velocity is in canvas units per second (real time).
class ScrollView : public Component, public PointerHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // empty: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of the coasting speed left after one second
    Signal<Vector2> onValueChanged;

    void Serialize(FieldIO& io) override;
    void OnLateFrame() override;
    void OnDeactivate() override;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    RectTransform* viewRect() const;

    unsigned HandledPointerEvents() const override {
        return Bit(PointerEventKind::BeginDrag) | Bit(PointerEventKind::Drag) |
               Bit(PointerEventKind::EndDrag);
    }
    void OnBeginDrag(const PointerEventData& d) override;
    void OnDrag(const PointerEventData& d) override;
    void OnEndDrag(const PointerEventData& d) override;

private:
    struct Bounds {
        Vector2 viewMin, viewSize, contentMin, contentSize;
    };
    Bounds GetBounds() const;
    // Keeps the content within its ends; true on an axis when it had to be pulled back.
    void ClampContent(bool& hitX, bool& hitY);

    Vector2 velocity_{};
    bool dragging_ = false;
    Vector2 pointerStart_{};
    Vector2 contentStart_{};
    Vector2 prevPosition_{};
    bool hasPrev_ = false;
};

}  // namespace engine::ui
