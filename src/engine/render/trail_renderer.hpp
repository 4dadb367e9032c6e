#pragma once

#include <deque>

#include "engine/render/renderer.hpp"

namespace engine {

// A ribbon behind a moving object: it keeps the world positions the object passed through for
// `time` seconds and draws them from `startColor`/`startWidth` at the object to
// `endColor`/`endWidth` at the oldest point.
class TrailRenderer : public Renderer {
public:
    float time = 0.5f;  // seconds of game time a point stays
    float startWidth = 0.2f;
    float endWidth = 0;
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.05f;  // world units the object moves before a new point
    bool emitting = true;

    struct Point {
        Vector2 position;
        double time;
    };
    const std::deque<Point>& points() const { return points_; }
    // Forgets the history (a pooled object that jumps must not draw a streak across the arena).
    void Clear() { points_.clear(); }

    void Serialize(FieldIO& io) override;
    void OnActivate() override { Clear(); }
    void OnLateFrame() override;
    void Draw(RenderContext& ctx) override;

private:
    void Expire(double now);
    std::deque<Point> points_;
};

}  // namespace engine
