/*
 * Runs the skin shop as a carousel with one selected cell. Opening fills the cells from ShopMgr's
 * items, points the tags at locked skins and, a frame later, selects the skin in use. From then on
 * OnFrame selects the cell in the centre band and snaps it to the middle once movement has slowed,
 * while Refresh draws the button and the unlock panel from the selected item's state. Clicks act
 * on that item or send events, and the game events that come back refresh the cells. selectedItem,
 * scrollTween_, isJumping and needSnap are shared by these paths.
 */
#include "game/ui/shop/shop_window.hpp"

#include <array>
#include <cmath>

#include "engine/assets/component_registry.hpp"
#include "engine/engine.hpp"
#include "engine/render/animator.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "game/arena/camera_mgr.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/game_util_ui.hpp"
#include "game/core/object_util.hpp"
#include "game/core/object_util_ui.hpp"
#include "game/platform/ad_manager.hpp"
#include "game/platform/ads_mgr.hpp"
#include "game/progression/gold_mgr.hpp"
#include "game/progression/shop_item.hpp"
#include "game/progression/shop_mgr.hpp"
#include "game/refdata/ref_language.hpp"
#include "game/ui/framework/anim_text.hpp"
#include "game/ui/framework/set_active.hpp"
#include "game/ui/framework/window_mgr.hpp"
#include "game/ui/shop/shop_widgets.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(ShopWindow);

using core::EventMgr;
using core::GameEvent;
using core::ObjectUtil;
using progression::ItemState;
using progression::ShopMgr;

namespace {

// The game events the window follows while open, with the operation each calls.
std::array<EventMgr::Binding, 6> GameEventListeners(ShopWindow* w) {
    // Both AddListeners and RemoveListeners walk this table, so an event entered here is also
    // removed on closing. A seventh entry needs the array size raised.
    return {
        EventMgr::Bind<GameEvent::CloseAD>(w, &ShopWindow::OnCloseAD),
        EventMgr::Bind<GameEvent::JumpOver>(w, &ShopWindow::OnJumpOver),
        EventMgr::Bind<GameEvent::GoldChange>(w, &ShopWindow::OnGoldChange),
        EventMgr::Bind<GameEvent::UseItemChange>(w, &ShopWindow::OnUseItemChange),
        EventMgr::Bind<GameEvent::UnLockItemSuccess>(w, &ShopWindow::OnUnLockItemSuccess),
        EventMgr::Bind<GameEvent::JumpToSkin>(w, &ShopWindow::OnJumpToSkin),
    };
}

}  // namespace

void ShopWindow::OnInit() {
    cellTemplate = ObjectUtil::FindChild<engine::GameObject>(this, "ItemSR/content/item");
    cellParent = ObjectUtil::FindChild<engine::Transform>(this, "ItemSR/content");
    contentRect = ObjectUtil::FindChild<engine::ui::RectTransform>(this, "ItemSR/content");
    goldPanel = ObjectUtil::FindChild<engine::ui::RectTransform>(this, "imgGold");
    closeButton = ObjectUtil::FindChild<engine::ui::Button>(this, "btnClose");
    adButton = ObjectUtil::FindChild<engine::ui::Button>(this, "btnAD");
    actionButton = ObjectUtil::FindChild<engine::ui::Button>(this, "btnLock");
    actionAnimator = ObjectUtil::FindChild<engine::Animator>(this, "btnLock");
    unlockPanel = ObjectUtil::FindChild<TaskProxy>(this, "imgTask");
    tagPanel = ObjectUtil::FindChild<ShopTag>(this, "tagPanel");
    actionImage = ObjectUtil::FindChild<engine::ui::Image>(this, "btnLock");
    lockIcon = ObjectUtil::FindChild<engine::ui::Image>(this, "btnLock/imgLock");
    inUseMark = ObjectUtil::FindChild<engine::ui::Image>(this, "imgUse");
    eggIcon = ObjectUtil::FindChild<engine::ui::Image>(this, "imgTask/imgEgg");
    actionText = ObjectUtil::FindChild<engine::ui::Text>(this, "btnLock/txtBuy");
    goldCounter = ObjectUtil::FindChild<AnimText>(this, "imgGold/txtGold");
    scrollView = ObjectUtil::FindChild<engine::ui::ScrollView>(this, "ItemSR");
    if (auto* sv = scrollView.Get()) sv->SetHorizontalNormalizedPosition(0);
    // The template only serves for cloning and stays hidden; SetData turns each clone on.
    if (auto* t = cellTemplate.Get()) t->SetActive(false);
    // Until the first selection the button shows its template text, which must be in the
    // player's language too.
    core::ObjectUtilUi::SetLangText(actionText.Get(), "Buy");
    AdaptNotch();
}

