#include "engine/render/renderer.hpp"

#include <cmath>

#include "engine/assets/field_io.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

void Renderer::Serialize(FieldIO& io) {
    io("sortingOrder", sortingOrder);
}

Affine2 WorldMatrix(const Transform& t) {
    Vector3 e = t.localEulerAngles();
    Vector3 s = t.localScale();
    // Rotation order z, then x, then y: seen from the front, x and y turns only shorten (or
    // mirror) the axis after the z turn.
    Affine2 fold = Affine2::Scale({std::cos(e.y * kDeg2Rad), std::cos(e.x * kDeg2Rad)});
    Affine2 local =
        Affine2::Translate(t.localPosition()) * fold * Affine2::Rotate(e.z) * Affine2::Scale({s.x, s.y});
    Transform* p = t.parent();
    return p ? WorldMatrix(*p) * local : local;
}

}  // namespace engine
