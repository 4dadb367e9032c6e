#pragma once

#include "engine/math/vector.hpp"
#include "engine/tween/tween.hpp"

namespace engine::ui {
class RectTransform;
class ScrollView;
}  // namespace engine::ui

namespace game::core {

// The general helpers that act on UI rectangles and scroll views.
class GameUtilUi {
public:
    static constexpr float kScrollTime = 0.35f;  // seconds of game time of a scroll to a rectangle

    // World position of a rectangle's centre.
    static engine::Vector3 GetWorldCenter(engine::ui::RectTransform* rect);
    // A world point in the rectangle's local space.
    static engine::Vector3 WorldToLocal(engine::ui::RectTransform* rect, engine::Vector3 world);
    // Scrolls so that the item's centre comes onto the viewport's centre (clamped to the ends);
    // an axis on which the content fits the viewport stays where it is.
    static engine::Tween ScrollToItem(engine::ui::RectTransform* item, engine::ui::ScrollView* scrollView,
                                      engine::ui::RectTransform* viewport,
                                      engine::ui::RectTransform* content);
};

}  // namespace game::core
