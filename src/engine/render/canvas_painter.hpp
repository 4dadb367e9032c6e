#pragma once

#include <set>
#include <string>

#include "engine/render/affine2.hpp"
#include "engine/render/draw_list.hpp"

namespace engine {

class GameObject;
struct Sprite;
struct CanvasDrawContext;

namespace ui {
class Canvas;
class Image;
class Text;
}  // namespace ui

// Turns the UI canvases into draw items, in the order the hit test also uses: root canvases by
// sorting order, inside each a walk of the active objects (children over their parent, later
// siblings over earlier ones), on one object its components in order.
// - An image draws its sprite (or, without one, a plain rectangle) in its rectangle, tinted by its
//   colour with the alphas of the canvas groups above; a sliced image keeps its rounded corners at
//   their native size; a filled one shows only its fill amount.
// - A text draws its colour runs in its rectangle; a shadow or outline on the same object draws
//   copies in the effect colour behind it.
// - A renderer on the layer "UI" inside a canvas (an effect at a UI position) draws at its place in
//   the walk, in canvas space.
// - Everything inside a scroll view's viewport is clipped to the viewport.
// - The text of a focused input field shows a blinking caret after its end.
class CanvasPainter {
public:
    void Paint(CanvasDrawContext& ctx);

    // The nearest canvas on the object or above it; null outside every canvas.
    static ui::Canvas* OwningCanvas(const GameObject* go);
    // `sprite` stretched to `target` pixels the way a sliced image is: the border (the largest
    // corner radius) keeps its size, the middle stretches.
    static Sprite Sliced(const Sprite& sprite, Vector2 target);

private:
    struct Clip {
        bool on = false;
        Vector2 min, max;
    };
    void Walk(CanvasDrawContext& ctx, GameObject* go, Clip clip, int order);
    void PaintImage(CanvasDrawContext& ctx, ui::Image& image);
    void PaintText(CanvasDrawContext& ctx, ui::Text& text);

    std::set<std::string> reported_;         // missing sprites already logged
    std::set<const GameObject*> viewports_;  // of the scroll views, during a paint
    std::set<const ui::Text*> carets_;       // texts of focused input fields, during a paint
};

}  // namespace engine
