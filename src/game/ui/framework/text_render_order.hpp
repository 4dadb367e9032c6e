#pragma once

#include "engine/scene/component.hpp"

namespace game::ui {

// Sets the drawing order of the mesh-rendered text on its object (scene data may call it).
class TextRenderOrder : public engine::Component {
public:
    int OrderLayer = 0;

    void Serialize(engine::FieldIO& io) override;
    // False (and a log line) when the object has no renderer with a drawing order.
    bool SetOrderLayer();
};

}  // namespace game::ui
