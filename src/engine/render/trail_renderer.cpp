/*
 * Records where an object has been and draws that history as a triangle strip that changes width
 * and colour with age. OnLateFrame appends to the back of `points_` and Expire drops from the
 * front, so the deque stays ordered from oldest to newest; Draw walks it backwards and builds two
 * vertices per point.
 */
#include "engine/render/trail_renderer.hpp"

#include <algorithm>

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/engine.hpp"

namespace engine {

FISH_REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Serialize(FieldIO& io) {
    Renderer::Serialize(io);
    io("time", time);
    io("startWidth", startWidth);
    io("endWidth", endWidth);
    io("startColor", startColor);
    io("endColor", endColor);
    io("minVertexDistance", minVertexDistance);
    io("emitting", emitting);
}

void TrailRenderer::Expire(double now) {
    while (!points_.empty() && now - points_.front().time > time) points_.pop_front();
}

void TrailRenderer::OnLateFrame() {
    double now = engine().time.time;
    // Runs before the emitting test, so a trail that has stopped emitting still fades away.
    Expire(now);
    if (!emitting) return;
    Vector2 p = transform()->position();
    if (points_.empty() || Vector2::Distance(points_.back().position, p) >= minVertexDistance) {
        points_.push_back({p, now});
    }
}

void TrailRenderer::Draw(RenderContext& ctx) {
    if (time <= 0) return;
    // The ribbon runs from the object (newest) back to the oldest point.
    std::vector<Point> pts;
    pts.reserve(points_.size() + 1);
    // The live position heads the ribbon, since the newest stored point can lag behind the object
    // by up to `minVertexDistance`.
    if (emitting) pts.push_back({transform()->position(), ctx.time});
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
        if (ctx.time - it->time > time) break;
        // Coinciding points would make a segment with no direction to take a normal from.
        if (!pts.empty() && Vector2::Distance(pts.back().position, it->position) < 1e-5f) continue;
        pts.push_back(*it);
    }
    if (pts.size() < 2) return;
    std::vector<DrawVertex> verts;
    std::vector<int> idx;
    for (size_t i = 0; i < pts.size(); ++i) {
        // An end point stands in for its own missing neighbour, so its direction comes from one
        // segment, while inner points average two.
        Vector2 prev = pts[i > 0 ? i - 1 : i].position, next = pts[i + 1 < pts.size() ? i + 1 : i].position;
        Vector2 dir = ctx.worldToScreen.ApplyVector(next - prev).Normalized();
        Vector2 normal{-dir.y, dir.x};
        // Age as a fraction of `time`: with 0.5 s, a point 0.25 s old gets 0.5, and widths 0.2 to
        // 0 give 0.1 units there.
        float u = std::clamp(static_cast<float>(ctx.time - pts[i].time) / time, 0.f, 1.f);
        float width = (startWidth + (endWidth - startWidth) * u) * ctx.pixelsPerUnit;
        Color c = Color::Lerp(startColor, endColor, u);
        Vector2 s = ctx.worldToScreen.Apply(pts[i].position);
        verts.push_back({s + normal * (width * 0.5f), c});
        verts.push_back({s - normal * (width * 0.5f), c});
        if (i > 0) {
            int b = static_cast<int>(2 * i);
            // Joins this pair of vertices to the previous one: for i = 1, b is 2 and the triangles
            // are 0,1,2 and 1,3,2.
            idx.insert(idx.end(), {b - 2, b - 1, b, b - 1, b + 1, b});
        }
    }
    ctx.list.AddTriangles(std::move(verts), std::move(idx));
}

}  // namespace engine
