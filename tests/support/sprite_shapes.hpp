#pragma once

#include "engine/render/sprite.hpp"

// A circle shape of radius `r` around `c`, in sprite pixels.
inline engine::SpriteShape CircleShape(engine::Vector2 c, float r) {
    engine::SpriteShape s;
    s.type = engine::SpriteShape::Type::Circle;
    s.center = c;
    s.radii = {r, r};
    return s;
}
