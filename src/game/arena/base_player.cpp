/*
 * Holds what the own fish and the bots share: a fish is a head with followers, and its score,
 * speed, size and life all derive from those followers. Joining and leaving go through AddPartner
 * and RemovePartner, which keep the follower list, the slot table, the speed and the name tag in
 * step and ask for a score sort. Enough small followers merge into a middle one, and DeathCheck
 * ends the fish once no follower counts. The objects are pooled, so activation resets the state
 * and deactivation releases the slots. Timed work on protection and skill runs per frame, only
 * while a match is in play.
 */
#include "game/arena/base_player.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/engine.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/arena/fish_info_proxy.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/arena/partner.hpp"
#include "game/arena/player_mgr.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/object_util.hpp"
#include "game/core/particle_mgr.hpp"
#include "game/core/pool_mgr.hpp"
#include "game/progression/remote_config_mgr.hpp"

namespace game::arena {

using core::EventMgr;
using core::GameEvent;
using engine::Vector3;

namespace {

// Remote balance values count only when set; 0 means "not delivered".
float RemoteOr(float remote, float fallback) {
    return remote != 0 ? remote : fallback;
}

}  // namespace

BasePlayer::BasePlayer() = default;
BasePlayer::~BasePlayer() = default;

// --- queries ------------------------------------------------------------------------------

namespace {

// Whether a follower is active in the scene. A follower directly under its fish (as they are)
// is when it is itself and its fish is, read once for all of them by the caller.
bool FollowerActive(const engine::GameObject* follower, const engine::GameObject* fish, bool fishActive) {
    return follower->parent() == fish ? fishActive && follower->activeSelf() : follower->activeInHierarchy();
}

}  // namespace

// Adds kMidScore for a middle follower and 1 for any other. Dead handles and inactive followers
// add nothing, so a fish that is itself inactive scores 0 for the followers directly under it.
int BasePlayer::GetScore() const {
    const engine::GameObject* self = gameObject();
    const bool selfActive = self->activeInHierarchy();
    int score = 0;
    for (const auto& h : partnerList) {
        Partner* p = h.Get();
        if (!p || !FollowerActive(p->gameObject(), self, selfActive)) continue;
        score += p->type == PartnerType::middle ? kMidScore : 1;
    }
    return score;
}

int BasePlayer::GetFishCount() const {
    return moveState == MoveState::Death ? 0 : GetScore();
}

// The -1 puts a dead or invincible fish below every real score, so the radar does not mark such a
// bot as danger.
int BasePlayer::GetChildLv() const {
    if (moveState == MoveState::Death || protectState == ProtectState::Invincible) return -1;
    return GetScore();
}

int BasePlayer::GetMidSizeCount() const {
    const engine::GameObject* self = gameObject();
    const bool selfActive = self->activeInHierarchy();
    int n = 0;
    for (const auto& h : partnerList) {
        Partner* p = h.Get();
        if (p && p->type == PartnerType::middle && FollowerActive(p->gameObject(), self, selfActive)) ++n;
    }
    return n;
}

// Counts child objects, not partnerList, so a follower that has left the list but is still
// shrinking away is included until the pool takes it.
int BasePlayer::CountPartners() const {
    int n = 0;
    for (const auto& child : gameObject()->children()) {
        if (child->GetComponent<Partner>()) ++n;
    }
    return n;
}

int BasePlayer::GetRank() {
    return ArenaMgr::Instance().GetRankIndex(this);
}

std::string BasePlayer::GetName() {
    return "name";
}

void BasePlayer::SetEatCount(int value) {
    eatCount = value;
    if (baseType == BaseType::Player) EventMgr::Dispatch<GameEvent::EatCountChange>(value);
}

// Keeps the charge between 0 and kSkillFull and drives the skill state at both ends: reaching full
// makes it ready, reaching 0 ends it and resets the boost.
void BasePlayer::SetSkillCount(float value) {
    if (value >= kSkillFull) {
        skillCount = kSkillFull;
        // Further gains at full charge do not announce readiness again.
        if (skillState != SkillState::Ready) OnSkillReady();
    } else if (value <= 0) {
        OnSkillOver();
    } else {
        skillCount = value;
    }
    // Reads the stored charge, not the argument, so the bar shows the clamped value, or 0 after
    // OnSkillOver.
    if (auto* info = fishInfoProxy.Get()) info->SetFill(skillCount / kSkillFull);
}

void BasePlayer::SetIsProtect(bool value) {
    isProtect = value;
    if (auto* shield = shieldObject.Get()) shield->SetActive(value);
}

// --- followers ----------------------------------------------------------------------------

void BasePlayer::InitChild() {
    engine::Transform* root = transform();
    auto& pool = core::PoolMgr::Instance();
    // Child 0 stays and everything behind it goes. Index 1 is taken each time because the
    // remaining children move up as one leaves.
    while (root->childCount() > 1) {
        engine::Transform* child = root->GetChild(1);
        pool.Despawn(child->gameObject(), true);
        // Never loop on a child the pool could not take away.
        if (root->childCount() > 1 && root->GetChild(1) == child) child->SetParent(pool.GetRoot(), true);
        if (root->childCount() > 1 && root->GetChild(1) == child) break;
    }
    // The fish needs this one follower at once: with none, its score is 0 and DeathCheck would end
    // it as soon as its protection is over.
    CreatePartner(PartnerType::Low, Vector3{0, 0, 0}, false, true);
}

PartnerSpawn BasePlayer::CreatePartner(PartnerType type, Vector3 localPos, bool withEffect, bool isInit) {
    PartnerSpawn spawn = ArenaMgr::Instance().SpawnPartnerUnder(transform(), type);
    Partner* p = spawn.partner.Get();
    if (!p) return spawn;
    p->transform()->SetLocalPosition(localPos);
    // A follower that already has another state is not joined a second time. If none could be
    // made, the spawn was returned above with an empty handle.
    if (p->state == PartnerState::None) p->JoinPartner(leadTrans.Get(), withEffect, isInit);
    return spawn;
}

void BasePlayer::AddPartner(Partner* p, bool isInit) {
    // Must come first: MergeCandidates accepts listed followers only, and the score and speed read
    // this list too.
    partnerList.emplace_back(p);
    // May merge on the spot, which removes several followers and adds a middle one; the speed, the
    // sort and the tag below then use the result.
    CheckEvolve();
    RecomputeSpeed();
    EventMgr::Dispatch<GameEvent::SortScore>();
    if (auto* info = fishInfoProxy.Get()) info->SetTarget(GetFishCount());
    // Each follower gained in play charges the skill by 1; those made as part of a setup do not.
    if (!isInit) SetSkillCount(SkillCount() + 1);
}

void BasePlayer::RemovePartner(Partner* p, bool /*flag*/) {
    // Taken off the list before the death test, so losing the last follower can end the fish
    // within this call.
    std::erase_if(partnerList, [p](const engine::Handle<Partner>& h) { return h.Get() == p; });
    if (p->posIndex >= 0 && static_cast<size_t>(p->posIndex) < slotPos.size()) {
        FreeSlot(p->posIndex, p->gameObject());
    } else {
        engine::LogError("Remove partner is not contain in the dic！");
    }
    RecomputeSpeed();
    CheckDeath();
    // A loss re-sorts the scores as a gain does, so the leaderboard and the marks follow it.
    EventMgr::Dispatch<GameEvent::SortScore>();
    if (auto* info = fishInfoProxy.Get()) info->SetTarget(GetFishCount());
}

void BasePlayer::FreeSlot(int index, const engine::GameObject* follower) {
    // A slot held by another follower stays taken: freeing it would let two followers share it.
    if (index < 0 || static_cast<size_t>(index) >= slotOccupant.size()) return;
    if (slotOccupant[static_cast<size_t>(index)].Get() == follower)
        slotOccupant[static_cast<size_t>(index)].Reset();
}

// Gives the follower the first free slot in table order and returns its index, or -1 when all are
// taken; in that case it is not moved.
int BasePlayer::SetPartnerPos(engine::GameObject* follower, bool withEffect) {
    const int count = static_cast<int>(slotPos.size());
    for (int k = 0; k < count; ++k) {
        auto& occupant = slotOccupant[static_cast<size_t>(k)];
        if (occupant) continue;
        engine::Tweens(engine())
            .LocalMove(follower->transform(), slotPos[static_cast<size_t>(k)], 0.2f)
            .SetEase(engine::Ease::InOutCubic);
        // Marked at once, while the move still takes 0.2 s, so the next follower picks another
        // slot.
        occupant = follower;
        if (withEffect) {
            EventMgr::Dispatch<GameEvent::CreateParticle>(core::ParticleType::Merge, false,
                                                          follower->transform()->position());
        }
        return k;
    }
    return -1;
}

// Each middle follower costs a fixed amount, down to a floor. With base 5, loss 0.2 and ratio 0.5,
// three of them give 4.4, and from thirteen on the speed stays at 2.5.
void BasePlayer::RecomputeSpeed() {
    speed = std::max(baseSpeed - static_cast<float>(GetMidSizeCount()) * speedLossPerMid,
                     baseSpeed * minSpeedRatio);
}

// --- attacks and movement -------------------------------------------------------------------

void BasePlayer::BeAttacked(AttackerType kind, const std::string& name) {
    SetKillName(name);
    attackerType = kind;
}

// Only records who attacked; the death itself is decided in DeathCheck, which reads killer to
// credit the kill. A null attacker clears the name.
void BasePlayer::BeAttacked(AttackerType kind, BasePlayer* attacker) {
    killer = attacker;
    attackerType = kind;
    SetKillName(attacker ? attacker->UserName() : std::string());
}

void BasePlayer::Move(Vector3 delta) {
    transform()->SetPosition(transform()->position() + delta);
}

void BasePlayer::LookAt(Vector3 point) {
    engine::Transform* head = leadTrans.Get();
    if (!head) return;
    // Only the heading in the plane counts: a point to the right gives 0 degrees, one straight
    // above gives 90, and the other two angles are kept.
    Vector3 d = point - head->position();
    d.z = 0;
    // A zero direction has no heading: keep the one we have.
    if (d.SqrMagnitude() < 1e-10f) return;
    Vector3 e = head->eulerAngles();
    e.z = std::atan2(d.y, d.x) * engine::kRad2Deg;
    head->SetEulerAngles(e);
}

// --- size, protection, skill ----------------------------------------------------------------

void BasePlayer::UpdateSize() {
    const int n = CountPartners();
    auto* collider = leadCollider.Get();
    // A lone follower uses its own radius and returns early, leaving sizeLevel, the range circle
    // and the shield scale as they were.
    if (n == 1) {
        if (collider) collider->SetRadius(kSingleRadius);
        showPos.z = kSingleRadius;
        return;
    }
    // The tier is 2 plus the last ring index whose end lies below n - 1. With ends 6 and 18, seven
    // followers give tier 1, eight give tier 2 and twenty give tier 3.
    int tier = 1;
    for (size_t i = 0; i < ringEnd.size(); ++i) {
        if (ringEnd[i] < n - 1) tier = static_cast<int>(i) + 2;
    }
    showPos.x = static_cast<float>(tier);
    showPos.y = static_cast<float>(n);
    sizeLevel = tier;
    // Equals (tier + 1) * kTierRadius, so the smallest tier already has two steps.
    const float radius = static_cast<float>(tier) * kTierRadius + kTierRadius;
    if (collider) collider->SetRadius(radius);
    if (auto* info = fishInfoProxy.Get()) info->SetHeigh(static_cast<float>(tier) * kTierRadius);
    showPos.z = radius;
    // The circle is scaled only while it is shown; one switched on later gets its scale at the
    // next UpdateSize.
    if (auto* circle = circleRenderer.Get(); circle && circle->gameObject()->activeSelf()) {
        circle->transform()->SetLocalScale({radius, radius, radius});
    }
    SetProtectSize(radius);
}

void BasePlayer::SetProtectSize(float radius) {
    if (auto* shield = shieldObject.Get()) {
        const float s = radius * kShieldScale;
        shield->transform()->SetLocalScale({s, s, s});
    }
}

// Takes either a switch, 0 or 1, or the seconds of protection left. Above 1.5 the shield keeps its
// current state, so it must have been switched on before.
void BasePlayer::SetProtectActive(float x) {
    engine::GameObject* shield = shieldObject.Get();
    if (!shield) return;
    if (x == 0 || x == 1) {
        shield->SetActive(x != 0);
    } else if (x <= 1.5f) {
        // The last 1.5 s blink: shown for one 15th of a second out of every four.
        shield->SetActive((static_cast<int>(x * 15) & 3) == 0);
    }
}

// Leaving protection clears the tag but not the shield: OnFrame hides that on its next pass in
// play. Entering it shows the shield and sets the tag to 1. Either way the crown or danger mark is
// dropped until the next score sort.
void BasePlayer::SetProtectState(ProtectState s) {
    protectState = s;
    auto* info = fishInfoProxy.Get();
    if (s == ProtectState::None) {
        if (info) info->SetIsProtect(false);
    } else {
        if (info) info->SetIsProtect(true);
        SetProtectActive(1);
        if (info) info->SetTarget(1);
    }
    if (info) info->SetProtectState(InfoState::None);
}

void BasePlayer::SetTrails(bool on) {
    for (const auto& h : partnerList) {
        if (Partner* p = h.Get()) p->SetTrailColor(on);
    }
}

void BasePlayer::ResetSkill() {
    skillActive = false;
    // Written directly: SetSkillCount(0) would call OnSkillOver, which calls this method again
    // without end.
    skillCount = 0;
    speedMul = 1;
    SetTrails(false);
    if (auto* info = fishInfoProxy.Get()) info->SetFill(0);
    skillState = SkillState::None;
}

void BasePlayer::UpdateSkill() {
    // Drains only a skill in use. Falling below full leaves the state at Ready, so the drain goes
    // on until SetSkillCount reaches 0 and resets the speed; followers gained meanwhile prolong
    // it.
    if (skillState == SkillState::Ready && skillActive)
        SetSkillCount(SkillCount() - kSkillDrain * engine().time.deltaTime);
}

void BasePlayer::SetSkillState(SkillState s) {
    skillState = s;
    if (s == SkillState::None) ResetSkill();
}

// Needs the Ready state: UpdateSkill drains the charge in that state only, and the drain is what
// ends the boost.
void BasePlayer::UseSkill() {
    speedMul = kSkillSpeed;
    SetTrails(true);
    skillActive = true;
}

void BasePlayer::OnSkillReady() {
    skillState = SkillState::Ready;
}

void BasePlayer::OnSkillOver() {
    skillState = SkillState::None;
    ResetSkill();
}

// --- merge ----------------------------------------------------------------------------------

std::vector<Partner*> BasePlayer::MergeCandidates() const {
    // Only followers that really follow this fish may merge: one already shrinking away (taken by
    // a hazard, or merged before) is still a child for a moment, and taking it again would free a
    // slot it no longer holds, pool it twice and raise the score out of nothing.
    std::vector<Partner*> listed;
    listed.reserve(partnerList.size());
    for (const auto& h : partnerList) {
        if (Partner* p = h.Get()) listed.push_back(p);
    }
    // Sorted by address for the binary search below; std::less gives pointers a total order, which
    // a plain < does not promise.
    std::sort(listed.begin(), listed.end(), std::less<Partner*>());
    std::vector<Partner*> out;
    for (const auto& child : gameObject()->children()) {
        auto* p = child->GetComponent<Partner>();
        if (!p || p->type != PartnerType::Low || p->state != PartnerState::Join) continue;
        if (!child->activeInHierarchy()) continue;
        // The result follows the order of the children, not that of the sorted list, so the
        // earliest children merge first.
        if (std::binary_search(listed.begin(), listed.end(), p, std::less<Partner*>())) out.push_back(p);
    }
    return out;
}

void BasePlayer::CheckEvolve() {
    // The middle follower made by OnEvolve can lead back here through AddPartner; the state check
    // stops a merge within a merge.
    if (evolveState == EvolveState::Evolution || CountPartners() < 2) return;
    if (static_cast<int>(MergeCandidates().size()) > kEvolveCount - 1) OnEvolve();
}

void BasePlayer::OnEvolve() {
    // Set before any follower is removed: DeathCheck returns early in this state, so a fish whose
    // followers are all being merged does not die halfway.
    evolveState = EvolveState::Evolution;
    std::vector<Partner*> candidates = MergeCandidates();
    // Read before the removals; the middle follower appears where the first candidate stood.
    Vector3 mergePoint = candidates.empty() ? Vector3{} : candidates.front()->transform()->localPosition();
    // Exactly kEvolveCount followers are used up, and any beyond that stay for a later merge.
    if (candidates.size() > static_cast<size_t>(kEvolveCount)) candidates.resize(kEvolveCount);
    // Handles, since removing one follower runs events that could take another away; each is
    // checked again before use.
    std::vector<engine::Handle<Partner>> merged(candidates.begin(), candidates.end());
    for (auto& h : merged) {
        if (Partner* p = h.Get()) {
            // Leaves the fish first, so its slot and list entry are gone before Recycle puts the
            // object away.
            RemovePartner(p, true);
            p->Recycle();
        }
    }
    CreatePartner(PartnerType::middle, mergePoint, true, true);
    engine().routines.Start(this, EvolveEnd());
}

// Keeps the fish from merging again, and from dying, for kEvolveLock seconds after a merge.
engine::Routine BasePlayer::EvolveEnd() {
    co_await engine::Seconds{kEvolveLock};
    evolveState = EvolveState::None;
}

// --- death ----------------------------------------------------------------------------------

bool BasePlayer::IsGone() const {
    return moveState == MoveState::Death || !gameObject()->activeInHierarchy();
}

void BasePlayer::DeathCheck(GameEvent deathEvent) {
    if (moveState == MoveState::Death || evolveState == EvolveState::Evolution ||
        protectState == ProtectState::Invincible) {
        return;
    }
    engine::GameObject* self = gameObject();
    // Drops followers that are gone, inactive or no longer direct children, and frees their slots,
    // so the count below rests on those still present.
    std::erase_if(partnerList, [this, self](const engine::Handle<Partner>& h) {
        Partner* p = h.Get();
        if (p && p->gameObject()->parent() == self && p->gameObject()->activeInHierarchy()) return false;
        if (p) FreeSlot(p->posIndex, p->gameObject());
        return true;
    });
    if (GetFishCount() > 0) return;
    // Only a bot's kill is counted here, and before the events below go out.
    if (BasePlayer* k = killer.Get(); k && k->baseType == BaseType::Enemy) k->SetEatCount(k->EatCount() + 1);
    // Set before anything else is told: the sort, OnDie and the death event can lead back here,
    // and the check at the top then stops a second death.
    moveState = MoveState::Death;
    // Removed before the sort, so the new order holds living fish only.
    ArenaMgr::Instance().RemoveFish(this);
    EventMgr::Dispatch<GameEvent::SortScore>();
    OnDie();
    auto& pool = core::PoolMgr::Instance();
    if (engine::GameObject* ripple = pool.Spawn("Env", "ripple", pool.GetRoot(), false, false)) {
        ripple->transform()->SetPosition(transform()->position());
    }
    SetDeathCount(DeathCount() + 1);
    if (deathEvent == GameEvent::PlayerDie) {
        EventMgr::Dispatch<GameEvent::PlayerDie>(this);
    } else {
        EventMgr::Dispatch<GameEvent::EnemyDie>(this);
    }
    // Comes last, because the ripple and the listeners of the death event still use this fish.
    RecycleObject(self, false);
}

void BasePlayer::RecycleObject(engine::GameObject* obj, bool shrink) {
    if (!obj) return;
    if (!shrink) {
        core::PoolMgr::Instance().Despawn(obj, false);
        return;
    }
    // The object may be gone when the shrinking ends 0.35 s later, so the callback holds a handle
    // and skips the despawn if it is empty.
    engine::Handle<engine::GameObject> target(obj);
    engine::Tweens(engine())
        .Scale(obj->transform(), 0.f, 0.35f)
        .SetEase(engine::Ease::InOutCirc)
        .OnComplete([target] {
            if (engine::GameObject* go = target.Get()) core::PoolMgr::Instance().Despawn(go, true);
        });
}

// --- engine hooks ---------------------------------------------------------------------------

void BasePlayer::OnCreate() {
    using core::ObjectUtil;
    fishInfoProxy = ObjectUtil::FindChild<FishInfoProxy>(this, "Lead/Center/BG");
    circleRenderer = ObjectUtil::FindChild<engine::SpriteRenderer>(this, "Lead/Circle");
    leadTrans = ObjectUtil::FindChild<engine::Transform>(this, "Lead");
    shieldObject = ObjectUtil::FindChild<engine::GameObject>(this, "Lead/Protect");
    // Depends on leadTrans found just above; without a head the collider stays empty, and
    // UpdateSize skips it.
    if (engine::Transform* head = leadTrans.Get())
        leadCollider = head->gameObject()->GetComponent<engine::CircleCollider2D>();
    if (auto* info = fishInfoProxy.Get()) info->Init();
    eatCount = 0;
    const auto& mgr = PlayerMgr::Instance();
    slotPos = mgr.DenseSlotPos();
    // Runs parallel to slotPos: one index names both a place and its holder, so the two must keep
    // the same length.
    slotOccupant.assign(slotPos.size(), {});
    ringEnd = mgr.ringEnd;
    if (auto* circle = circleRenderer.Get()) circle->gameObject()->SetActive(false);
    if (auto* shield = shieldObject.Get()) shield->SetActive(false);
    UpdateMoveDir();
}

// Clears what the object's previous use left behind and starts it invincible. The listener added
// here is paired with the removal in OnDeactivate.
void BasePlayer::OnActivate() {
    killer.Reset();
    SetKillName("");
    ResetSkill();
    partnerList.clear();
    EventMgr::AddListener<GameEvent::StartClick>(this, &BasePlayer::OnStartClick);
    moveState = MoveState::None;
    evolveState = EvolveState::None;
    SetProtectState(ProtectState::Invincible);
    protectTimer = 0;
}

void BasePlayer::OnDeactivate() {
    EventMgr::RemoveListener<GameEvent::StartClick>(this, &BasePlayer::OnStartClick);
    // OnActivate clears the follower list but not the slots, so they are released here; otherwise
    // the next use would start with places taken.
    for (auto& occupant : slotOccupant) occupant.Reset();
}

void BasePlayer::OnFrame() {
    const MatchState state = MatchMgr::Instance().State();
    if (state == MatchState::Main) {
        // Activation shows the shield along with the protection; on the home screen it is switched
        // off again.
        if (auto* shield = shieldObject.Get(); shield && shield->activeSelf()) shield->SetActive(false);
    }
    if (state != MatchState::Game) return;
    UpdateSkill();
    CheckDeath();
    if (protectState != ProtectState::Invincible) {
        protectTimer = 0;
        SetProtectActive(0);
    } else {
        protectTimer += engine().time.deltaTime;
        // Passes the time left, which makes the shield blink near the end; the state itself
        // changes only once the full time has passed.
        SetProtectActive(kProtectTime - protectTimer);
        if (protectTimer >= kProtectTime) {
            protectTimer = 0;
            SetProtectState(ProtectState::None);
        }
    }
}

// Reads the balance values as the match starts, with the defaults standing in for any that are 0,
// and restarts the protection so that its full time falls into play.
void BasePlayer::OnStartClick(const core::events::StartClick&) {
    auto& remote = progression::RemoteConfigMgr::Instance();
    minSpeedRatio = RemoteOr(remote.GetDecMiniSpeed(), remote.defaultDecMiniSpeed);
    speedLossPerMid = RemoteOr(remote.GetDecSpeedValue(), remote.defaultDecSpeedValue);
    baseSpeed = RemoteOr(remote.GetPlayerSpeedValue(), remote.defaultPlayerSpeedValue);
    speed = baseSpeed;
    if (auto* circle = circleRenderer.Get())
        circle->gameObject()->SetActive(MatchMgr::Instance().ShowRange());
    moveState = MoveState::None;
    evolveState = EvolveState::None;
    SetProtectState(ProtectState::Invincible);
    protectTimer = 0;
}

}  // namespace game::arena
