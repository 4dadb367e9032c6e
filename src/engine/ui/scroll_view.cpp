/*
 * Moves a content rectangle inside a view by dragging, by inertia or by a normalized position, and
 * reports the movement. GetBounds measures both rectangles in the view's local space, and the
 * position functions and ClampContent build on it. A drag places the content from where it
 * started, while OnLateFrame estimates velocity from the movement between frames, applies the
 * glide after release and calls the listeners.
 */
#include "engine/ui/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/horizontal_layout_group.hpp"

namespace engine::ui {

FISH_REGISTER_COMPONENT(ScrollView);

namespace {
constexpr float kFitEpsilon = 0.001f;  // canvas units of room below which content fits its view
float& Axis(Vector2& v, int i) {
    return i == 0 ? v.x : v.y;
}
}  // namespace

void ScrollView::Serialize(FieldIO& io) {
    io("content", content);
    io("viewport", viewport);
    io("horizontal", horizontal);
    io("vertical", vertical);
    io("inertia", inertia);
    io("decelerationRate", decelerationRate);
}

RectTransform* ScrollView::viewRect() const {
    // Without a viewport, the rectangle on this object is the view.
    if (RectTransform* v = viewport.Get()) return v;
    return gameObject()->GetComponent<RectTransform>();
}

ScrollView::Bounds ScrollView::GetBounds() const {
    Bounds b{};
    RectTransform* view = viewRect();
    RectTransform* c = content.Get();
    if (!view || !c) return b;
    // Child changes since the last late frame would otherwise leave the content's width out of
    // date.
    if (auto* layout = c->gameObject()->GetComponent<HorizontalLayoutGroup>()) layout->Rebuild();
    Rect vr = view->rect();
    b.viewMin = vr.min();
    b.viewSize = vr.size();
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Vector2 lo = view->WorldToLocal(corners[0]), hi = lo;
    // Taking the extremes of all four corners also covers content rotated against the view.
    for (auto& w : corners) {
        Vector2 p = view->WorldToLocal(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    b.contentMin = lo;
    b.contentSize = hi - lo;
    return b;
}

Vector2 ScrollView::normalizedPosition() const {
    Bounds b = GetBounds();
    Vector2 out{};
    for (int i = 0; i < 2; ++i) {
        float room = Axis(b.contentSize, i) - Axis(b.viewSize, i);
        // An axis whose content fits reports 0, which also avoids dividing by zero or a negative
        // room.
        if (room <= kFitEpsilon) continue;
        // 0 shows the left or bottom end, 1 the right or top: content 300 wide starting at -50 in
        // a view 200 wide starting at 0 gives 50 / 100 = 0.5.
        Axis(out, i) = (Axis(b.viewMin, i) - Axis(b.contentMin, i)) / room;
    }
    return out;
}

void ScrollView::SetNormalizedPosition(Vector2 p) {
    RectTransform* view = viewRect();
    RectTransform* c = content.Get();
    if (!view || !c) return;
    Bounds b = GetBounds();
    Vector2 delta{};
    for (int i = 0; i < 2; ++i) {
        float room = Axis(b.contentSize, i) - Axis(b.viewSize, i);
        if (room <= kFitEpsilon) continue;
        // The reverse of normalizedPosition: 0.5 with a room of 100 and a view starting at 0 puts
        // the content's edge at -50.
        float newMin = Axis(b.viewMin, i) - Axis(p, i) * room;
        Axis(delta, i) = newMin - Axis(b.contentMin, i);
    }
    // Subtracting the two transformed points turns the view-local offset into a world offset, free
    // of the view's own position.
    Vector3 w0 = view->transform()->TransformPoint({0, 0, 0});
    Vector3 w1 = view->transform()->TransformPoint({delta.x, delta.y, 0});
    Transform* ct = c->transform();
    ct->SetPosition(ct->position() + (w1 - w0));
}

void ScrollView::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, normalizedPosition().y});
}
void ScrollView::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({normalizedPosition().x, y});
}

void ScrollView::ClampContent(bool& hitX, bool& hitY) {
    hitX = hitY = false;
    Bounds b = GetBounds();
    Vector2 n = normalizedPosition();
    Vector2 target = n;
    bool hit[2] = {false, false};
    for (int i = 0; i < 2; ++i) {
        float room = Axis(b.contentSize, i) - Axis(b.viewSize, i);
        if (room <= kFitEpsilon) continue;
        float v = Axis(n, i);
        if (v < 0 || v > 1) {
            Axis(target, i) = std::clamp(v, 0.f, 1.f);
            hit[i] = true;
        }
    }
    // An axis within range gets its own value back, so only the one past its end moves: 1.2
    // becomes 1.
    if (hit[0] || hit[1]) SetNormalizedPosition(target);
    hitX = hit[0];
    hitY = hit[1];
}