void ShopWindow::AdaptNotch() {
    if (!arena::CameraMgr::Instance()->IsTallScreen()) return;
    for (engine::ui::RectTransform* r :
         {goldPanel.Get(), closeButton.Get()
                               ? closeButton->gameObject()->GetComponent<engine::ui::RectTransform>()
                               : nullptr}) {
        // The offset is taken from the present position, so a second call would move the gold
        // panel and the close button down twice. OnInit is the place for it, not the opening.
        if (r) r->SetAnchoredPosition(r->anchoredPosition() - engine::Vector2{0, kNotchOffset});
    }
}

void ShopWindow::AddListeners() {
    for (const auto& [id, callback] : GameEventListeners(this)) EventMgr::AddListener(id, callback);
}

void ShopWindow::OnOpenBegin() {
    // Both flags may be left over from the last time the shop was open: an old needSnap would snap
    // at once, and an old isJumping would keep releases from snapping.
    needSnap = false;
    isJumping = false;
    SetActive(unlockPanel.Get(), false);
    RefreshItems();
    // The tags search the window's cells, so this has to follow RefreshItems.
    if (auto* tags = tagPanel.Get()) tags->Reset();
    if (auto* gold = goldCounter.Get()) gold->SetTarget(progression::GoldMgr::Instance().GetGold());
    SetActive(adButton.Get(), true);
    StartSelectInUse();
}

void ShopWindow::OnOpen() {
    BaseWindow::OnOpen();
    // The clicks are bound here rather than in AddListeners, but RemoveListeners drops them
    // together with the events; a new button needs a line in both.
    if (auto* b = closeButton.Get()) b->onClick.AddListener(this, &ShopWindow::OnCloseClick);
    if (auto* b = actionButton.Get()) b->onClick.AddListener(this, &ShopWindow::OnActionClick);
    if (auto* b = adButton.Get()) b->onClick.AddListener(this, &ShopWindow::OnAdClick);
}

void ShopWindow::RemoveListeners() {
    for (const auto& [id, callback] : GameEventListeners(this)) EventMgr::RemoveListener(id, callback);
    if (auto* b = closeButton.Get()) b->onClick.RemoveListener(this, &ShopWindow::OnCloseClick);
    if (auto* b = actionButton.Get()) b->onClick.RemoveListener(this, &ShopWindow::OnActionClick);
    if (auto* b = adButton.Get()) b->onClick.RemoveListener(this, &ShopWindow::OnAdClick);
}

bool ShopWindow::InBand(const ShopItemCell& cell) {
    // Cleared cells have no item and never count, wherever they lie. World x 0 is the middle of
    // the carousel, and the distance is the same to both sides.
    return cell.item && std::fabs(cell.WorldX()) <= centerRange;
}

void ShopWindow::OnFrame() {
    // A tag's jump is over once its scroll has ended (or was replaced), so a release snaps again.
    if (isJumping && !scrollTween_.IsActive()) EventMgr::Dispatch<GameEvent::JumpOver>();
    for (auto& cell : itemProxyList) {
        // The comparison keeps a cell resting in the middle from being refreshed on every frame.
        if (InBand(*cell) && cell.get() != selectedItem) {
            selectedItem = cell.get();
            Refresh();
        }
    }
    auto* sv = scrollView.Get();
    const auto& input = engine().input;
    // A drag that begins takes the carousel from a running scroll; while the scroll runs it is the
    // only movement, so a finger held still or lifted meanwhile starts no glide of its own.
    const bool dragging = sv && sv->dragging();
    if (dragging && !wasDragging_ && scrollTween_.IsActive()) scrollTween_.Kill();
    wasDragging_ = dragging;
    if (sv && scrollTween_.IsActive()) sv->StopMovement();
    // The speed is read after the stop above, so a glide just cancelled is not taken for one still
    // running.
    const float vx = sv ? sv->velocity().x : 0.f;
    // The order of these tests matters. A release arms the snap, a new press disarms it, and a
    // fast glide arms it again. The snap waits while the speed is above kSnapSpeed and then runs
    // once, so a release at rest snaps in the same frame and a flick only when it has slowed down.
    if (input.releasedThisFrame() && !isJumping) needSnap = true;
    if (input.pressedThisFrame()) needSnap = false;
    if (std::fabs(vx) > kSnapSpeed) needSnap = true;
    if (std::fabs(vx) <= kSnapSpeed && needSnap) {
        needSnap = false;
        SnapToCenter();
    }
    // The carousel moves sideways only, so any vertical shift is taken back each frame.
    if (auto* c = contentRect.Get()) c->SetAnchoredPosition({c->anchoredPosition().x, 0});
}

