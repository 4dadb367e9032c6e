#pragma once

#include <vector>

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Engine;
}

namespace engine::ui {

class Graphic;

// A screen canvas. Every canvas is 750 units wide (portrait reference 750 x 1334) and scales with
// the screen width; its height follows the screen's aspect. Canvases have a world space of their
// own, apart from the arena camera: the canvas centre is world (0, 0) and 100 canvas units make one
// world unit, so a canvas keeps its object at the world origin with a world scale of 0.01.
//
// Drawing order (the renderer and the hit test share it): root canvases by `sortingOrder`, ties in
// creation order; inside a canvas, a pre-order walk of the active objects in sibling order (later
// siblings over earlier ones, children over their parent); on one object, graphics in component
// order. Hit testing walks the same list from the top down.
class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 750;     // canvas units
    static constexpr float kReferenceHeight = 1334;   // canvas units, of the portrait reference
    static constexpr float kUnitsPerWorldUnit = 100;  // canvas units per canvas world unit

    int sortingOrder = 0;

    void Serialize(FieldIO& io) override;
    void OnCreate() override;
    // Puts the canvas object back at the world origin with its world scale, and lays out its
    // rectangles again when its size changed.
    void Sync();
    // Lays out this canvas's rectangles again when the canvas size changed since the last time.
    void UpdateLayout();

    // Canvas size in canvas units for the current engine's screen.
    static Vector2 Size();
    static Vector2 Size(int screenWidth, int screenHeight);
    // Screen pixels per canvas unit.
    static float PixelsPerUnit();
    // Screen pixels (origin bottom left, y up) to canvas world space and back.
    static Vector2 ScreenToWorld(Vector2 screen);
    static Vector2 WorldToScreen(Vector3 world);

    // Active, enabled root canvases (no canvas above them) in drawing order, their layout brought
    // up to date.
    static std::vector<Canvas*> RootCanvases(Engine& e);
    // Every active, enabled graphic of every canvas in drawing order, bottom first.
    static std::vector<Graphic*> DrawOrder(Engine& e);
    // This canvas's graphics in drawing order.
    void CollectGraphics(std::vector<Graphic*>& out) const;

private:
    bool laidOut_ = false;
    Vector2 laidOutSize_{};
};

}  // namespace engine::ui
