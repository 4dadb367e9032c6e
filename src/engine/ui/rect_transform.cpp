/*
 * Computes UI rectangles from anchors, pivot and parent size, and keeps local positions in step
 * when the parent size changes. Layout is the centre: it compares the parent size a position was
 * written for with the current one and shifts the position by the movement of the anchor point.
 * Reading or setting an anchored position runs it first, and sizing goes through both. Rectangles
 * with no canvas above go into a shared waiting list that LayoutWaiting retries.
 */
#include "engine/ui/rect_transform.hpp"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace engine::ui {

FISH_REGISTER_COMPONENT(RectTransform);

namespace {
// Rectangles that were made outside any canvas and wait to be put under one, with their engine.
std::vector<std::pair<Engine*, Handle<RectTransform>>>& Waiting() {
    // One list serves all engines, so each entry carries its engine.
    static std::vector<std::pair<Engine*, Handle<RectTransform>>> list;
    return list;
}
}  // namespace

void RectTransform::Serialize(FieldIO& io) {
    io("anchorMin", anchorMin);
    io("anchorMax", anchorMax);
    io("pivot", pivot);
    io("sizeDelta", sizeDelta);
    if (io.reading()) {
        fromTemplate_ = true;
        auto it = io.json().find("layoutParentSize");
        if (it == io.json().end() || it->is_null()) return;
        // Starts as NaN so that a value left unread fails the finite test below.
        Vector2 v{NAN, NAN};
        io("layoutParentSize", v);
        if (std::isfinite(v.x) && std::isfinite(v.y)) {
            layoutParentSize_ = v;
            // Makes Layout use this record instead of the reference canvas size.
            laidOut_ = true;
        } else {
            LogError("RectTransform layoutParentSize {0} is not two numbers; laid out as a template",
                     it->dump());
        }
    } else if (laidOut_) {
        io("layoutParentSize", layoutParentSize_);
    }
}

void RectTransform::OnCreate() {
    Layout();
}

// Climbs through rectangle parents to a canvas, then sizes each rectangle on the way back. A
// parent with neither component ends the climb with false, and `out` is then left unset.
bool RectTransform::PlacedParentSize(bool reference, Vector2& out) const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    if (!p) return false;
    bool canvas = p->GetComponent<Canvas>() != nullptr;
    if (auto* r = p->GetComponent<RectTransform>()) {
        Vector2 pps;
        if (!r->PlacedParentSize(reference, pps)) {
            if (!canvas) return false;
            // A canvas object with its own rectangle but nothing placed above it is sized against
            // its plain parent size, in both modes.
            pps = r->ParentSize();
        }
        out = r->SizeIn(pps);
        return true;
    }
    if (!canvas) return false;
    out = reference ? Vector2{Canvas::kReferenceWidth, Canvas::kReferenceHeight} : Canvas::Size();
    return true;
}

void RectTransform::Layout() {
    if (!gameObject()) return;
    Vector2 now;
    if (!PlacedParentSize(false, now)) {
        // Not under a canvas yet: its position waits for the parent it will be laid out in.
        if (!laidOut_ && !waiting_) {
            waiting_ = true;
            Waiting().emplace_back(&engine(), Handle<RectTransform>(this));
        }
        return;
    }
    // The default suits a rectangle made in code: `from` equals `now`, so its first layout records
    // the size without moving it.
    Vector2 from = now;
    if (laidOut_) {
        from = layoutParentSize_;
    } else if (fromTemplate_) {
        PlacedParentSize(true, from);
    }
    if (from != now) {
        // Move the pivot with the anchors' reference point: the anchored position stays.
        Vector2 pp = ParentPivot();
        Vector2 a{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                  anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
        Vector3 lp = transform()->localPosition();
        // With both anchors at 1, a parent pivot of 0.5 and a parent growing from 750 to 850 wide,
        // x moves by 0.5 * 100 = 50, so the distance to the right edge stays the same.
        lp.x += (a.x - pp.x) * (now.x - from.x);
        lp.y += (a.y - pp.y) * (now.y - from.y);
        transform()->SetLocalPosition(lp);
    }
    // With the new size recorded, a repeated call leaves the position alone.
    layoutParentSize_ = now;
    laidOut_ = true;
}

void RectTransform::LayoutTree(GameObject* root) {
    if (!root || !root->IsAlive()) return;
    for (auto& c : root->components()) {
        if (!c->IsAlive()) continue;
        if (auto* r = dynamic_cast<RectTransform*>(c.get())) r->Layout();
    }
    for (auto& ch : root->children()) LayoutTree(ch.get());
}

void RectTransform::LayoutWaiting(Engine& e) {
    auto& list = Waiting();
    if (list.empty()) return;
    // Layout never adds to the list while it is walked: waiting rectangles are marked.
    std::erase_if(list, [&e](std::pair<Engine*, Handle<RectTransform>>& w) {
        RectTransform* r = w.second.Get();
        // The rectangle is gone, so its entry goes too.
        if (!r) return true;
        if (w.first && w.first != &e) return false;
        r->Layout();
        // Still no canvas above: the entry stays and `waiting_` stays set, which keeps Layout from
        // adding it twice.
        if (!r->laidOut_) return false;
        r->waiting_ = false;
        return true;
    });
}

// Gives zero when the parent has neither a rectangle nor a canvas; the size is then sizeDelta
// alone.
Vector2 RectTransform::ParentSize() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    if (!p) return {};
    if (auto* r = p->GetComponent<RectTransform>()) return r->size();
    if (p->GetComponent<Canvas>()) return Canvas::Size();
    return {};
}

