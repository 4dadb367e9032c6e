/*
 * Builds one card per entry of the mode table at creation, hooks the card buttons while the
 * component is active, and answers a tap with a shake or a mode change. The look of the cards is
 * redrawn by Refresh, which activation runs first, while a tap checks the level again for itself.
 * Cards are stored under the mode's value and the click operations by position, so the enum, the
 * table and kCardClicks have to keep the same order.
 */
#include "game/ui/menus/game_model_proxy.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/log/log.hpp"
#include "engine/render/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/object_util.hpp"
#include "game/platform/ad_manager.hpp"
#include "game/progression/grade_mgr.hpp"
#include "game/refdata/ref_language.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(GameModelProxy);

using arena::GameMode;
using core::ObjectUtil;
using refdata::RefLanguage;

namespace {

int Level() {
    return progression::GradeMgr::Instance().GetLevel();
}

// MainWindow answers this event by showing the mode on its start button and hiding the mode panel.
void Choose(GameMode mode) {
    platform::AdManager::Instance()->ShowInterstitial(GameModelProxy::kChoosePlacement);
    core::EventMgr::Dispatch<core::GameEvent::GameModelChange>(mode);
}

// The animator is null when the template's card has none; the tap on a locked card then has no
// visible answer.
void Shake(engine::Animator* animator) {
    if (animator) animator->SetTrigger("Lock");
}

// The click operation of each card, in table order.
constexpr std::array<void (GameModelProxy::*)(), arena::kModeTable.size()> kCardClicks{
    &GameModelProxy::OnClassicClick, &GameModelProxy::OnSoloClick, &GameModelProxy::OnBattleRoyaleClick};

}  // namespace

void GameModelProxy::OnCreate() {
    // Has to come first: the named handles below are copied out of the cards, so before this call
    // they would be copied empty.
    FindCards();
    const Card& solo = cards_[static_cast<size_t>(GameMode::SoloMode)];
    const Card& royale = cards_[static_cast<size_t>(GameMode::BattleRoyale)];
    classicButton = cards_[static_cast<size_t>(GameMode::Classic)].button;
    soloButton = solo.button;
    battleRoyaleButton = royale.button;
    soloLock = solo.lock;
    battleRoyaleLock = royale.lock;
    soloAnimator = solo.animator;
    battleRoyaleAnimator = royale.animator;
    soloDescText = solo.desc;
    battleRoyaleDescText = royale.desc;
    levelText = RefLanguage::Get("Level");
    unlockText = RefLanguage::Get("unlock");
    soloDesc = solo.openDesc;
    battleRoyaleDesc = royale.openDesc;
}

// A card that is always open keeps its template's lock-free look and text.
void GameModelProxy::FindCards() {
    for (const arena::ModeEntry& entry : arena::kModeTable) {
        Card& card = cards_[static_cast<size_t>(entry.mode)];
        const std::string path = entry.cardName;
        card.button = ObjectUtil::FindChild<engine::ui::Button>(this, path);
        // An always open card keeps empty lock, animator and text fields. Refresh makes the same
        // test, so such a card does not reach ShowCard, which would overwrite its text with the
        // empty openDesc.
        if (entry.unlockLevel <= 0) continue;
        card.lock = ObjectUtil::FindChild<engine::ui::Image>(this, path + "/imgLock");
        card.animator = ObjectUtil::FindChild<engine::Animator>(this, path);
        card.desc = ObjectUtil::FindChild<engine::ui::Text>(this, path + "/txtDec");
        card.openDesc = RefLanguage::Get(entry.descKey);
    }
}

void GameModelProxy::OnActivate() {
    Refresh();
    for (size_t i = 0; i < cards_.size(); ++i) {
        // Paired with OnDeactivate, which removes the same object and method, so reactivation does
        // not pile up listeners.
        if (auto* b = cards_[i].button.Get()) b->onClick.AddListener(this, kCardClicks[i]);
    }
}

void GameModelProxy::OnDeactivate() {
    for (size_t i = 0; i < cards_.size(); ++i) {
        if (auto* b = cards_[i].button.Get()) b->onClick.RemoveListener(this, kCardClicks[i]);
    }
}

void GameModelProxy::Refresh() {
    const int level = Level();
    for (const arena::ModeEntry& entry : arena::kModeTable) {
        // Reaching the unlock level is enough: for an entry at 5, level 4 is locked and level 5 is
        // open. OnCardClick draws the same boundary.
        if (entry.unlockLevel > 0)
            ShowCard(cards_[static_cast<size_t>(entry.mode)], level >= entry.unlockLevel, entry.unlockLevel);
    }
}

void GameModelProxy::ShowCard(const Card& card, bool open, int unlockLevel) const {
    // A locked card with unlockLevel 10 reads levelText, 10 and unlockText, separated by spaces.
    if (auto* desc = card.desc.Get())
        desc->SetText(open ? card.openDesc
                           : engine::Format("{0} {1} {2}", levelText, unlockLevel, unlockText));
    if (auto* lock = card.lock.Get()) lock->gameObject()->SetActive(!open);
}

void GameModelProxy::OnCardClick(GameMode mode) {
    // Reads the current level instead of the drawn state, so a card that still looks locked can be
    // chosen as soon as the level is reached.
    if (Level() < arena::ModeOf(mode).unlockLevel) {
        Shake(cards_[static_cast<size_t>(mode)].animator.Get());
        return;
    }
    Choose(mode);
}

void GameModelProxy::OnClassicClick() {
    OnCardClick(GameMode::Classic);
}

void GameModelProxy::OnSoloClick() {
    OnCardClick(GameMode::SoloMode);
}

void GameModelProxy::OnBattleRoyaleClick() {
    OnCardClick(GameMode::BattleRoyale);
}

}  // namespace game::ui