void ShopWindow::SnapToCenter() {
    for (auto& cell : itemProxyList) {
        if (InBand(*cell)) ChangeSkinInfo(cell.get());
    }
}

void ShopWindow::ChangeSkinInfo(ShopItemCell* cell) {
    if (!cell) return;
    // Selecting here as well as in OnFrame lets a jump or the opening show a skin's details before
    // its cell reaches the middle.
    selectedItem = cell;
    Refresh();
    auto* sv = scrollView.Get();
    if (!sv) return;
    // The scroll takes over from any glide, which would otherwise carry the cell past the middle.
    sv->StopMovement();
    // Two scrolls at once would fight over the content's position. The new tween is kept because
    // OnFrame tells from it whether a jump is over and whether a drag has to break it off.
    if (scrollTween_.IsActive()) scrollTween_.Kill();
    scrollTween_ = core::GameUtilUi::ScrollToItem(cell->rect.Get(), sv, sv->viewRect(), contentRect.Get());
}

void ShopWindow::RefreshItems() {
    const auto& items = ShopMgr::Instance().items;
    const size_t n = items.size();
    for (size_t i = 0; i < n; ++i) {
        // Cells are made only when the items outnumber them and are then kept: with 3 cells and 5
        // items two are cloned, and later openings reuse all five. Cell i gets item i each time,
        // which keeps each preview with its skin.
        if (i >= itemProxyList.size()) {
            engine::GameObject* tpl = cellTemplate.Get();
            engine::GameObject* clone = tpl ? engine().Instantiate(tpl, cellParent.Get(), false) : nullptr;
            if (!clone) return;
            // The list owns the cells through pointers, so selectedItem and the tags' cells stay
            // valid when it grows.
            itemProxyList.push_back(std::make_unique<ShopItemCell>(clone));
        }
        itemProxyList[i]->SetData(items[i].get());
    }
    // Cells beyond the items are emptied and hidden, not removed: with 3 items and 5 cells, those
    // at index 3 and 4.
    for (size_t i = n; i < itemProxyList.size(); ++i) itemProxyList[i]->Clear();
    for (auto& cell : itemProxyList) cell->Refresh();
    Refresh();
}

void ShopWindow::ShowActionButton(bool show) {
    SetActive(actionButton.Get(), show);
    // The button and the in-use mark are never shown together.
    SetActive(inUseMark.Get(), !show);
}

void ShopWindow::Refresh() {
    if (!selectedItem || !selectedItem->item) return;
    // Only a locked skin dims the button and shows the panel, so both are put back first;
    // otherwise the look of the last locked skin would stay on the next one.
    core::ObjectUtilUi::SetAlpha(actionImage.Get(), 1);
    SetActive(unlockPanel.Get(), false);
    // This brings the item's state up to date before the switch below reads it.
    selectedItem->Refresh();
    progression::ShopItem* item = selectedItem->item;
    const bool gold = item->row->unlockType == refdata::UnlockType::Gold;
    switch (item->state) {
        case ItemState::Lock:
            ShowActionButton(true);
            if (auto* panel = unlockPanel.Get()) panel->Reset(item);
            // The egg marks a gold price on the unlock panel, whether or not it is affordable yet.
            SetActive(eggIcon.Get(), gold);
            if (item->CanUnlock()) {
                core::ObjectUtilUi::SetLangText(actionText.Get(), "Buy");
                SetActive(actionText.Get(), true);
                SetActive(lockIcon.Get(), false);
                // A gold skin that can be bought still shows its panel, because the price is
                // there; a finished task has nothing more to tell.
                SetActive(unlockPanel.Get(), gold);
            } else {
                SetActive(actionText.Get(), false);
                SetActive(lockIcon.Get(), true);
                // A skin out of reach keeps its button, at half opacity with the lock, so a click
                // can still answer with the "Lock" animation.
                core::ObjectUtilUi::SetAlpha(actionImage.Get(), 0.5f);
                SetActive(unlockPanel.Get(), true);
            }
            break;
        case ItemState::CanUse:
            ShowActionButton(true);
            core::ObjectUtilUi::SetLangText(actionText.Get(), "Use");
            SetActive(actionText.Get(), true);
            SetActive(lockIcon.Get(), false);
            break;
        case ItemState::InUse:
            ShowActionButton(false);
            SetActive(actionText.Get(), false);
            SetActive(lockIcon.Get(), false);
            break;
    }
}

