#pragma once

#include <string>

#include "engine/render/renderer.hpp"
#include "engine/ui/sortable_renderer.hpp"

namespace engine {

// A text drawn in world space at its object (the name tags over the fish). `size` is the line
// height in world units, scaled by the object; colour tags in the text are honoured. Its drawing
// order can be set from scene data (a text-order component) like any sortable renderer.
class TextMesh : public Renderer, public ui::SortableRenderer {
public:
    std::string text;
    Color color = Color::white();
    float size = 0.4f;
    TextAlign alignment = TextAlign::Center;

    void Serialize(FieldIO& io) override;
    void Draw(RenderContext& ctx) override;

    int sortingOrder() const override { return Renderer::sortingOrder; }
    void SetSortingOrder(int order) override { Renderer::sortingOrder = order; }
};

}  // namespace engine
