/*
 * Looks up the slider, icon and number of a level badge once, at creation, and later picks the
 * icon's sprite from the level that GradeMgr reports.
 */
#include "game/ui/over/level_proxy.hpp"

#include <algorithm>
#include <string>

#include "engine/assets/component_registry.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_util.hpp"
#include "game/core/object_util.hpp"
#include "game/progression/grade_mgr.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(LevelProxy);

using core::ObjectUtil;

void LevelProxy::OnCreate() {
    slider_ = gameObject()->GetComponent<engine::ui::Slider>();
    lvIcon_ = ObjectUtil::FindChild<engine::ui::Image>(this, "imgLvIcon");
    lvText_ = ObjectUtil::FindChild<engine::ui::Text>(this, "imgLvIcon/txtLv");
}

void LevelProxy::SetLevelIcon() {
    // The cap keeps the name within the icons there are: level 7 gives "lv7", while level 25 gives
    // "lv20".
    const int level = std::min(progression::GradeMgr::Instance().GetLevel(), kIconCount);
    core::GameUtil::SetSprite(lvIcon_.Get(), "lv" + std::to_string(level), "UI", false);
}

}  // namespace game::ui
