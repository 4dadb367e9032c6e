/*
 * Turns a world-space text into a screen-space draw entry: the object's matrix is combined with
 * the view's, and centre, line height and rotation are read off the result.
 */
#include "engine/render/text_mesh.hpp"

#include <cmath>

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/render/rich_text.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

FISH_REGISTER_COMPONENT(TextMesh);

void TextMesh::Serialize(FieldIO& io) {
    Renderer::Serialize(io);
    io("text", text);
    io("color", color);
    io("size", size);
    io("alignment", alignment);
}

void TextMesh::Draw(RenderContext& ctx) {
    if (text.empty() || color.a <= 0) return;
    Affine2 m = ctx.worldToScreen * WorldMatrix(*transform());
    // Line height follows the object's vertical scale as seen on screen.
    float scaleY = std::sqrt(m.c * m.c + m.d * m.d);
    TextDraw t;
    t.runs = ParseRichText(text, color);
    t.center = m.Apply({0, 0});
    t.pixelSize = size * scaleY;
    t.rotation = std::atan2(m.b, m.a) * kRad2Deg;
    t.align = alignment;
    // Lines under half a pixel high are dropped: size 0.4 at one pixel per unit gives 0.4, so
    // nothing is queued.
    if (t.pixelSize < 0.5f) return;
    ctx.list.AddText(std::move(t));
}

}  // namespace engine
