/*
 * Turns sprites into coloured screen-space triangles and keeps them, together with texts, in a
 * list of draw items. AddSprite culls against the visible area, outlines each shape in sprite
 * pixels, splits the outline into triangles, cuts these to the fill region and only then maps them
 * to the screen. Stamp, Clip and SetSpace work on all items from a given index to the end, so a
 * caller notes the list's size before drawing and passes it afterwards.
 */
#include "engine/render/draw_list.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.hpp"

namespace engine {

namespace {

using Poly = std::vector<Vector2>;

// Positive when `b` lies counter-clockwise of `a` with y pointing up; the triangulation relies on
// this sign.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

Color Mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Segments for a curve of `pixels` screen radius: smooth when large, cheap when small.
int Segments(float pixels, float sweepDegrees) {
    // A radius of 50 pixels gives 30 + 10 = 40 segments for a full circle, and so 10 for a
    // quarter. The clamp bounds both tiny and huge curves.
    int full = std::clamp(static_cast<int>(pixels * 0.6f) + 10, 12, 72);
    return std::max(2, static_cast<int>(std::ceil(full * sweepDegrees / 360.f)));
}

Poly EllipsePoly(Vector2 c, Vector2 r, float rotation, float screenScale) {
    int n = Segments(std::max(r.x, r.y) * screenScale, 360);
    Poly p;
    p.reserve(static_cast<size_t>(n));
    // Stops one step short of the full turn, since CentreFan joins the last point to the first.
    for (int i = 0; i < n; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        p.push_back(c + Rotate({std::cos(a) * r.x, std::sin(a) * r.y}, rotation));
    }
    return p;
}

Poly RoundRectPoly(const SpriteShape& s, float screenScale) {
    float r = s.cornerRadius;
    if (r <= 0) return {s.min, {s.max.x, s.min.y}, s.max, {s.min.x, s.max.y}};
    int n = Segments(r * screenScale, 90);
    // Arc centres counter-clockwise from the bottom right, matching the start angles -90, 0, 90
    // and 180 below. Both orders have to change together or the outline crosses itself.
    const Vector2 centers[4] = {{s.max.x - r, s.min.y + r},
                                {s.max.x - r, s.max.y - r},
                                {s.min.x + r, s.max.y - r},
                                {s.min.x + r, s.min.y + r}};
    Poly p;
    for (int k = 0; k < 4; ++k) {
        float start = -90.f + 90.f * static_cast<float>(k);
        // Each arc includes both of its ends; the straight sides come from joining one arc's end
        // to the next one's start.
        for (int i = 0; i <= n; ++i) {
            float a = (start + 90.f * static_cast<float>(i) / static_cast<float>(n)) * kDeg2Rad;
            p.push_back(centers[k] + Vector2{std::cos(a) * r, std::sin(a) * r});
        }
    }
    return p;
}

// Ear clipping for simple polygons (atlas polygons may be concave, e.g. a fish tail).
void Triangulate(const Poly& poly, std::vector<Vector2>& tris) {
    size_t n = poly.size();
    if (n < 3) return;
    // The sum is twice the signed area, negative for a clockwise outline. The indices are then
    // taken in reverse, so that a positive cross product below means a convex corner whichever way
    // the polygon was given.
    double area = 0;
    for (size_t i = 0; i < n; ++i) area += Cross(poly[i], poly[(i + 1) % n]);
    std::vector<size_t> idx(n);
    for (size_t i = 0; i < n; ++i) idx[i] = area >= 0 ? i : n - 1 - i;
    auto inside = [](Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
        // Points on an edge count as inside, so a corner that merely touches the candidate
        // triangle also blocks it.
        return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
    };
    size_t guard = 0;
    while (idx.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            size_t ip = idx[(i + idx.size() - 1) % idx.size()], ic = idx[i], in = idx[(i + 1) % idx.size()];
            Vector2 a = poly[ip], b = poly[ic], c = poly[in];
            if (Cross(b - a, c - b) <= 0) continue;  // reflex or flat corner
            bool blocked = false;
            for (size_t k : idx) {
                if (k == ip || k == ic || k == in) continue;
                if (inside(poly[k], a, b, c)) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            // The corner can be cut off: it is convex and no other remaining corner lies in its
            // triangle. Removing it leaves a smaller polygon for the next pass.
            tris.insert(tris.end(), {a, b, c});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not simple: draw what is left as a fan rather than nothing
    }
    // Also emits the final triangle of a normal run, which ends with three corners: a square gives
    // one ear above and one triangle here.
    for (size_t i = 1; i + 1 < idx.size(); ++i)
        tris.insert(tris.end(), {poly[idx[0]], poly[idx[i]], poly[idx[i + 1]]});
}

void Fan(const Poly& poly, std::vector<Vector2>& tris) {
    // Correct for convex outlines only, which a triangle cut by half-planes stays. Fewer than
    // three points add nothing.
    for (size_t i = 1; i + 1 < poly.size(); ++i) tris.insert(tris.end(), {poly[0], poly[i], poly[i + 1]});
}

// A convex outline as triangles around a centre point: no long thin slivers, whose shared edges
// can leave specks of background in a rasterised picture.
void CentreFan(const Poly& poly, Vector2 centre, std::vector<Vector2>& tris) {
    for (size_t i = 0; i < poly.size(); ++i)
        tris.insert(tris.end(), {centre, poly[i], poly[(i + 1) % poly.size()]});
}

// Keeps the part of `in` where dot(n, p) >= d.
Poly ClipHalfPlane(const Poly& in, Vector2 n, float d) {
    Poly out;
    for (size_t i = 0; i < in.size(); ++i) {
        Vector2 a = in[i], b = in[(i + 1) % in.size()];
        float da = Vector2::Dot(n, a) - d, db = Vector2::Dot(n, b) - d;
        if (da >= 0) out.push_back(a);
        // The edge crosses the line, so the crossing point is added. With da = 3 and db = -1 it
        // lies 3/4 of the way from `a` to `b`. The signs differ here, so the divisor cannot be
        // zero.
        if ((da >= 0) != (db >= 0)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}

struct HalfPlane {
    Vector2 n;
    float d;
};

// The fill region as convex pieces, each an intersection of half-planes, in sprite pixels.
std::vector<std::vector<HalfPlane>> FillRegions(const SpriteFill& f, Vector2 size) {
    float t = std::clamp(f.amount, 0.f, 1.f);
    if (size.x <= 0 || size.y <= 0) return {};
    switch (f.method) {
        case FillMethod::Horizontal:
            // For a width of 100 and an amount of 0.25, origin 1 keeps x >= 75. The other case
            // negates both sides to keep x <= 25.
            if (f.origin == 1) return {{{{1, 0}, size.x * (1 - t)}}};
            return {{{{-1, 0}, -size.x * t}}};
        case FillMethod::Vertical:
            if (f.origin == 1) return {{{{0, 1}, size.y * (1 - t)}}};
            return {{{{0, -1}, -size.y * t}}};
        case FillMethod::Radial90:
        case FillMethod::Radial180:
        case FillMethod::Radial360: {
            // Centre and the lower end of the swept range, in the unit square.
            static const Vector2 corner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            // Radial180 turns around the middle of a side and Radial90 around a corner. `low`
            // holds, for the same origin, the angle at which the range facing into the sprite
            // begins.
            static const Vector2 edge[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static const float low[4] = {0, -90, 180, 90};
            int o = std::clamp(f.origin, 0, 3);
            Vector2 c;
            float range, start;
            if (f.method == FillMethod::Radial360) {
                c = {0.5f, 0.5f};
                range = 360;
                start = -90.f + 90.f * static_cast<float>(o);
            } else {
                bool quarter = f.method == FillMethod::Radial90;
                c = quarter ? corner[o] : edge[o];
                range = quarter ? 90.f : 180.f;
                // A clockwise sweep starts at the upper end and runs down: Radial90 at origin 0
                // with amount 0.5 covers 90 to 45 degrees.
                start = low[o] + (f.clockwise ? range : 0.f);
            }
            float sweep = range * t * (f.clockwise ? -1.f : 1.f);
            std::vector<std::vector<HalfPlane>> pieces;
            // Two half-planes can only bound a wedge of up to 180 degrees, so the sweep is split
            // into pieces of at most 90. An amount of 0.75 of a full turn is 270 degrees and gives
            // three.
            int parts = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / 90.f)));
            // A half-plane n.u >= d of the unit square is (n / size).p >= d in sprite pixels.
            auto toPixels = [&](Vector2 n) { return Vector2{n.x / size.x, n.y / size.y}; };
            for (int i = 0; i < parts; ++i) {
                float a0 = start + sweep * static_cast<float>(i) / static_cast<float>(parts);
                float a1 = start + sweep * static_cast<float>(i + 1) / static_cast<float>(parts);
                // A negative sweep yields the angles in falling order, but the normals below need
                // the lower one first.
                if (a1 < a0) std::swap(a0, a1);
                Vector2 d0{std::cos(a0 * kDeg2Rad), std::sin(a0 * kDeg2Rad)};
                Vector2 d1{std::cos(a1 * kDeg2Rad), std::sin(a1 * kDeg2Rad)};
                // Left of d0 and right of d1, around the centre.
                Vector2 n0{-d0.y, d0.x}, n1{d1.y, -d1.x};
                // Angles are measured in the unit square, so on an oblong sprite 45 degrees from a
                // corner still points at the opposite corner.
                pieces.push_back({{toPixels(n0), Vector2::Dot(n0, c)}, {toPixels(n1), Vector2::Dot(n1, c)}});
            }
            return pieces;
        }
        case FillMethod::None:
            break;
    }
    return {};
}

// The screen box of the sprite's shapes.
void ShapesScreenBox(const Sprite& sprite, const Affine2& toScreen, Vector2& lo, Vector2& hi) {
    Vector2 a{1e30f, 1e30f}, b{-1e30f, -1e30f};
    auto grow = [&](Vector2 p) {
        a = {std::min(a.x, p.x), std::min(a.y, p.y)};
        b = {std::max(b.x, p.x), std::max(b.y, p.y)};
    };
    for (const SpriteShape& s : sprite.shapes) {
        switch (s.type) {
            case SpriteShape::Type::Circle:
            case SpriteShape::Type::Ellipse: {
                // The larger radius is used both ways, so the box holds at any rotation of the
                // ellipse.
                const float r = std::max(std::fabs(s.radii.x), std::fabs(s.radii.y));
                grow(s.center - Vector2{r, r});
                grow(s.center + Vector2{r, r});
                break;
            }
            case SpriteShape::Type::RoundRect:
                grow(s.min);
                grow(s.max);
                break;
            case SpriteShape::Type::Polygon:
                for (Vector2 p : s.points) grow(p);
                break;
        }
    }
    lo = {1e30f, 1e30f};
    hi = {-1e30f, -1e30f};
    // Nothing was grown, so the box stays inverted and the culling test treats the sprite as out
    // of view.
    if (a.x > b.x) return;
    // A rotating map can make any of the four corners the outermost one.
    for (Vector2 c : {a, b, Vector2{a.x, b.y}, Vector2{b.x, a.y}}) {
        const Vector2 p = toScreen.Apply(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
}

}  // namespace

void DrawList::SetVisibleArea(Vector2 min, Vector2 max) {
    // Affects sprites added from now on; texts and raw triangles are not tested.
    culling_ = true;
    visibleMin_ = min;
    visibleMax_ = max;
}

std::string TextDraw::PlainText() const {
    std::string s;
    for (auto& r : runs) s += r.text;
    return s;
}

DrawItem& DrawList::AddTriangles(std::vector<DrawVertex> vertices, std::vector<int> indices) {
    DrawItem& item = items_.emplace_back();
    item.kind = DrawItem::Kind::Triangles;
    item.vertices = std::move(vertices);
    item.indices = std::move(indices);
    return item;
}

DrawItem& DrawList::AddText(TextDraw text) {
    DrawItem& item = items_.emplace_back();
    item.kind = DrawItem::Kind::Text;
    item.text = std::move(text);
    return item;
}

DrawItem& DrawList::AddSprite(const Sprite& sprite, const Affine2& toScreen, Color tint,
                              const SpriteFill& fill) {
    // The item is added before any early return, so a culled, empty or unfilled sprite still
    // leaves an item without vertices.
    DrawItem& item = items_.emplace_back();
    item.kind = DrawItem::Kind::Triangles;
    item.sprite = sprite.path;
    // A fill of 1 or more shows the whole sprite, so clipping is skipped.
    bool filling = fill.method != FillMethod::None && fill.amount < 1;
    if (filling && fill.amount <= 0) return item;
    if (culling_) {
        constexpr float kMargin = 2;  // pixels: a soft outline reaches past the shape
        Vector2 lo, hi;
        ShapesScreenBox(sprite, toScreen, lo, hi);
        if (hi.x < visibleMin_.x - kMargin || hi.y < visibleMin_.y - kMargin ||
            lo.x > visibleMax_.x + kMargin || lo.y > visibleMax_.y + kMargin)
            return item;
    }
    // The root of the area scale is a mean of both axes: scales 2 and 8 give 4. A mirroring map
    // has a negative determinant, hence the fabs. It only sets how finely curves are divided.
    float screenScale = std::sqrt(std::fabs(toScreen.Determinant()));
    auto regions = filling ? FillRegions(fill, sprite.size) : std::vector<std::vector<HalfPlane>>{};
    std::vector<Vector2> tris;
    for (const SpriteShape& s : sprite.shapes) {
        Color c = Mul(s.color, tint);
        if (c.a <= 0) continue;
        tris.clear();
        switch (s.type) {
            case SpriteShape::Type::Circle:
            case SpriteShape::Type::Ellipse:
                CentreFan(EllipsePoly(s.center, s.radii, s.rotation, screenScale), s.center, tris);
                break;
            case SpriteShape::Type::RoundRect:
                CentreFan(RoundRectPoly(s, screenScale), (s.min + s.max) * 0.5f, tris);
                break;
            case SpriteShape::Type::Polygon:
                Triangulate(s.points, tris);
                break;
        }
        if (filling) {
            std::vector<Vector2> kept;
            for (size_t i = 0; i + 2 < tris.size(); i += 3) {
                // Every triangle is cut afresh for each convex piece of the region, and the parts
                // are collected together. Two planes leave at most five corners, which Fan splits
                // again.
                for (auto& planes : regions) {
                    Poly p{tris[i], tris[i + 1], tris[i + 2]};
                    for (auto& h : planes) p = ClipHalfPlane(p, h.n, h.d);
                    Fan(p, kept);
                }
            }
            tris.swap(kept);
        }
        for (Vector2 v : tris) {
            // Triangles share no vertices, so each index is simply the position of the vertex
            // about to be added.
            item.indices.push_back(static_cast<int>(item.vertices.size()));
            item.vertices.push_back({toScreen.Apply(v), c});
        }
    }
    return item;
}

void DrawList::Stamp(size_t first, DrawSpace space, int sortingOrder, const std::string& source) {
    for (size_t i = first; i < items_.size(); ++i) {
        items_[i].space = space;
        items_[i].sortingOrder = sortingOrder;
        items_[i].source = source;
    }
}

void DrawList::Clip(size_t first, Vector2 min, Vector2 max) {
    for (size_t i = first; i < items_.size(); ++i) {
        DrawItem& it = items_[i];
        Vector2 lo = min, hi = max;
        // Clipping again can only narrow an item: 0 to 100 followed by 50 to 200 leaves 50 to 100.
        // Rectangles that do not meet leave a minimum beyond the maximum.
        if (it.clipped) {
            lo = {std::max(it.clipMin.x, lo.x), std::max(it.clipMin.y, lo.y)};
            hi = {std::min(it.clipMax.x, hi.x), std::min(it.clipMax.y, hi.y)};
        }
        it.clipped = true;
        it.clipMin = lo;
        it.clipMax = hi;
    }
}

void DrawList::SetSpace(size_t first, DrawSpace space) {
    // Unlike Stamp, this keeps the sorting order and source already set.
    for (size_t i = first; i < items_.size(); ++i) items_[i].space = space;
}

}  // namespace engine
