#pragma once

#include "engine/render/affine2.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Engine;
class Transform;

// What a renderer needs to add its items: the list, the space it is drawn in and the map from
// that space's world coordinates to screen pixels.
struct RenderContext {
    Engine& engine;
    DrawList& list;
    DrawSpace space;
    Affine2 worldToScreen;
    float pixelsPerUnit;  // screen pixels per world unit in this space
    double time;          // game time now
};

// Base of everything the renderer draws from the scene (sprites, trails, world texts, particles).
// Drawn in the arena camera's space unless the object is on the layer "UI", then in canvas space.
class Renderer : public Component {
public:
    int sortingOrder = 0;

    void Serialize(FieldIO& io) override;
    // Adds this renderer's items to ctx.list; the render service stamps space, order and source.
    virtual void Draw(RenderContext& ctx) = 0;
};

// The object's full 2D world matrix. Unlike Transform::TransformPoint it also folds rotations about
// x and y, which the game uses to mirror sprites (a half turn about x flips y).
Affine2 WorldMatrix(const Transform& t);

}  // namespace engine
