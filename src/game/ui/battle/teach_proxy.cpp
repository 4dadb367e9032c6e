/*
 * Moves the tutorial finger along two touching circles, one step per frame. OnActivate puts the
 * finger at the crossing point with a new trail, OnFrame advances the angle and swaps circles
 * after each full turn, and OnDeactivate removes the trail.
 */
#include "game/ui/battle/teach_proxy.hpp"

#include <cmath>
#include <vector>

#include "engine/assets/component_registry.hpp"
#include "engine/engine.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/object_util.hpp"
#include "game/core/pool_mgr.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(TeachProxy);

void TeachProxy::OnCreate() {
    finger = core::ObjectUtil::FindChild<engine::ui::RectTransform>(this, "imgTeach");
}

void TeachProxy::OnActivate() {
    if (auto* f = finger.Get()) {
        f->SetAnchoredPosition({0, 0});
        core::PoolMgr::Instance().Spawn("Env", "TeachTrail", f->transform(), false, true);
    }
    direction = -1;
    angle = 0;
    centre = kStartCentre;
}

void TeachProxy::OnFrame() {
    // Both circles meet at (0, 0): centre -100 with radius 100 at -360 degrees and centre 100 at
    // -180 degrees give the same point, so the swap makes no jump. At 3 degrees a frame each
    // circle takes 120 frames. Reversing the direction keeps the finger moving the same way
    // through the crossing.
    if (direction < 0 && angle <= -360) {
        centre.x = -centre.x;
        angle = -180;
        direction = 1;
    } else if (direction >= 0 && angle >= 180) {
        angle = 0;
        centre.x = -centre.x;
        direction = -1;
    }
    angle += static_cast<float>(direction) * stepDegrees;
    if (auto* f = finger.Get()) f->SetAnchoredPosition(PointOnCircle(angle, centre));
}

void TeachProxy::OnDeactivate() {
    auto* f = finger.Get();
    if (!f) return;
    // Gathered first, so the child list is not being walked while Destroy may change it.
    std::vector<engine::GameObject*> trails;
    for (const auto& child : f->gameObject()->children()) trails.push_back(child.get());
    for (auto* t : trails) engine().Destroy(t);
}

engine::Vector2 TeachProxy::PointOnCircle(float degrees, engine::Vector2 at) const {
    const float rad = degrees * 3.1415927f / 180;
    return {at.x + radius * std::cos(rad), at.y + radius * std::sin(rad)};
}

}  // namespace game::ui
