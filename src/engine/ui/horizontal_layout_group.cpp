/*
 * Measures the active children, resizes its own rectangle if asked, then writes the children's
 * local positions. This runs in every late frame and also when a scroll view measures its content.
 */
#include "engine/ui/horizontal_layout_group.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

FISH_REGISTER_COMPONENT(HorizontalLayoutGroup);

void HorizontalLayoutGroup::Serialize(FieldIO& io) {
    io("paddingLeft", paddingLeft);
    io("paddingRight", paddingRight);
    io("spacing", spacing);
    io("fitWidth", fitWidth);
}

void HorizontalLayoutGroup::Rebuild() {
    auto* self = gameObject()->GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> items;
    for (auto& ch : gameObject()->children()) {
        if (!ch->IsAlive() || !ch->activeSelf()) continue;
        if (auto* r = ch->GetComponent<RectTransform>()) items.push_back(r);
    }
    float total = paddingLeft + paddingRight;
    // Spacing goes between items only: widths 100 and 50 with paddings of 10 and spacing 5 total
    // 175.
    for (size_t i = 0; i < items.size(); ++i) total += items[i]->size().x + (i > 0 ? spacing : 0);
    // Must come before rect() is read, since the left edge depends on the new width.
    if (fitWidth) self->SetSizeWithCurrentAnchors(true, total);
    // Children are placed from the left edge of this rectangle, measured in its local space.
    Rect rc = self->rect();
    float x = rc.x + paddingLeft;
    float midY = rc.y + rc.height / 2;
    for (auto* r : items) {
        Vector2 s = r->size();
        Vector3 lp = r->transform()->localPosition();
        // A local position places the pivot.
        r->transform()->SetLocalPosition({x + r->pivot.x * s.x, midY + (r->pivot.y - 0.5f) * s.y, lp.z});
        x += s.x + spacing;
    }
}

}  // namespace engine::ui
