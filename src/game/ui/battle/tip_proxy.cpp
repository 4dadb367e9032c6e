/*
 * Works through two queues of notices, levels before skins. SetTip points at the caller's lists
 * and shows the first notice; each click then shows the next or closes the window. Show takes the
 * notice off its list as it displays it, so the lists themselves record what is left. A delayed
 * routine re-enables the button after each notice.
 */
#include "game/ui/battle/tip_proxy.hpp"

#include <algorithm>
#include <string>

#include "engine/engine.hpp"
#include "engine/render/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/object_util.hpp"
#include "game/core/pool_mgr.hpp"
#include "game/progression/shop_item.hpp"
#include "game/ui/framework/window_mgr.hpp"
#include "game/ui/menus/pause_window.hpp"

namespace game::ui {

using core::ObjectUtil;

FISH_REGISTER_COMPONENT(TipProxy);

void TipProxy::OnCreate() {
    animator = gameObject()->GetComponent<engine::Animator>();
    button = gameObject()->GetComponent<engine::ui::Button>();
    rankText = ObjectUtil::FindChild<engine::ui::Text>(this, "imgRank/txtRank");
    descText = ObjectUtil::FindChild<engine::ui::Text>(this, "imgSkin/imgBG/txtDes");
    rankIcon = ObjectUtil::FindChild<engine::ui::Image>(this, "imgRank/imgIcon");
    rankPanel = ObjectUtil::FindChild<engine::GameObject>(this, "imgRank");
    skinPanel = ObjectUtil::FindChild<engine::GameObject>(this, "imgSkin");
    skinPos = ObjectUtil::FindChild<engine::GameObject>(this, "imgSkin/skinPos");
}

void TipProxy::OnActivate() {
    if (auto* p = rankPanel.Get()) p->SetActive(false);
    if (auto* p = skinPanel.Get()) p->SetActive(false);
    if (auto* b = button.Get()) {
        // Stays off until Show has put up a notice and its wait has passed.
        b->interactable = false;
        b->onClick.AddListener(this, &TipProxy::OnClick);
    }
}

void TipProxy::OnDeactivate() {
    // Pairs with the AddListener in OnActivate; without it, a reopened window would handle one
    // click twice.
    if (auto* b = button.Get()) b->onClick.RemoveListener(this, &TipProxy::OnClick);
}

// Only the addresses are kept, so both lists must outlive their use here, and the caller sees them
// shrink.
void TipProxy::SetTip(std::vector<int>& grades, std::vector<progression::ShopItem*>& skins) {
    gradeTips = &grades;
    skinTips = &skins;
    Show();
}

// With one level and two skins queued, SetTip shows the level, the next two clicks show the skins
// and the third closes the window. With both lists empty it leaves before the wait, panels hidden
// and button off.
void TipProxy::Show() {
    if (auto* b = button.Get()) b->interactable = false;
    if (auto* p = rankPanel.Get()) p->SetActive(false);
    if (auto* p = skinPanel.Get()) p->SetActive(false);
    if (!gradeTips->empty()) {
        int level = gradeTips->front();
        if (auto* t = rankText.Get()) t->SetText(std::to_string(level));
        // Only the picture is capped: level 23 reads "23" beside the badge "UI/lv20".
        if (auto* icon = rankIcon.Get()) icon->sprite = "UI/lv" + std::to_string(std::min(level, kMaxBadge));
        if (auto* p = rankPanel.Get()) p->SetActive(true);
        gradeTips->erase(gradeTips->begin());
        SetTrigger("Grade");
    } else if (!skinTips->empty()) {
        progression::ShopItem* skin = skinTips->front();
        if (auto* p = skinPanel.Get()) p->SetActive(true);
        if (auto* t = descText.Get()) t->SetText(skin->GetDesc());
        // The previous skin's preview has to go first, or both would stand at the same spot.
        ClearPreview();
        if (auto* pos = skinPos.Get())
            core::PoolMgr::Instance().Spawn("Skin", skin->GetItemId(), pos->transform());
        // Erased last; this drops only the pointer from the list, not the skin item.
        skinTips->erase(skinTips->begin());
        SetTrigger("Skin");
    } else {
        return;
    }
    // A newer notice restarts the wait, so the button never answers early.
    auto& routines = engine().routines;
    // Without the stop, a wait begun 1 s before this notice would enable the button after only 0.5
    // s.
    routines.Stop(delay_);
    delay_ = routines.Start(this, EnableButtonLater());
}

void TipProxy::OnClick() {
    if (!gradeTips->empty() || !skinTips->empty()) {
        Show();
    } else {
        WindowMgr::Instance().Close<PauseWindow>();
    }
}

engine::Routine TipProxy::EnableButtonLater() {
    co_await engine::Seconds{kButtonDelay};
    if (auto* b = button.Get()) b->interactable = true;
}

void TipProxy::SetTrigger(const char* name) {
    if (auto* a = animator.Get()) a->SetTrigger(name);
}

// Returns the active children to the pool and passes over inactive ones. They are gathered first
// because Despawn may change the child list during the walk.
void TipProxy::ClearPreview() {
    auto* pos = skinPos.Get();
    if (!pos) return;
    std::vector<engine::GameObject*> shown;
    for (auto& child : pos->children()) {
        if (child->activeSelf()) shown.push_back(child.get());
    }
    for (auto* child : shown) core::PoolMgr::Instance().Despawn(child);
}

}  // namespace game::ui