void ScrollView::OnBeginDrag(const PointerEventData& d) {
    RectTransform* view = viewRect();
    RectTransform* c = content.Get();
    if (!view || !c || !IsActiveAndEnabled()) return;
    dragging_ = true;
    // Taking hold of the content stops a running glide.
    velocity_ = {};
    // Measured from the press, so the content stays under the finger across the drag threshold.
    pointerStart_ = view->WorldToLocal(Vector3(Canvas::ScreenToWorld(d.pressPosition)));
    contentStart_ = view->WorldToLocal(c->transform()->position());
}

void ScrollView::OnDrag(const PointerEventData& d) {
    RectTransform* view = viewRect();
    RectTransform* c = content.Get();
    // The flag is unset when the drag's begin was refused or a deactivation ended it.
    if (!dragging_ || !view || !c) return;
    // The whole distance from the start, not a sum of steps: after the content stops at an end, it
    // follows again only once the pointer has come back that far.
    Vector2 delta = view->WorldToLocal(Vector3(d.worldPosition)) - pointerStart_;
    Vector2 cur = view->WorldToLocal(c->transform()->position());
    Vector2 target = contentStart_ + delta;
    if (!horizontal) target.x = cur.x;
    if (!vertical) target.y = cur.y;
    Transform* ct = c->transform();
    Vector3 w = view->transform()->TransformPoint({target.x, target.y, 0});
    ct->SetPosition({w.x, w.y, ct->position().z});
    bool hx, hy;
    ClampContent(hx, hy);
}

void ScrollView::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
}

void ScrollView::OnDeactivate() {
    dragging_ = false;
    // The next late frame then takes the position afresh, so a move made while inactive counts
    // neither as speed nor as a change.
    hasPrev_ = false;
}

void ScrollView::OnLateFrame() {
    RectTransform* view = viewRect();
    RectTransform* c = content.Get();
    if (!view || !c) return;
    Engine* e = &engine();
    float dt = e->time.unscaledDeltaTime;
    Vector2 pos = view->WorldToLocal(c->transform()->position());
    if (!hasPrev_) {
        prevPosition_ = pos;
        hasPrev_ = true;
    }
    if (dt > 0) {
        if (dragging_) {
            Vector2 now = (pos - prevPosition_) / dt;
            // Smooths the velocity: a frame of 0.02 s moves it a fifth of the way to the latest
            // speed, and one of 0.1 s or longer takes that speed whole.
            float k = std::min(1.f, dt * 10);
            velocity_ = velocity_ + (now - velocity_) * k;
        } else if (inertia && (velocity_.x != 0 || velocity_.y != 0)) {
            for (int i = 0; i < 2; ++i) {
                float& v = Axis(velocity_, i);
                // The rate is the share of velocity left after one second, independent of frame
                // rate: 0.25 over half a second leaves 0.5.
                v *= std::pow(decelerationRate, dt);
                // Decay alone would never reach zero, so below 1 unit per second the glide ends.
                if (std::fabs(v) < 1) v = 0;
            }
            if (!horizontal) velocity_.x = 0;
            if (!vertical) velocity_.y = 0;
            Vector2 target = pos + velocity_ * dt;
            Transform* ct = c->transform();
            Vector3 w = view->transform()->TransformPoint({target.x, target.y, 0});
            ct->SetPosition({w.x, w.y, ct->position().z});
            bool hx, hy;
            ClampContent(hx, hy);
            // Stops the glide at an end of the content, while the other axis may go on.
            if (hx) velocity_.x = 0;
            if (hy) velocity_.y = 0;
            // Read again because clamping may have moved the content from the target.
            pos = view->WorldToLocal(ct->position());
        } else if (!inertia) {
            velocity_ = {};
        }
    }
    // Compares positions rather than tracking causes, so drags, glides and positions set from code
    // are all reported, at most once per late frame.
    if (pos != prevPosition_) onValueChanged.Invoke(normalizedPosition());
    prevPosition_ = pos;
}

}  // namespace engine::ui