void ShopWindow::StartSelectInUse() {
    auto& routines = engine().routines;
    // A selection still waiting from an earlier opening is stopped, so that two of them cannot
    // both scroll the carousel.
    routines.Stop(selectInUse_);
    selectInUse_ = routines.Start(this, SelectInUseRoutine());
}

engine::Routine ShopWindow::SelectInUseRoutine() {
    // The scroll aims at a cell's position, and the opening may have cloned the cells just before;
    // the search runs a frame later.
    co_await engine::NextFrame{};
    const int used = ShopMgr::Instance().GetUsedItemId();
    for (auto& cell : itemProxyList) {
        if (cell->item && cell->item->GetItemId() == used) {
            selectedItem = cell.get();
            ChangeSkinInfo(cell.get());
            Refresh();
            break;
        }
    }
}

void ShopWindow::OnCloseClick() {
    // The order is the ad request, the CloseShop event while the window is still open, then the
    // change to the main window.
    if (auto* ads = platform::AdManager::Instance()) ads->ShowInterstitial(kClosePlacement);
    EventMgr::Dispatch<GameEvent::CloseShop>();
    WindowMgr::Instance().Close<ShopWindow>();
    WindowMgr::Instance().Open("MainWindow");
}

void ShopWindow::OnActionClick() {
    if (!selectedItem || !selectedItem->item) return;
    // Only a refusal is answered here. The window redraws for a purchase or a change of skin when
    // the matching event reaches its handlers below.
    if (selectedItem->item->OnClick() == progression::UnlockResult::Fail) {
        if (auto* a = actionAnimator.Get()) a->SetTrigger("Lock");
    }
}

void ShopWindow::OnAdClick() {
    EventMgr::Dispatch<GameEvent::AdClick>();
}

void ShopWindow::OnCloseAD(const core::events::CloseAD&) {
    SetActive(adButton.Get(), false);
}

void ShopWindow::OnVideoRewarded() {
    // The handler is called directly with an empty event, so the ad button goes away here without
    // other listeners of CloseAD being told.
    OnCloseAD({});
}

void ShopWindow::OnVideoRefused() {
    if (auto* ads = platform::AdsMgr::ins()) ads->ShowToast(refdata::RefLanguage::Get(kVideoRefusedKey));
}

void ShopWindow::OnJumpOver(const core::events::JumpOver&) {
    isJumping = false;
}

void ShopWindow::OnGoldChange(const core::events::GoldChange& args) {
    if (auto* gold = goldCounter.Get()) gold->SetTarget(args.gold);
    // A new amount of gold can make any locked skin affordable, so all cells are refreshed, not
    // just the selected one.
    RefreshItems();
    Refresh();
}

void ShopWindow::OnUseItemChange(const core::events::UseItemChange&) {
    // A change of skin touches two cells, the one put on and the one taken off.
    RefreshItems();
}

void ShopWindow::OnUnLockItemSuccess(const core::events::UnLockItemSuccess&) {
    // The cells come first because the tags look for locked states; the other way round a tag
    // could still point at the skin just unlocked.
    RefreshItems();
    if (auto* tags = tagPanel.Get()) tags->Reset();
}

void ShopWindow::OnJumpToSkin(const core::events::JumpToSkin& args) {
    // Until the scroll ends, a release does not arm the snap, so the finger lifted from the tag
    // cannot turn the carousel to a cell it is passing. Without a cell no scroll starts, and
    // OnFrame ends the jump as soon as no scroll is running.
    isJumping = true;
    ChangeSkinInfo(args.cell);
}

}  // namespace game::ui
