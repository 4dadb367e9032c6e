/*
 * Makes a BasePlayer the fish the user steers. SetDir only turns the head; in play, each frame
 * reads the head's direction, stops it at the arena's edges, moves the fish and reports a camera
 * size. Gains, evolving and death add sounds or vibration to the base behaviour, and skill changes
 * and death go out as events. The listeners for skin, name and kills are added on activation and
 * removed on deactivation, so the two lists must match.
 */
#include "game/arena/player.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/arena/partner.hpp"
#include "game/core/clamped_sum.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/prefs_util.hpp"
#include "game/platform/ads_mgr.hpp"
#include "game/progression/setting_mgr.hpp"
#include "game/progression/shop_mgr.hpp"
#include "game/refdata/ref_language.hpp"
#include "game/refdata/ref_task.hpp"

namespace game::arena {

FISH_REGISTER_COMPONENT(Player);

using core::EventMgr;
using core::GameEvent;
using progression::SettingMgr;
using progression::SoundType;
using progression::VibrateType;

namespace {

std::string DefaultName() {
    auto lang = refdata::RefLanguage::CurLanguage();
    const bool chinese =
        lang == engine::SystemLanguage::Chinese || lang == engine::SystemLanguage::ChineseSimplified;
    return chinese ? "一条小鱼鱼" : "_player";
}

}  // namespace

Player::Player() {
    baseType = BaseType::Player;
}

void Player::SetPlayerName(const std::string& name) {
    playerName = name;
    // Stored before it is announced, so a listener that reads the prefs finds the new name.
    core::PrefsUtil::SetString(kPlayerNameKey, name);
    EventMgr::Dispatch<GameEvent::PlayerNameChange>(name);
}

void Player::SetDir(float degrees) {
    if (engine::Transform* head = leadTrans.Get()) head->SetLocalEulerAngles({0, 0, degrees});
}

void Player::TryUseSkill() {
    if (skillState == SkillState::Ready) UseSkill();
}

void Player::ShowFish(bool show) {
    engine::Transform* root = transform();
    // The model hangs under the root's second child; with fewer children there is nothing to show
    // or hide.
    if (root->childCount() < 2) return;
    if (engine::Transform* fish = root->GetChild(1)->Find("Fish")) fish->gameObject()->SetActive(show);
}

void Player::RefreshPartnerSkins() {
    // Copy: a reskin never changes the list, but the list is ours and handles may read null.
    auto list = partnerList;
    for (const auto& h : list) {
        if (Partner* p = h.Get()) p->RefrshSkin();
    }
}

void Player::UpdateCameraSize() {
    // No size goes out while the fish evolves; OnFrame calls this each frame of play, so the first
    // one afterwards catches up.
    if (evolveState == EvolveState::Evolution) return;
    EventMgr::Dispatch<GameEvent::ChangeCameraSize>(GetFishCount() / 10);
}

// --- overrides ------------------------------------------------------------------------------

void Player::OnSkillReady() {
    BasePlayer::OnSkillReady();
    EventMgr::Dispatch<GameEvent::SkillReady>();
}

void Player::CheckDeath() {
    DeathCheck(GameEvent::PlayerDie);
}

void Player::RemovePartner(Partner* p, bool) {
    // The caller's flag is dropped: the base step gets false for the own fish in every case.
    BasePlayer::RemovePartner(p, false);
}

void Player::OnCreate() {
    BasePlayer::OnCreate();
    // Goes through SetPlayerName, so on a first run the default name is stored and announced as
    // well.
    SetPlayerName(core::PrefsUtil::GetString(kPlayerNameKey, DefaultName()));
    baseType = BaseType::Player;
}

void Player::OnEvolve() {
    BasePlayer::OnEvolve();
    SettingMgr::Instance().PlaySound(SoundType::Evo, false);
}

void Player::OnDeactivate() {
    BasePlayer::OnDeactivate();
    EventMgr::RemoveListener<GameEvent::UseItemChange>(this, &Player::OnUseItemChange);
    EventMgr::RemoveListener<GameEvent::UserNameChange>(this, &Player::OnUserNameChange);
    EventMgr::RemoveListener<GameEvent::KillEnemy>(this, &Player::OnKillEnemy);
}

void Player::OnFrame() {
    BasePlayer::OnFrame();
    // A death in the base step has already put this fish back in the pool.
    if (IsGone()) return;
    if (MatchMgr::Instance().State() != MatchState::Game) return;
    UpdateMoveDir();
    UpdateSize();
    // Here pos is a direction, set by UpdateMoveDir just before, not a place. Frame time makes the
    // step independent of the frame rate: speed 4, multiplier 1 and 0.02 s move a full-length
    // direction 0.08 units.
    Move(pos * (speed * engine().time.deltaTime * speedMul));
    UpdateCameraSize();
}

void Player::OnSkillOver() {
    BasePlayer::OnSkillOver();
    EventMgr::Dispatch<GameEvent::SkillOver>();
}

void Player::OnDie() {
    auto& settings = SettingMgr::Instance();
    settings.PlaySound(SoundType::Death, false);
    // The ad is asked for only when an ads manager exists; without one the death goes on as usual.
    if (auto* ads = platform::AdsMgr::ins()) ads->RequestNativeInterstitialAd();
    settings.Vibrate(VibrateType::None);
    EventMgr::Dispatch<GameEvent::KillPlayer>(KillName());
}

std::string Player::GetName() {
    return PlayerName();
}

void Player::OnActivate() {
    // Set before the base activation, so that step already runs with the skin in use. Shop item
    // ids start at skinIdBase, and skins count from 0.
    skinID = progression::ShopMgr::Instance().GetUsedItemId() - skinIdBase;
    BasePlayer::OnActivate();
    EventMgr::AddListener<GameEvent::UseItemChange>(this, &Player::OnUseItemChange);
    EventMgr::AddListener<GameEvent::UserNameChange>(this, &Player::OnUserNameChange);
    EventMgr::AddListener<GameEvent::KillEnemy>(this, &Player::OnKillEnemy);
}

void Player::AddPartner(Partner* p, bool isInit) {
    BasePlayer::AddPartner(p, isInit);
    auto& settings = SettingMgr::Instance();
    settings.PlaySound(SoundType::Partner, false);
    settings.Vibrate(VibrateType::Light);
}

void Player::UpdateMoveDir() {
    engine::Transform* head = leadTrans.Get();
    if (!head) return;
    pos = head->right();
    const auto& arena = ArenaMgr::Instance();
    engine::Transform* root = transform();
    // Every follower counts, not only the head: the whole swarm stays inside.
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Vector3 w = root->GetChild(i)->position();
        turnAngle = 0;
        // Only the outward part of the direction is dropped, so the fish slides along the edge.
        // With halfWidth 50, a child at x = 50.5 turns a direction of (0.7, 0.7) into (0, 0.7),
        // while heading left stays free.
        if ((w.x > arena.halfWidth && pos.x > 0) || (w.x <= -arena.halfWidth && pos.x <= 0)) pos.x = 0;
        if ((w.y > arena.halfHeight && pos.y > 0) || (w.y <= -arena.halfHeight && pos.y <= 0)) pos.y = 0;
    }
}

// --- events ---------------------------------------------------------------------------------

void Player::OnUseItemChange(const core::events::UseItemChange& args) {
    // Changed first, because each follower reads its leader's skinID when it reloads its model.
    skinID = args.itemId - skinIdBase;
    RefreshPartnerSkins();
}

void Player::OnUserNameChange(const core::events::UserNameChange& args) {
    SetPlayerName(args.name);
}

void Player::OnKillEnemy(const core::events::KillEnemy&) {
    SetEatCount(EatCount() + 1);
    // The match's eat count is separate from this stored total, which goes on across matches and
    // starts from 0 when the key is missing. It is written before TaskValueChange, so a listener
    // that reads it finds the new total.
    core::PrefsUtil::SetInt(kKillNumKey,
                            core::ClampedSum(core::PrefsUtil::GetInt(kKillNumKey, 0), 1, "KillNum"));
    EventMgr::Dispatch<GameEvent::TaskValueChange>(refdata::TaskType::KillNum);
}

}  // namespace game::arena
