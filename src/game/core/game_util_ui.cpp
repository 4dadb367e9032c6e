/*
 * Converts between UI rectangles and world space and uses that to scroll an item to the middle of
 * its viewport. ScrollToItem takes both centres from GetWorldCenter, turns their distance into a
 * change of the normalized position and returns the tween that performs it.
 */
#include "game/core/game_util_ui.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"

namespace game::core {

engine::Vector3 GameUtilUi::GetWorldCenter(engine::ui::RectTransform* rect) {
    if (!rect) return {};
    engine::Vector2 s = rect->size();
    // The local position is that of the pivot. For a 100 by 40 rectangle with pivot (0, 0) the
    // centre lies (50, 20) further on, in the parent's space.
    engine::Vector3 local = rect->transform()->localPosition() +
                            engine::Vector3{(0.5f - rect->pivot.x) * s.x, (0.5f - rect->pivot.y) * s.y, 0};
    engine::Transform* parent = rect->transform()->parent();
    return parent ? parent->TransformPoint(local) : local;
}

engine::Vector3 GameUtilUi::WorldToLocal(engine::ui::RectTransform* rect, engine::Vector3 world) {
    return rect ? rect->transform()->InverseTransformPoint(world) : world;
}

engine::Tween GameUtilUi::ScrollToItem(engine::ui::RectTransform* item, engine::ui::ScrollView* scrollView,
                                       engine::ui::RectTransform* viewport,
                                       engine::ui::RectTransform* content) {
    // A missing part gives an empty tween.
    if (!item || !scrollView || !viewport || !content) return {};
    // Reading the position first also lays the content out, so the centres below are current.
    engine::Vector2 target = scrollView->normalizedPosition();
    engine::Transform* own = scrollView->transform();
    // Both centres go into the scroll view's space so that their difference can be set against the
    // sizes below.
    engine::Vector3 a = own->InverseTransformPoint(GetWorldCenter(item));
    engine::Vector3 b = own->InverseTransformPoint(GetWorldCenter(viewport));
    engine::Vector3 d = b - a;
    engine::Vector2 cs = content->size(), vs = viewport->size();
    // Where the content fits the viewport there is nothing to scroll (and no room to divide by).
    if (cs.x - vs.x > 0) target.x = std::clamp(target.x - d.x / (cs.x - vs.x), 0.f, 1.f);
    // Content 1000 high in a viewport of 400 leaves 600 to scroll; a d.y of 150 lowers the
    // position by 0.25.
    if (cs.y - vs.y > 0) target.y = std::clamp(target.y - d.y / (cs.y - vs.y), 0.f, 1.f);
    return engine::Tweens(scrollView->engine())
        .NormalizedPos(scrollView, target, kScrollTime)
        .SetEase(engine::Ease::InOutCirc);
}

}  // namespace game::core
