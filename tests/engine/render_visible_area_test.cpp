#include <gtest/gtest.h>

#include "engine/render/affine2.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/sprite.hpp"
#include "support/sprite_shapes.hpp"

namespace {

using engine::Affine2;
using engine::SpriteShape;
using engine::Vector2;

// A sprite of 20 x 20 pixels holding one shape; the visible area is a 100 x 100 screen.
engine::Sprite OneShape(SpriteShape shape) {
    engine::Sprite s;
    s.size = {20, 20};
    shape.color = {1, 1, 1, 1};
    s.shapes.push_back(shape);
    return s;
}

// Only sprites wholly off the visible area lose their triangles; a shape reaching past its
// sprite's rectangle, or a band's width from the edge, still counts as visible.
TEST(DrawListVisibleArea, OnlySpritesWhollyOffTheAreaAreLeftUnmade) {
    SpriteShape tail;
    tail.type = SpriteShape::Type::Polygon;
    tail.points = {{-30, 0}, {0, 10}, {-30, 20}};  // reaches 30 pixels left of the rectangle
    struct Case {
        const char* name;
        SpriteShape shape;
        Affine2 toScreen;
        bool made;
    };
    const Case cases[] = {
        {"inside", CircleShape({10, 10}, 10), Affine2::Translate({40, 40}), true},
        {"across the left edge", CircleShape({10, 10}, 10), Affine2::Translate({-15, 40}), true},
        {"just past the right edge, within the band", CircleShape({10, 10}, 10),
         Affine2::Translate({101, 40}), true},
        {"off to the right", CircleShape({10, 10}, 10), Affine2::Translate({110, 40}), false},
        {"off below", CircleShape({10, 10}, 10), Affine2::Translate({40, -30}), false},
        {"off above, scaled up", CircleShape({10, 10}, 10),
         Affine2::Translate({40, 103}) * Affine2::Scale({3, 3}), false},
        {"its tail pokes in from the right", tail, Affine2::Translate({120, 40}), true},
        {"turned half round, back on the screen", CircleShape({10, 10}, 10),
         Affine2::Translate({110, 40}) * Affine2::Scale({-1, 1}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::DrawList list;
        list.SetVisibleArea({0, 0}, {100, 100});
        const engine::Sprite sprite = OneShape(c.shape);
        EXPECT_EQ(!list.AddSprite(sprite, c.toScreen, {1, 1, 1, 1}).indices.empty(), c.made);
        // Without an area every sprite is made.
        list.ClearVisibleArea();
        EXPECT_FALSE(list.AddSprite(sprite, c.toScreen, {1, 1, 1, 1}).indices.empty());
    }
}

}  // namespace
