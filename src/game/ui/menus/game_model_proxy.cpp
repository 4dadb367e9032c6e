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

void Choose(GameMode mode) {
    platform::AdManager::Instance()->ShowInterstitial(GameModelProxy::kChoosePlacement);
    core::EventMgr::Dispatch<core::GameEvent::GameModelChange>(mode);
}

void Shake(engine::Animator* animator) {
    if (animator) animator->SetTrigger("Lock");
}

}  // namespace

void GameModelProxy::OnCreate() {
    classicButton = ObjectUtil::FindChild<engine::ui::Button>(this, "btnClassic");
    soloButton = ObjectUtil::FindChild<engine::ui::Button>(this, "btnSoloModel");
    battleRoyaleButton = ObjectUtil::FindChild<engine::ui::Button>(this, "btnBattleRoyale");
    soloLock = ObjectUtil::FindChild<engine::ui::Image>(this, "btnSoloModel/imgLock");
    battleRoyaleLock = ObjectUtil::FindChild<engine::ui::Image>(this, "btnBattleRoyale/imgLock");
    soloAnimator = ObjectUtil::FindChild<engine::Animator>(this, "btnSoloModel");
    battleRoyaleAnimator = ObjectUtil::FindChild<engine::Animator>(this, "btnBattleRoyale");
    soloDescText = ObjectUtil::FindChild<engine::ui::Text>(this, "btnSoloModel/txtDec");
    battleRoyaleDescText = ObjectUtil::FindChild<engine::ui::Text>(this, "btnBattleRoyale/txtDec");
    levelText = RefLanguage::Get("Level");
    unlockText = RefLanguage::Get("unlock");
    soloDesc = RefLanguage::Get(soloDesc);
    battleRoyaleDesc = RefLanguage::Get(battleRoyaleDesc);
}

void GameModelProxy::OnActivate() {
    Refresh();
    if (auto* b = classicButton.Get()) b->onClick.AddListener(this, &GameModelProxy::OnClassicClick);
    if (auto* b = soloButton.Get()) b->onClick.AddListener(this, &GameModelProxy::OnSoloClick);
    if (auto* b = battleRoyaleButton.Get()) b->onClick.AddListener(this, &GameModelProxy::OnBattleRoyaleClick);
}

void GameModelProxy::OnDeactivate() {
    if (auto* b = classicButton.Get()) b->onClick.RemoveListener(this, &GameModelProxy::OnClassicClick);
    if (auto* b = soloButton.Get()) b->onClick.RemoveListener(this, &GameModelProxy::OnSoloClick);
    if (auto* b = battleRoyaleButton.Get())
        b->onClick.RemoveListener(this, &GameModelProxy::OnBattleRoyaleClick);
}

void GameModelProxy::Refresh() {
    const int level = Level();
    ShowCard(soloDescText.Get(), soloLock.Get(), level >= kSoloModeLevel, soloDesc, kSoloModeLevel);
    ShowCard(battleRoyaleDescText.Get(), battleRoyaleLock.Get(), level >= kBattleRoyaleLevel, battleRoyaleDesc,
             kBattleRoyaleLevel);
}

void GameModelProxy::ShowCard(engine::ui::Text* desc, engine::ui::Image* lock, bool open,
                              const std::string& openDesc, int unlockLevel) const {
    if (desc) desc->SetText(open ? openDesc : engine::Format("{0} {1} {2}", levelText, unlockLevel, unlockText));
    if (lock) lock->gameObject()->SetActive(!open);
}

void GameModelProxy::OnClassicClick() {
    Choose(GameMode::Classic);
}

void GameModelProxy::OnSoloClick() {
    if (Level() < kSoloModeLevel) {
        Shake(soloAnimator.Get());
        return;
    }
    Choose(GameMode::SoloMode);
}

void GameModelProxy::OnBattleRoyaleClick() {
    if (Level() < kBattleRoyaleLevel) {
        Shake(battleRoyaleAnimator.Get());
        return;
    }
    Choose(GameMode::BattleRoyale);
}

}  // namespace game::ui
