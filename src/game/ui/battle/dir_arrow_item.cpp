/*
 * Wraps one copied arrow object and sets its look. The constructor chosen decides the kind of
 * target, filling either the fish or the trap handle, and both go through FindParts for the shared
 * parts. The two SetData overloads end in SetLook; a trap passes true for danger, a fish its own
 * flag.
 */
#include "game/ui/battle/dir_arrow_item.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/arena/base_player.hpp"
#include "game/arena/trap.hpp"
#include "game/core/game_util.hpp"
#include "game/core/object_util.hpp"

namespace game::ui {

using core::ObjectUtil;

DirArrowItem::DirArrowItem(engine::GameObject* object, arena::BasePlayer* target) {
    FindParts(object);
    fish = target;
    nameText = ObjectUtil::FindChild<engine::ui::Text>(object, "imgIcon/txtName");
    // The name is copied once, so a later rename does not show on this arrow; a null target leaves
    // it empty.
    if (target) targetName = target->UserName();
    if (auto* t = nameText.Get()) {
        t->SetText(targetName);
        t->gameObject()->SetActive(true);
    }
}

DirArrowItem::DirArrowItem(engine::GameObject* object, arena::Trap* target) {
    FindParts(object);
    trap = target;
}

void DirArrowItem::FindParts(engine::GameObject* object) {
    root = object;
    rectTrans = object ? object->GetComponent<engine::ui::RectTransform>() : nullptr;
    iconRect = ObjectUtil::FindChild<engine::ui::RectTransform>(object, "imgIcon");
    iconImage = ObjectUtil::FindChild<engine::ui::Image>(object, "imgIcon/imgShow");
}

void DirArrowItem::SetData(const arena::NearFishInfo& e) {
    SetLook(e.danger, e.scale);
}

void DirArrowItem::SetData(const arena::NearTrapInfo& e) {
    SetLook(true, e.scale);
}

void DirArrowItem::SetLook(bool danger, float scale) {
    engine::ui::Image* icon = iconImage.Get();
    if (!icon) return;
    core::GameUtil::SetSprite(icon, danger ? "ArrowRead" : "Arrow", "UI", false);
    // With the default minimum, a scale of 0.2 is drawn at 0.5 and 1.3 stays 1.3.
    const float s = std::max(scale, minIconScale);
    icon->transform()->SetLocalScale({s, s, s});
}

void DirArrowItem::Show() {
    if (auto* go = root.Get()) go->SetActive(true);
}

void DirArrowItem::Hide() {
    if (auto* go = root.Get()) go->SetActive(false);
}

// One handle is unused by design, so either being set means the target exists.
bool DirArrowItem::TargetAlive() const {
    return fish || trap;
}

}  // namespace game::ui
