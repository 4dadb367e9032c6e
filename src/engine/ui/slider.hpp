#pragma once

#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_signal.hpp"

namespace engine::ui {

// A value between a minimum and a maximum, shown by a fill rectangle (its right anchor follows the
// value) and a handle; pressing or dragging over the slider's rectangle sets the value.
class Slider : public Selectable {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Signal<float> onValueChanged;

    void Serialize(FieldIO& io) override;
    void OnCreate() override { UpdateVisuals(); }

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    unsigned HandledPointerEvents() const override {
        return Selectable::HandledPointerEvents() | Bit(PointerEventKind::Drag) |
               Bit(PointerEventKind::BeginDrag);
    }
    void OnPointerDown(const PointerEventData& d) override;
    void OnDrag(const PointerEventData& d) override;

private:
    float Clamp(float v) const;
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& d);
    float value_ = 0;
};

}  // namespace engine::ui
