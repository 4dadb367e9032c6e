/*
 * Ties a button and its icon to the vibration setting in SettingMgr, which holds the state; no
 * copy is kept here.
 */
#include "game/ui/menus/vibrate_proxy.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/core/game_util.hpp"
#include "game/progression/setting_mgr.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(VibrateProxy);

using progression::SettingMgr;

void VibrateProxy::OnCreate() {
    button = gameObject()->GetComponent<engine::ui::Button>();
    icon = gameObject()->GetComponent<engine::ui::Image>();
}

void VibrateProxy::OnActivate() {
    // The setting may have changed while this was inactive, so the icon is drawn anew on each
    // activation.
    Refresh();
    if (auto* b = button.Get()) b->onClick.AddListener(this, &VibrateProxy::OnClick);
}

void VibrateProxy::OnDeactivate() {
    if (auto* b = button.Get()) b->onClick.RemoveListener(this, &VibrateProxy::OnClick);
}

void VibrateProxy::Refresh() {
    ShowState(SettingMgr::Instance().IsVibrateOn());
}

void VibrateProxy::OnClick() {
    auto& settings = SettingMgr::Instance();
    const bool on = settings.IsVibrateOn();
    settings.SetVibrateOn(!on);
    // Draws the value just written: if vibration was on, false is stored and offSprite is shown.
    ShowState(!on);
}

void VibrateProxy::ShowState(bool on) {
    core::GameUtil::SetSprite(icon.Get(), on ? onSprite : offSprite, "UI", false);
}

}  // namespace game::ui
