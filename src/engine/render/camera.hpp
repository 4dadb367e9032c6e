#pragma once

#include "engine/math/vector.hpp"
#include "engine/render/affine2.hpp"
#include "engine/scene/component.hpp"

namespace engine {

// The orthographic arena camera. It projects by its world position and half-height only: the
// transform's scale (tweened with the size) scales the camera's children, not the view.
class Camera : public Component {
public:
    float orthographicSize = 5;  // half the visible height, world units
    Color backgroundColor{0.07f, 0.29f, 0.47f, 1};

    void Serialize(FieldIO& io) override;
    void OnActivate() override;

    // The first active camera of `e` tagged "MainCamera", else its first active camera; null when
    // none.
    static Camera* main(Engine& e);

    int pixelWidth() const;
    int pixelHeight() const;
    // Screen pixels per world unit.
    float pixelsPerUnit() const;
    // Pixels, origin bottom left, y up; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // World units visible across the screen.
    Vector2 viewSize() const;
    Affine2 WorldToScreenMatrix() const;
};

}  // namespace engine
