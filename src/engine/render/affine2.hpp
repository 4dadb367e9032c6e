#pragma once

#include <cmath>

#include "engine/math/vector.hpp"

namespace engine {

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty. Drawing composes these from the
// transform hierarchy down to each shape.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The linear part only (directions, sizes).
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }

    static constexpr Affine2 Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2 Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2 Rotate(float degrees) {
        float r = degrees * kDeg2Rad;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
};

}  // namespace engine
