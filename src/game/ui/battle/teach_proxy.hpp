#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine::ui {
class RectTransform;
}

namespace game::ui {

// The tutorial hint of the wait panel: a finger with a trail drawing a figure eight of two
// circles, to show how to steer. It moves a fixed step every frame.
class TeachProxy : public engine::Component {
public:
    static constexpr engine::Vector2 kStartCentre{-100, 0};

    engine::Handle<engine::ui::RectTransform> finger;
    float stepDegrees = 3;  // degrees per frame
    float radius = 100;     // canvas units, both circles
    engine::Vector2 centre = kStartCentre;
    int direction = -1;  // -1 on the left circle, +1 on the right one
    float angle = 0;     // degrees on the current circle

    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;

    engine::Vector2 PointOnCircle(float degrees, engine::Vector2 at) const;
};

}  // namespace game::ui
