/*
 * Finds the notice tip once at init and forwards the notice lists to it by reference. If the
 * template has no such child, SetTip leaves the lists unconsumed.
 */
#include "game/ui/menus/pause_window.hpp"

#include "game/core/object_util.hpp"
#include "game/ui/battle/tip_proxy.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(PauseWindow);

void PauseWindow::OnInit() {
    tipProxy_ = core::ObjectUtil::FindChild<ui::TipProxy>(this, "imgTip");
}

void PauseWindow::SetTip(std::vector<int>& grades, std::vector<progression::ShopItem*>& skins) {
    if (auto* tip = tipProxy_.Get()) tip->SetTip(grades, skins);
}

}  // namespace game::ui
