/*
 * Offers the match reward in two ways: plain at once, or multiplied after a rewarded video. Each
 * activation clears the used flag that both buttons share, so the first click on either one locks
 * out the other. The offer is drawn by weight and sets the label, the icon colour and the
 * DoubleType paid later. Payment leaves here as a Collect event or, once the video reports back,
 * as a call to GoldMgr; both clicks end with BackMenu.
 */
#include "game/ui/over/collection_proxy.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/game_util.hpp"
#include "game/core/object_util.hpp"
#include "game/core/object_util_ui.hpp"
#include "game/platform/ads_mgr.hpp"
#include "game/refdata/ref_language.hpp"
#include "game/ui/framework/base_window.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(CollectionProxy);

using core::EventMgr;
using core::GameEvent;
using core::GameUtil;
using core::ObjectUtil;
using progression::DoubleType;
using refdata::RefLanguage;

namespace {

constexpr const char* kTripleColor = "FD4C4CFF";
constexpr const char* kDoubleColor = "333333FF";

}  // namespace

void CollectionProxy::OnCreate() {
    collectButton = ObjectUtil::FindChild<engine::ui::Button>(this, "btnCollect");
    doubleButton = ObjectUtil::FindChild<engine::ui::Button>(this, "btnDouble");
    doubleText = ObjectUtil::FindChild<engine::ui::Text>(this, "btnDouble/txt");
    doubleImage = ObjectUtil::FindChild<engine::ui::Image>(this, "btnDouble/img");
    doubleKey = "Double";
    tripleKey = "Triple";
}

void CollectionProxy::OnActivate() {
    used = false;
    // The offer is drawn when the result screen shows, not when the screen is made hidden ahead
    // of the game over (WindowMgr::MakeAhead): that draw would only shift the match's random numbers.
    auto* window = gameObject()->GetComponentInParent<BaseWindow>();
    // A panel with no window above it has nothing to wait for and draws its offer at once.
    if (!window || window->hasOpen) RefreshDoubleButton();
    if (auto* b = collectButton.Get()) b->onClick.AddListener(this, &CollectionProxy::OnCollectClick);
    if (auto* b = doubleButton.Get()) {
        b->gameObject()->SetActive(true);
        b->onClick.AddListener(this, &CollectionProxy::OnDoubleClick);
    }
}

void CollectionProxy::OnDeactivate() {
    if (auto* b = collectButton.Get()) b->onClick.RemoveListener(this, &CollectionProxy::OnCollectClick);
    if (auto* b = doubleButton.Get()) b->onClick.RemoveListener(this, &CollectionProxy::OnDoubleClick);
}

void CollectionProxy::RefreshDoubleButton() {
    // The index drawn matches the order of offerWeights: index 0 has weight 1 of 3 and means
    // triple, index 1 has weight 2 of 3 and means double. Reordering the weights would swap the
    // odds.
    if (GameUtil::RandomIndexByWeight(offerWeights) == 0) {
        offer = DoubleType::Thrice;
        if (auto* img = doubleImage.Get()) img->color = GameUtil::HexToColor(kTripleColor);
        if (auto* t = doubleText.Get())
            t->SetText(std::string("<color=#") + kTripleColor + ">" + RefLanguage::Get(tripleKey) +
                       "</color>");
    } else {
        offer = DoubleType::Double;
        // Both branches set the text and the image colour, since the panel may still show the
        // other offer from an earlier draw.
        core::ObjectUtilUi::SetLangText(doubleText.Get(), doubleKey);
        if (auto* img = doubleImage.Get()) img->color = GameUtil::HexToColor(kDoubleColor);
    }
}

void CollectionProxy::OnCollectClick() {
    if (used) return;
    used = true;
    // The reward is sent out before the return to the menu, the same order as in the refused case
    // of OnDoubleClick.
    EventMgr::Dispatch<GameEvent::Collect>();
    EventMgr::Dispatch<GameEvent::BackMenu>();
    if (auto* ads = platform::AdsMgr::ins()) ads->RequestNativeInterstitialAd();
}

void CollectionProxy::OnDoubleClick() {
    if (used) return;
    used = true;
    auto* ads = platform::AdsMgr::ins();
    // A missing ads manager counts as a refusal. When the request is accepted no Collect is sent
    // from here, and the reward comes through OnRewardVideoDone instead.
    const bool accepted = ads && ads->RequestRewardVideoAd([this] { OnRewardVideoDone(); });
    if (!accepted) {
        // The player earned the plain reward; a refused video must not take it away.
        EventMgr::Dispatch<GameEvent::Collect>();
        const std::string notice = RefLanguage::Get(kVideoRefusedKey);
        if (ads) {
            ads->ShowToast(notice);
        } else {
            engine::LogWarning("{0}", notice);
        }
    }
    // Sent whether or not the video was accepted, and without waiting for it to finish.
    EventMgr::Dispatch<GameEvent::BackMenu>();
}

void CollectionProxy::OnRewardVideoDone() {
    // Uses the offer set by RefreshDoubleButton, so the payout follows the draw that also set the
    // label.
    progression::GoldMgr::Instance().DoubleReward(offer);
}

}  // namespace game::ui
