#include "engine/ui/rect_transform.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace engine::ui {

FISH_REGISTER_COMPONENT(RectTransform);

void RectTransform::Serialize(FieldIO& io) {
    io("anchorMin", anchorMin);
    io("anchorMax", anchorMax);
    io("pivot", pivot);
    io("sizeDelta", sizeDelta);
}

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

Vector2 RectTransform::AnchorReference() const {
    Vector2 ps = ParentSize();
    Vector2 pp = ParentPivot();
    Vector2 a{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
              anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return {(a.x - pp.x) * ps.x, (a.y - pp.y) * ps.y};
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 lp = transform()->localPosition();
    Vector2 ref = AnchorReference();
    return {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    Vector2 ref = AnchorReference();
    Vector3 lp = transform()->localPosition();
    transform()->SetLocalPosition({p.x + ref.x, p.y + ref.y, lp.z});
}

Vector2 RectTransform::size() const {
    Vector2 ps = ParentSize();
    return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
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
        sizeDelta.x = value - ps.x * (anchorMax.x - anchorMin.x);
    } else {
        sizeDelta.y = value - ps.y * (anchorMax.y - anchorMin.y);
    }
    SetAnchoredPosition(keep);
}

Rect RectTransform::rect() const {
    Vector2 s = size();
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
    return rect().Contains(WorldToLocal(Vector3(world)));
}

}  // namespace engine::ui
