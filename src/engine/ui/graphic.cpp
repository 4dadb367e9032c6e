/*
 * Stores a graphic's colour and raycast flag, and works out its final opacity and pointer hits
 * from its object's rectangle and canvas groups.
 */
#include "engine/ui/graphic.hpp"

#include "engine/assets/field_io.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

void Graphic::Serialize(FieldIO& io) {
    io("color", color);
    io("raycastTarget", raycastTarget);
}

RectTransform* Graphic::rectTransform() const {
    return gameObject()->GetComponent<RectTransform>();
}

float Graphic::EffectiveAlpha() const {
    return color.a * CanvasGroup::EffectiveAlpha(gameObject());
}

bool Graphic::Raycast(Vector2 world) const {
    RectTransform* r = rectTransform();
    // A graphic whose object has no rectangle is not hit.
    return r && r->ContainsWorldPoint(world);
}

}  // namespace engine::ui
