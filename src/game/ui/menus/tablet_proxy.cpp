/*
 * Moves and resizes its own rectangle when CameraMgr reports a tablet, and otherwise leaves the
 * layout as it is.
 */
#include "game/ui/menus/tablet_proxy.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/arena/camera_mgr.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(TabletProxy);

void TabletProxy::Serialize(engine::FieldIO& io) {
    // Only the position passes through the field reader; the size is not read here.
    io("tabletPos", tabletPos);
}

void TabletProxy::OnCreate() {
    if (!arena::CameraMgr::Instance()->IsTablet()) return;
    if (auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>()) {
        rect->SetAnchoredPosition(tabletPos);
        rect->SetSize(tabletSize);
    }
}

}  // namespace game::ui
