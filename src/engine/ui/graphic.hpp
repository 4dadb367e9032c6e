#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"

namespace engine::ui {

class RectTransform;

// Something drawn on a canvas inside its object's rectangle: an image or a text. A graphic with
// `raycastTarget` catches the pointer over its rectangle (transparent ones too), which is how
// full-window buttons and backdrops work.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    void Serialize(FieldIO& io) override;

    RectTransform* rectTransform() const;
    // Colour alpha times the alphas of the canvas groups above.
    float EffectiveAlpha() const;
    // Whether a point in canvas world space hits this graphic.
    bool Raycast(Vector2 world) const;
};

}  // namespace engine::ui
