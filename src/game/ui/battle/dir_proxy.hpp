#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/core/events_fwd.hpp"
#include "game/ui/battle/dir_arrow_item.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::ui {

// Arrows at the screen edge towards the nearby fish that are off the screen, each with the fish's
// name, in the warning look for fish that outrank the own fish. Every radar list places and shows
// the arrows of the listed fish and hides the others. Assumes the widget is centred on the canvas.
class DirProxy : public engine::Component {
public:
    static constexpr float kEdgeMargin = 50;  // canvas units kept clear of the screen edge

    float halfWidth = 0;   // canvas units
    float halfHeight = 0;  // canvas units
    engine::Handle<engine::GameObject> arrowTemplate;
    engine::Handle<engine::Transform> arrowParent;
    std::vector<std::unique_ptr<DirArrowItem>> arrows;

    void OnCreate() override;
    void OnDeactivate() override;
    void OnActivate() override;
    void OnDestroy() override;

    DirArrowItem* CreateArrow(arena::BasePlayer* fish);
    void Refresh(const std::vector<arena::NearFishInfo>& list);
    void PlaceArrow(DirArrowItem& arrow, float a) const;
    // Distance from the centre to the icon for an angle from screen-up in degrees (clockwise).
    float EdgeDistance(float a) const;

    void OnShowNear(const core::events::ShowNear& args);
    // Drops the arrows whose target is gone (a new match brings new objects).
    void DropGone();

protected:
    engine::GameObject* CopyTemplate();
    DirArrowItem* Keep(std::unique_ptr<DirArrowItem> arrow);
    // Hides every arrow and drops those whose target is gone, so nothing of the last match shows.
    void Reset();
    bool listening_ = false;
};

}  // namespace game::ui
