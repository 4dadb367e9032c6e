#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"

namespace engine::ui {

// A copy of the object's text drawn behind it, offset by the effect distance, in the effect colour.
class Shadow : public Component {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    void Serialize(FieldIO& io) override;
};

// Like a shadow, drawn at the four diagonal offsets so the text gets an outline.
class Outline : public Shadow {};

}  // namespace engine::ui
