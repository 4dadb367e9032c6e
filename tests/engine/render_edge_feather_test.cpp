#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/affine2.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/edge_feather.hpp"
#include "engine/render/sprite.hpp"
#include "support/sprite_shapes.hpp"

namespace {

using engine::Color;
using engine::DrawItem;
using engine::DrawVertex;
using engine::EdgeFeather;
using engine::SpriteShape;
using engine::Vector2;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

float TriangleArea(Vector2 a, Vector2 b, Vector2 c) {
    return std::fabs(Cross(b - a, c - a)) * 0.5f;
}

// Inside the triangle, `margin` pixels away from each of its edges.
bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c, float margin) {
    const float s = Cross(b - a, c - a) > 0 ? 1.f : -1.f;
    auto side = [&](Vector2 u, Vector2 v) {
        const Vector2 d = v - u;
        return s * Cross(d, p - u) / std::sqrt(d.x * d.x + d.y * d.y) > margin;
    };
    return side(a, b) && side(b, c) && side(c, a);
}

// Inside one of the triangles, `margin` pixels clear of its edges (below 0: that near outside).
bool InsideAny(const std::vector<DrawVertex>& v, const std::vector<int>& idx, Vector2 p, float margin) {
    for (size_t i = 0; i + 2 < idx.size(); i += 3)
        if (InsideTriangle(p, v[idx[i]].position, v[idx[i + 1]].position, v[idx[i + 2]].position, margin))
            return true;
    return false;
}

// Covered area, each triangle weighted by the mean alpha of its corners over the shape's alpha:
// the band fades linearly, so this is what a pixel grid would see.
float CoveredArea(const std::vector<DrawVertex>& v, const std::vector<int>& idx, float alpha) {
    float sum = 0;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const DrawVertex &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
        sum += TriangleArea(a.position, b.position, c.position) * (a.color.a + b.color.a + c.color.a) /
               (3 * alpha);
    }
    return sum;
}

struct ShapeCase {
    std::string name;
    SpriteShape shape;
    int outlineEdges;  // -1: not known in advance
};

SpriteShape RoundRect(Vector2 min, Vector2 max, float radius) {
    SpriteShape s;
    s.type = SpriteShape::Type::RoundRect;
    s.min = min;
    s.max = max;
    s.cornerRadius = radius;
    return s;
}

SpriteShape Polygon(std::vector<Vector2> points) {
    SpriteShape s;
    s.type = SpriteShape::Type::Polygon;
    s.points = std::move(points);
    return s;
}

// The shapes as the draw list tessellates them (fans around a centre, ear-clipped polygons with
// concave corners), seen at two pixels per sprite pixel.
TEST(EdgeFeather, OutlinesOfTessellatedShapesGetABandThatKeepsTheirArea) {
    const std::vector<ShapeCase> cases = {
        {"square", RoundRect({10, 10}, {60, 60}, 0), 4},
        {"circle", CircleShape({50, 50}, 40), -1},
        {"rounded button", RoundRect({5, 20}, {95, 60}, 15), -1},
        {"tail (concave)", Polygon({{10, 10}, {90, 50}, {10, 90}, {40, 50}}), 4},
        {"L (concave, many ears)", Polygon({{10, 10}, {90, 10}, {90, 30}, {30, 30}, {30, 90}, {10, 90}}), 6},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Sprite sprite;
        sprite.size = {100, 100};
        SpriteShape shape = c.shape;
        shape.color = {0.2f, 0.6f, 1.f, 0.8f};
        sprite.shapes.push_back(shape);
        engine::DrawList list;
        const DrawItem& item = list.AddSprite(sprite, engine::Affine2::Scale({2, 2}), {1, 1, 1, 1});
        ASSERT_FALSE(item.indices.empty());

        EdgeFeather feather;
        std::vector<DrawVertex> v;
        std::vector<int> idx;
        feather.Apply(item.vertices, item.indices, v, idx);

        // The input's triangles, and two for each outline edge.
        const size_t bandTriangles = (idx.size() - item.indices.size()) / 3;
        ASSERT_EQ(bandTriangles % 2, 0u);
        if (c.outlineEdges > 0) {
            EXPECT_EQ(bandTriangles, static_cast<size_t>(2 * c.outlineEdges));
        }
        EXPECT_GT(bandTriangles, 0u);

        // Inner side of the band (full alpha) inside the shape, outer side (clear) outside it.
        for (size_t i = item.vertices.size(); i < v.size(); ++i) {
            const bool clear = v[i].color.a == 0;
            // Inner corners may sit on an edge between two of the shape's triangles; outer ones
            // keep clear of every triangle.
            EXPECT_EQ(InsideAny(item.vertices, item.indices, v[i].position, clear ? -0.05f : -0.01f), !clear)
                << "band corner " << i << " at " << v[i].position.x << ", " << v[i].position.y;
        }
        float before = 0;
        for (size_t i = 0; i + 2 < item.indices.size(); i += 3)
            before += TriangleArea(item.vertices[item.indices[i]].position,
                                   item.vertices[item.indices[i + 1]].position,
                                   item.vertices[item.indices[i + 2]].position);
        EXPECT_NEAR(CoveredArea(v, idx, 0.8f), before, before * 0.01f);
    }
}

