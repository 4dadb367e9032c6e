/*
 * Shows the music switch held by the settings manager as a button icon and flips it on a click,
 * keeping no copy of its own. The button and image are looked up once on creation; clicks are
 * heard only while the component is active.
 */
#include "game/platform/sound_proxy.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/game_util.hpp"
#include "game/progression/setting_mgr.hpp"

namespace game::platform {

FISH_REGISTER_COMPONENT(SoundProxy);

namespace {
constexpr const char* kAtlas = "UI";
}

void SoundProxy::OnCreate() {
    button = gameObject()->GetComponent<engine::ui::Button>();
    icon = gameObject()->GetComponent<engine::ui::Image>();
}

void SoundProxy::OnActivate() {
    Refresh();
    if (auto* b = button.Get()) b->onClick.AddListener(this, &SoundProxy::OnClick);
}

void SoundProxy::OnDeactivate() {
    // Pairs with the listener added in `OnActivate`, so repeated showing does not pile them up;
    // two flips in one click would cancel out.
    if (auto* b = button.Get()) b->onClick.RemoveListener(this, &SoundProxy::OnClick);
}

void SoundProxy::Refresh() {
    ShowIcon(progression::SettingMgr::Instance().IsMusicOn());
}

void SoundProxy::OnClick() {
    auto& settings = progression::SettingMgr::Instance();
    bool on = settings.IsMusicOn();
    settings.SetMusicOn(!on);
    ShowIcon(!on);
}

void SoundProxy::ShowIcon(bool on) {
    core::GameUtil::SetSprite(icon.Get(), on ? onSprite : offSprite, kAtlas, false);
}

}  // namespace game::platform
