/*
 * Holds three helpers of the shop window. ShopScale checks its cell's world x each frame and
 * starts tweens only when the cell enters or leaves the centre band. ShopTag searches the window's
 * cells for locked skins and sends a click on as a JumpToSkin event, which the window answers by
 * scrolling. TaskProxy shows the item the window hands it and redraws when the gold changes.
 */
#include "game/ui/shop/shop_widgets.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/render/animation.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/object_util.hpp"
#include "game/platform/ad_manager.hpp"
#include "game/progression/shop_item.hpp"
#include "game/ui/shop/shop_item_cell.hpp"
#include "game/ui/shop/shop_window.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(ShopScale);
FISH_REGISTER_COMPONENT(ShopTag);
FISH_REGISTER_COMPONENT(TaskProxy);

using core::EventMgr;
using core::GameEvent;
using core::ObjectUtil;

// --- ShopScale ---------------------------------------------------------------------------------

void ShopScale::OnFrame() {
    const float x = transform()->position().x;
    // World x 0 is the middle, and both edges count as inside, as in ShopWindow::InBand, so the
    // cell that grows is also one the window may select.
    if (x >= -ShopWindow::centerRange && x <= ShopWindow::centerRange) {
        Large();
    } else {
        Small();
    }
}

void ShopScale::KillTweens(engine::Tween& a, engine::Tween& b) {
    if (a.IsActive()) a.Kill();
    if (b.IsActive()) b.Kill();
}

engine::Tween ShopScale::MoveChildY(float y) {
    engine::Transform* child = raisedChild.Get();
    // An empty tween stands for no movement; KillTweens passes over it because it is not active.
    if (!child) return {};
    engine::Vector3 p = child->localPosition();
    return engine::Tweens(engine())
        .LocalMove(child, {p.x, y, p.z}, animTime)
        .SetEase(engine::Ease::InOutCirc);
}

namespace {
engine::Transform* FirstChild(engine::GameObject* go) {
    for (auto& ch : go->children()) {
        // Children no longer alive may still be in the list and are passed over.
        if (ch->IsAlive()) return ch->transform();
    }
    return nullptr;
}
}  // namespace

void ShopScale::Large() {
    // OnFrame calls this on every frame inside the band; the flag lets only the first call start
    // tweens, which would otherwise restart each frame and never get far.
    if (isLarge) return;
    // The opposite pair has to stop first, or two tweens would pull the same scale and the same
    // child in different directions.
    KillTweens(shrinkTween, lowerTween);
    growTween =
        engine::Tweens(engine()).Scale(transform(), kLargeScale, animTime).SetEase(engine::Ease::InOutCirc);
    // MoveChildY moves whatever raisedChild holds, so the child is looked up before the call. It
    // is looked up at each change, since the preview may be spawned after this component exists.
    raisedChild = FirstChild(gameObject());
    isLarge = true;
    raiseTween = MoveChildY(kRaise);
}

void ShopScale::Small() {
    if (!isLarge) return;
    KillTweens(growTween, raiseTween);
    shrinkTween = engine::Tweens(engine()).Scale(transform(), 1.f, animTime).SetEase(engine::Ease::InOutCirc);
    raisedChild = FirstChild(gameObject());
    isLarge = false;
    lowerTween = MoveChildY(0);
}

// --- ShopTag -----------------------------------------------------------------------------------

void ShopTag::OnCreate() {
    taskButton = ObjectUtil::FindChild<engine::ui::Button>(this, "btnTaskSkin");
    goldButton = ObjectUtil::FindChild<engine::ui::Button>(this, "btnGoldSkin");
}

void ShopTag::Reset() {
    // The cells are searched anew on each call, because an unlock can make another skin the first
    // locked one. A tag with nothing left to point at is hidden.
    goldItem = FindLockedItem(refdata::UnlockType::Gold);
    taskItem = FindLockedItem(refdata::UnlockType::Task);
    if (auto* b = goldButton.Get()) b->gameObject()->SetActive(goldItem != nullptr);
    if (auto* b = taskButton.Get()) b->gameObject()->SetActive(taskItem != nullptr);
    // Reset runs at each opening and again after each unlock. The flag keeps the clicks from being
    // bound twice, which would show the ad and jump twice for one click; OnDeactivate clears it
    // again.
    if (bound_) return;
    if (auto* b = taskButton.Get()) b->onClick.AddListener(this, &ShopTag::OnTaskSkinClick);
    if (auto* b = goldButton.Get()) b->onClick.AddListener(this, &ShopTag::OnGoldSkinClick);
    bound_ = true;
}

void ShopTag::OnDeactivate() {
    if (!bound_) return;
    if (auto* b = taskButton.Get()) b->onClick.RemoveListener(this, &ShopTag::OnTaskSkinClick);
    if (auto* b = goldButton.Get()) b->onClick.RemoveListener(this, &ShopTag::OnGoldSkinClick);
    bound_ = false;
}

ShopItemCell* ShopTag::FindLockedItem(refdata::UnlockType type) {
    ShopWindow* window = ShopWindow::Instance();
    if (!window) return nullptr;
    for (auto& cell : window->itemProxyList) {
        // Cells cleared by the window stay in its list without an item.
        const progression::ShopItem* item = cell->item;
        if (item && item->state == progression::ItemState::Lock && item->row->unlockType == type)
            return cell.get();
    }
    return nullptr;
}

void ShopTag::Jump(ShopItemCell* cell) {
    if (auto* ads = platform::AdManager::Instance()) ads->ShowInterstitial(kPlacement);
    EventMgr::Dispatch<GameEvent::JumpToSkin>(cell);
}

void ShopTag::OnGoldSkinClick() {
    Jump(goldItem);
}

void ShopTag::OnTaskSkinClick() {
    Jump(taskItem);
}

// --- TaskProxy ---------------------------------------------------------------------------------

void TaskProxy::OnCreate() {
    anim = gameObject()->GetComponent<engine::Animation>();
    desText = ObjectUtil::FindChild<engine::ui::Text>(this, "txtDes");
    progressText = ObjectUtil::FindChild<engine::ui::Text>(this, "txtProgress");
    fillImage = ObjectUtil::FindChild<engine::ui::Image>(this, "imgProgress/imgFill");
}

void TaskProxy::OnActivate() {
    EventMgr::AddListener<GameEvent::GoldChange>(this, &TaskProxy::OnGoldChange);
}

void TaskProxy::OnDeactivate() {
    EventMgr::RemoveListener<GameEvent::GoldChange>(this, &TaskProxy::OnGoldChange);
}

void TaskProxy::Reset(progression::ShopItem* shown) {
    // A newly bound item also plays the animation; the same item takes the quiet path below, so
    // the window's frequent refreshes do not replay it.
    if (!item || shown != item) {
        item = shown;
        Refresh();
        return;
    }
    ShowProgress();
}

void TaskProxy::ShowProgress() {
    if (!item) return;
    if (auto* t = desText.Get()) t->SetText(item->GetDesc());
    if (auto* t = progressText.Get()) t->SetText(item->GetProgressText());
    if (auto* f = fillImage.Get()) f->SetFillAmount(item->GetProgress());
}

void TaskProxy::Refresh() {
    if (!item) return;
    ShowProgress();
    if (auto* a = anim.Get()) a->Play();
}

void TaskProxy::OnGoldChange(const core::events::GoldChange&) {
    // Unlike a repeated Reset, a change of gold replays the animation along with the new numbers.
    Refresh();
}

}  // namespace game::ui