TEST(EdgeFeather, SquareCornersMitreHalfAPixelInAndOut) {
    const Color c{1, 0, 0, 1};
    std::vector<DrawVertex> in = {{{0, 0}, c}, {{10, 0}, c}, {{10, 10}, c}, {{0, 10}, c}};
    std::vector<int> idx = {0, 1, 2, 0, 2, 3};
    EdgeFeather feather;
    std::vector<DrawVertex> v;
    std::vector<int> out;
    feather.Apply(in, idx, v, out);
    ASSERT_EQ(out.size(), 6u + 4 * 6);
    EXPECT_FLOAT_EQ(v[0].position.x, 0.5f);
    EXPECT_FLOAT_EQ(v[0].position.y, 0.5f);
    EXPECT_FLOAT_EQ(v[2].position.x, 9.5f);
    EXPECT_FLOAT_EQ(v[2].position.y, 9.5f);
    for (size_t i = 4; i < v.size(); ++i) {
        const float reach = v[i].color.a == 0 ? 0.5f : -0.5f;  // beyond the square, or inside it
        const Vector2 p = v[i].position;
        const float dx = p.x < 5 ? -p.x : p.x - 10, dy = p.y < 5 ? -p.y : p.y - 10;
        EXPECT_FLOAT_EQ(dx, reach);
        EXPECT_FLOAT_EQ(dy, reach);
    }
}

// A sprite's shapes are drawn in order: the body covers the band of the tail drawn before it.
TEST(EdgeFeather, EachShapesBandIsDrawnBeforeTheNextShape) {
    engine::Sprite sprite;
    sprite.size = {100, 100};
    SpriteShape tail = Polygon({{2, 6}, {18, 20}, {2, 34}}), body = CircleShape({30, 20}, 15);
    tail.color = {0.6f, 0.3f, 0.1f, 1};
    body.color = {1, 0.5f, 0.1f, 1};
    sprite.shapes = {tail, body};
    engine::DrawList list;
    const DrawItem& item = list.AddSprite(sprite, engine::Affine2::Scale({3, 3}), {1, 1, 1, 1});
    EdgeFeather feather;
    std::vector<DrawVertex> v;
    std::vector<int> idx;
    feather.Apply(item.vertices, item.indices, v, idx);
    size_t lastTail = 0, firstBody = idx.size();
    for (size_t i = 0; i < idx.size(); i += 3) {
        const bool isTail = v[idx[i]].color.g < 0.4f;
        if (isTail) lastTail = i;
        if (!isTail && firstBody == idx.size()) firstBody = i;
    }
    EXPECT_LT(lastTail, firstBody);
    EXPECT_GT(idx.size(), item.indices.size());
}

// Which edges count as outline: shared ones only when both ends match in place and colour.
TEST(EdgeFeather, EdgesSharedInPlaceAndColourAreInside) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    struct Case {
        const char* name;
        Color right;       // colour of the second triangle
        Vector2 nudge;     // moves the second triangle's copy of the shared edge
        size_t bandEdges;  // outline edges found
    };
    const Case cases[] = {
        {"one colour: the diagonal is inside", red, {0, 0}, 4},
        {"two colours: each triangle has its own outline", blue, {0, 0}, 6},
        {"the same place to 1/1000 pixel", red, {0.001f, -0.001f}, 4},
        {"apart by half a pixel", red, {0.5f, 0}, 6},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Vector2 origin{0, 0}, far{10, 10};
        std::vector<DrawVertex> in = {{{0, 0}, red},
                                      {{10, 0}, red},
                                      {far, red},
                                      {origin + k.nudge, k.right},
                                      {far + k.nudge, k.right},
                                      {{0, 10}, k.right}};
        std::vector<int> idx = {0, 1, 2, 3, 4, 5};
        EdgeFeather feather;
        std::vector<DrawVertex> v;
        std::vector<int> out;
        feather.Apply(in, idx, v, out);
        EXPECT_EQ((out.size() - idx.size()) / 6, k.bandEdges);
    }
}

// Colour gradients along a ribbon (a trail fading out) keep their shared edges inside; bad
// indices and triangles of no area are not outlined, and nothing is read out of range.
TEST(EdgeFeather, RibbonsAndBadTrianglesAreHandled) {
    std::vector<DrawVertex> ribbon;
    std::vector<int> idx;
    for (int i = 0; i <= 4; ++i) {
        const Color c{1, 1, 1, 1 - 0.2f * static_cast<float>(i)};
        ribbon.push_back({{10.f * static_cast<float>(i), 0}, c});
        ribbon.push_back({{10.f * static_cast<float>(i), 4}, c});
    }
    for (int i = 0; i < 4; ++i)
        idx.insert(idx.end(), {2 * i, 2 * i + 1, 2 * i + 2, 2 * i + 1, 2 * i + 3, 2 * i + 2});
    const size_t good = idx.size();
    idx.insert(idx.end(), {0, 2, 4});   // no area: three points on a line
    idx.insert(idx.end(), {0, 1, 99});  // an index past the end
    idx.insert(idx.end(), {-1, 1, 2});
    EdgeFeather feather;
    std::vector<DrawVertex> v;
    std::vector<int> out;
    feather.Apply(ribbon, idx, v, out);
    // The ribbon's outline: four edges along each side and one at each end; the flat triangle is
    // drawn as it was, the two with bad indices are dropped.
    EXPECT_EQ(out.size(), good + 3 + 10 * 6);
    for (int i : out) EXPECT_LT(static_cast<size_t>(i), v.size());
    // The band fades each corner's own colour.
    for (size_t i = ribbon.size(); i < v.size(); ++i) EXPECT_TRUE(v[i].color.a == 0 || v[i].color.a > 0.19f);
}

}  // namespace
