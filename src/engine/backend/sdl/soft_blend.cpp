#include "engine/backend/sdl/soft_blend.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Point {
    float x, y;
};

float Edge(Point a, Point b, float px, float py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// Pixels on an edge belong to the triangle on its top or left side only, so two triangles that
// share the edge never both blend them.
bool TopLeft(Point a, Point b) {
    return (a.y == b.y && b.x < a.x) || b.y < a.y;
}

// dst * (255 - a) + src * a, over 255, rounded; all in 0..255.
inline uint32_t Mix(uint32_t dst, uint32_t srcTimesA, uint32_t keep) {
    const uint32_t v = dst * keep + srcTimesA + 128;
    return (v + (v >> 8)) >> 8;
}

inline uint32_t BlendPixel(uint32_t dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    const uint32_t keep = 255 - a;
    return (dst & 0xFF000000u) | Mix((dst >> 16) & 0xFF, r * a, keep) << 16 |
           Mix((dst >> 8) & 0xFF, g * a, keep) << 8 | Mix(dst & 0xFF, b * a, keep);
}

inline uint32_t Channel(float v) {
    return static_cast<uint32_t>(std::clamp(v, 0.f, 255.f) + 0.5f);
}

struct EdgeFn {
    Point a, b;
    bool topLeft;
    float stepX;  // change along a row, one pixel to the right
    bool Inside(float w) const { return w > 0 || (w == 0 && topLeft); }
};

// The pixels of row `y` inside all three edges: [lo, hi). Bounds are solved from each edge's
// linear value and then checked against the exact rule at the ends.
void RowSpan(const EdgeFn e[3], int y, int x0, int x1, int& lo, int& hi) {
    const float py = static_cast<float>(y) + 0.5f;
    lo = x0;
    hi = x1;
    for (int k = 0; k < 3 && lo < hi; ++k) {
        const float w0 = Edge(e[k].a, e[k].b, static_cast<float>(x0) + 0.5f, py);
        if (e[k].stepX == 0) {
            if (!e[k].Inside(w0)) hi = lo;
            continue;
        }
        const float cross = static_cast<float>(x0) - w0 / e[k].stepX;  // where the edge's value is 0
        if (e[k].stepX > 0) {
            int from = std::max(lo, static_cast<int>(std::floor(cross)) - 1);
            while (from < hi && !e[k].Inside(w0 + e[k].stepX * static_cast<float>(from - x0))) ++from;
            lo = from;
        } else {
            int to = std::min(hi, static_cast<int>(std::ceil(cross)) + 2);
            while (to > lo && !e[k].Inside(w0 + e[k].stepX * static_cast<float>(to - 1 - x0))) --to;
            hi = to;
        }
    }
}

void BlendOne(const BlendTarget& t, Point p[3], const SDL_Color c[3]) {
    float area = Edge(p[0], p[1], p[2].x, p[2].y);
    if (std::fabs(area) < 1e-6f) return;
    int o1 = 1, o2 = 2;  // the same turn for every triangle, so inside is where every edge is >= 0
    if (area < 0) {
        std::swap(o1, o2);
        area = -area;
    }
    const Point a = p[0], b = p[o1], d = p[o2];
    const SDL_Color ca = c[0], cb = c[o1], cd = c[o2];
    const int x0 = std::max(t.clipX0, static_cast<int>(std::floor(std::min({a.x, b.x, d.x}))));
    const int x1 = std::min(t.clipX1, static_cast<int>(std::ceil(std::max({a.x, b.x, d.x}))) + 1);
    const int y0 = std::max(t.clipY0, static_cast<int>(std::floor(std::min({a.y, b.y, d.y}))));
    const int y1 = std::min(t.clipY1, static_cast<int>(std::ceil(std::max({a.y, b.y, d.y}))) + 1);
    if (x0 >= x1 || y0 >= y1) return;
    // Edge k faces vertex k: its value over the area is that vertex's weight.
    EdgeFn e[3] = {{b, d, false, 0}, {d, a, false, 0}, {a, b, false, 0}};
    for (EdgeFn& f : e) {
        f.topLeft = TopLeft(f.a, f.b);
        f.stepX = -(f.b.y - f.a.y);
    }
    const bool uniform = ca.r == cb.r && ca.g == cb.g && ca.b == cb.b && ca.a == cb.a && ca.r == cd.r &&
                         ca.g == cd.g && ca.b == cd.b && ca.a == cd.a;
    const float inv = 1.f / area;
    // Each channel is linear across the triangle: its value at a pixel and its step to the right.
    const float ch[4][3] = {{float(ca.r), float(cb.r), float(cd.r)},
                            {float(ca.g), float(cb.g), float(cd.g)},
                            {float(ca.b), float(cb.b), float(cd.b)},
                            {float(ca.a), float(cb.a), float(cd.a)}};
    float step[4];
    for (int k = 0; k < 4; ++k)
        step[k] = (ch[k][0] * e[0].stepX + ch[k][1] * e[1].stepX + ch[k][2] * e[2].stepX) * inv;
    for (int y = y0; y < y1; ++y) {
        int lo = 0, hi = 0;
        RowSpan(e, y, x0, x1, lo, hi);
        if (lo >= hi) continue;
        uint32_t* px = t.pixels + static_cast<ptrdiff_t>(y) * t.pitch;
        if (uniform) {
            if (ca.a == 0) continue;
            for (int x = lo; x < hi; ++x) px[x] = BlendPixel(px[x], ca.r, ca.g, ca.b, ca.a);
            continue;
        }
        const float cx = static_cast<float>(lo) + 0.5f, cy = static_cast<float>(y) + 0.5f;
        const float w[3] = {Edge(e[0].a, e[0].b, cx, cy) * inv, Edge(e[1].a, e[1].b, cx, cy) * inv,
                            Edge(e[2].a, e[2].b, cx, cy) * inv};
        float v[4];
        for (int k = 0; k < 4; ++k) v[k] = ch[k][0] * w[0] + ch[k][1] * w[1] + ch[k][2] * w[2];
        for (int x = lo; x < hi; ++x) {
            const uint32_t alpha = Channel(v[3]);
            if (alpha > 0) px[x] = BlendPixel(px[x], Channel(v[0]), Channel(v[1]), Channel(v[2]), alpha);
            for (int k = 0; k < 4; ++k) v[k] += step[k];
        }
    }
}

}  // namespace

void BlendTriangles(const BlendTarget& target, const SDL_Vertex* vertices, const int* indices, int indexCount,
                    float offsetX, float offsetY) {
    for (int t = 0; t + 2 < indexCount; t += 3) {
        Point p[3];
        SDL_Color c[3];
        for (int k = 0; k < 3; ++k) {
            const SDL_Vertex& v = vertices[indices[t + k]];
            p[k] = {v.position.x + offsetX, v.position.y + offsetY};
            c[k] = v.color;
        }
        BlendOne(target, p, c);
    }
}

}  // namespace engine
