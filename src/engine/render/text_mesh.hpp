#pragma once

#include <string>

#include "engine/render/renderer.hpp"

namespace engine {

// A text drawn in world space at its object (the name tags over the fish). `size` is the line
// height in world units, scaled by the object; colour tags in the text are honoured.
class TextMesh : public Renderer {
public:
    std::string text;
    Color color = Color::white();
    float size = 0.4f;
    TextAlign alignment = TextAlign::Center;

    void Serialize(FieldIO& io) override;
    void Draw(RenderContext& ctx) override;
};

}  // namespace engine
