/*
 * Converts between world units and screen pixels for an orthographic view centred on the camera's
 * position. Every conversion takes its scale from pixelsPerUnit, which depends on the screen
 * height alone, so a wider screen shows more world rather than a larger one.
 */
#include "engine/render/camera.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/engine.hpp"
#include "engine/render/render_service.hpp"

namespace engine {

FISH_REGISTER_COMPONENT(Camera);

void Camera::Serialize(FieldIO& io) {
    io("orthographicSize", orthographicSize);
    io("backgroundColor", backgroundColor);
}

void Camera::OnActivate() {
    if (auto* r = engine().Get<RenderService>()) r->ForgetMainCamera();
}

Camera* Camera::main(Engine& e) {
    auto* r = e.Get<RenderService>();
    return r ? r->MainCamera() : nullptr;
}

int Camera::pixelWidth() const {
    return engine().platform.device.screenWidth;
}

int Camera::pixelHeight() const {
    return engine().platform.device.screenHeight;
}

float Camera::pixelsPerUnit() const {
    // A zero or negative size would divide by zero; such a camera sees nothing sensible, so it
    // is drawn as if at the smallest usable size.
    float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    // The size is half the visible height: size 5 on a screen 1000 pixels high gives 100 pixels
    // per unit.
    return static_cast<float>(pixelHeight()) / (2 * size);
}

Vector2 Camera::viewSize() const {
    float k = pixelsPerUnit();
    return {static_cast<float>(pixelWidth()) / k, static_cast<float>(pixelHeight()) / k};
}

Affine2 Camera::WorldToScreenMatrix() const {
    Vector3 c = transform()->position();
    float k = pixelsPerUnit();
    // Applied from right to left: the camera moves to the origin, units become pixels, then the
    // origin moves to the middle of the screen. In another order the camera's offset would not be
    // scaled.
    return Affine2::Translate({pixelWidth() * 0.5f, pixelHeight() * 0.5f}) * Affine2::Scale({k, k}) *
           Affine2::Translate({-c.x, -c.y});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 c = transform()->position();
    Vector2 p = WorldToScreenMatrix().Apply(world);
    return {p.x, p.y, world.z - c.z};
}

// Inverse of WorldToScreenPoint, written out by hand; a change to the matrix has to be made here
// too.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector3 c = transform()->position();
    float k = pixelsPerUnit();
    return {c.x + (screen.x - pixelWidth() * 0.5f) / k, c.y + (screen.y - pixelHeight() * 0.5f) / k,
            c.z + screen.z};
}

}  // namespace engine