Vector2 RectTransform::ParentPivot() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    if (p) {
        if (auto* r = p->GetComponent<RectTransform>()) return r->pivot;
    }
    return {0.5f, 0.5f};
}

Vector2 RectTransform::ReferenceParentSize() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    auto* r = p ? p->GetComponent<RectTransform>() : nullptr;
    if (!r) return {Canvas::kReferenceWidth, Canvas::kReferenceHeight};
    // Unlike PlacedParentSize this needs no canvas: the first ancestor without a rectangle counts
    // as the reference canvas.
    return r->SizeIn(r->ReferenceParentSize());
}

Vector2 RectTransform::AnchorReference() const {
    // A template rectangle waiting for a canvas still holds its template position, written for
    // the reference canvas: an anchored position read or set now is measured there, so the first
    // layout moves it with its anchors like the rest.
    Vector2 ps = waiting_ && fromTemplate_ && !laidOut_ ? ReferenceParentSize() : ParentSize();
    Vector2 pp = ParentPivot();
    Vector2 a{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
              anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    // The anchor point as an offset from the parent's pivot: anchors at 0 in a parent 400 wide
    // with pivot 0.5 give x = -200.
    return {(a.x - pp.x) * ps.x, (a.y - pp.y) * ps.y};
}

// Although const, a read can move the transform, record the parent size or put the rectangle on
// the waiting list.
Vector2 RectTransform::anchoredPosition() const {
    // Brings the local position up to date with the parent's size first.
    const_cast<RectTransform*>(this)->Layout();
    Vector3 lp = transform()->localPosition();
    Vector2 ref = AnchorReference();
    return {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    // Has to precede the write: a later layout against an old parent size would shift the new
    // position as well.
    Layout();
    Vector2 ref = AnchorReference();
    Vector3 lp = transform()->localPosition();
    transform()->SetLocalPosition({p.x + ref.x, p.y + ref.y, lp.z});
}

Vector2 RectTransform::SizeIn(Vector2 parentSize) const {
    // Anchors 0 and 1 in a parent 400 wide with a sizeDelta of -20 give 380; equal anchors give
    // sizeDelta itself.
    return {parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Vector2 RectTransform::size() const {
    return SizeIn(ParentSize());
}

void RectTransform::SetSize(Vector2 s) {
    SetSizeWithCurrentAnchors(true, s.x);
    SetSizeWithCurrentAnchors(false, s.y);
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float value) {
    // Keep the pivot where it is while the size changes.
    Vector2 keep = anchoredPosition();
    Vector2 ps = ParentSize();
    if (horizontal) {
        // Solves SizeIn for the delta: a width of 300 across anchors 0 to 1 in a parent 400 wide
        // needs -100.
        sizeDelta.x = value - ps.x * (anchorMax.x - anchorMin.x);
    } else {
        sizeDelta.y = value - ps.y * (anchorMax.y - anchorMin.y);
    }
    SetAnchoredPosition(keep);
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    // The origin is the pivot, so a width of 100 with pivot 0.5 starts at x = -50.
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = rect();
    const Transform* t = transform();
    out[0] = t->TransformPoint({r.x, r.y, 0});
    out[1] = t->TransformPoint({r.x, r.y + r.height, 0});
    out[2] = t->TransformPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = t->TransformPoint({r.x + r.width, r.y, 0});
}

Vector3 RectTransform::WorldCenter() const {
    Rect r = rect();
    return transform()->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
}

Vector2 RectTransform::WorldToLocal(Vector3 world) const {
    Vector3 l = transform()->InverseTransformPoint(world);
    return {l.x, l.y};
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    // A rectangle scaled to nothing on an axis holds no point.
    Vector3 s = transform()->lossyScale();
    if (s.x == 0 || s.y == 0) return false;
    // Tested in local space, so the object's rotation and scale are taken into account; points on
    // the edge count as inside.
    return rect().Contains(WorldToLocal(Vector3(world)));
}

}  // namespace engine::ui
