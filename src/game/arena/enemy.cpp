/*
 * Runs a computer-controlled fish: each frame it swims along its lead's heading, then thinks once
 * the start delay is over and no edge pause is on. Scan offers the nearby colliders, nearest
 * first, to the trap, fish and egg checks, and the first that accepts sets `target` and the
 * verdict in `state`. The current FSM state then acts, and ReportVerdict turns the verdict into a
 * transition of the table laid down in BuildFsm. The seek and flee timers end an action by setting
 * the verdict to Lost.
 */
#include "game/arena/enemy.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/component_registry.hpp"
#include "engine/engine.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/layers.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/arena/chase_state.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/arena/partner.hpp"
#include "game/arena/patrol_state.hpp"
#include "game/arena/player.hpp"
#include "game/arena/player_mgr.hpp"
#include "game/arena/runaway_state.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/game_util.hpp"

namespace game::arena {

FISH_REGISTER_COMPONENT(Enemy);

namespace {

// Gates swimming, scanning and the start delay, which all stand still outside a running match.
bool InGame() {
    return MatchMgr::Instance().State() == MatchState::Game;
}

constexpr const char* kTagPlayer = "Player";
constexpr const char* kTagEnemy = "Enemy";
constexpr const char* kTagPartner = "Partner";
constexpr const char* kTagTrap = "Trap";

}  // namespace

// ---- set-up
// ----------------------------------------------------------------------------------

void Enemy::ResetData(const BotTuning& t) {
    tuning = t;
    const float r = engine().random.Range(-t.offsetSpeed, t.offsetSpeed);
    baseSpeed = speed = t.defaultSpeed + r;
    // One jitter for the three times, so a bot that chases long also flees and
    // rests long.
    const float j = engine().random.Range(-t.timeOffset, t.timeOffset);
    fleeTime = t.fleeCD + j;
    seekTime = t.seekTime + j;
    seekColdTime = t.seekColdTime + j;
}

void Enemy::BuildFsm() {
    auto patrol = std::make_shared<PatrolState>();
    patrol->AddTransition(FSMTransition::SawEnemyWeak, FSMStateID::Chase);
    patrol->AddTransition(FSMTransition::SawEgg, FSMStateID::Chase);
    patrol->AddTransition(FSMTransition::SawEnemyStrong, FSMStateID::Runaway);

    // No way from Chase to itself: ChaseState passes both chase verdicts to ReportVerdict as
    // reasons to stay, so neither fires from here.
    auto chase = std::make_shared<ChaseState>();
    chase->AddTransition(FSMTransition::SawEnemyStrong, FSMStateID::Runaway);
    chase->AddTransition(FSMTransition::LostFollower, FSMStateID::Patrol);

    auto runaway = std::make_shared<RunawayState>();
    runaway->AddTransition(FSMTransition::SawEnemyWeak, FSMStateID::Chase);
    runaway->AddTransition(FSMTransition::SawEgg, FSMStateID::Chase);
    runaway->AddTransition(FSMTransition::LostFollower, FSMStateID::Patrol);

    fsm.AddState(patrol);
    fsm.AddState(chase);
    fsm.AddState(runaway);
    fsm.SetCurrentState(patrol);
}

// ---- lifecycle
// -------------------------------------------------------------------------------

void Enemy::OnCreate() {
    BasePlayer::OnCreate();
    SetUserName("");
    wanderInterval = engine().random.Range(3.f, 9.f);
    startDelayTimer = 0;
    growTimer = 0;
    baseType = BaseType::Enemy;
    BuildFsm();
}

void Enemy::OnActivate() {
    BasePlayer::OnActivate();
    fleeTimer = 0;
    seekColdTimer = 0;
    seekTimer = 0;
    // The bot starts in its cooldown: CheckFish refuses weaker fish until seekColdTime has passed.
    seekReady = false;
    growInterval = engine().random.Range(8.f, 9.f);
    SetKillName("");
    target.Reset();
    targetTag.clear();
    // Spread the scans of bots that appear together over the scan interval.
    scanTimer = engine().random.Range(0.f, scanInterval);
    // Ends with a scan of its own, so a bot activated during a match can have a target before its
    // first timed scan.
    RandomHeading();
}

void Enemy::OnFrame() {
    BasePlayer::OnFrame();
    if (IsGone()) return;
    // Comes before the delay and pause tests below, so a bot keeps swimming while it does not
    // think.
    MoveStep();
    if (startDelayTimer < startDelay) {
        // Counted once per object: at a match start every bot waits, a respawned
        // one thinks at once.
        if (InGame()) startDelayTimer += engine().time.deltaTime;
        return;
    }
    scanTimer += engine().time.deltaTime;
    UpdateGrowth();
    // Dead, or in the pause after an edge turn.
    if (moveState != MoveState::None) return;
    // Both run ahead of the scan: a timeout sets scanTimer to zero, which puts the next scan off
    // by a whole interval instead of letting it pick a new target in the same frame.
    UpdateSeekCooldown();
    UpdateSeekTimeout();
    if (scanTimer >= scanInterval) {
        scanTimer = 0;
        Scan();
    }
    // Acts before reporting: FaceTarget may set the verdict to Lost, and CheckTransitions can then
    // leave the state in the same frame.
    if (FSMState* s = fsm.CurrentState()) s->Execute(*this);
    if (FSMState* s = fsm.CurrentState()) s->CheckTransitions(*this);
}

void Enemy::OnSkillReady() {
    BasePlayer::OnSkillReady();
    engine().routines.Start(this, SkillDelay());
}

void Enemy::CheckDeath() {
    DeathCheck(core::GameEvent::EnemyDie);
}

void Enemy::OnDie() {
    if (attackerType == AttackerType::Player) core::EventMgr::Dispatch<core::GameEvent::KillEnemy>(GetName());
}

engine::Routine Enemy::SkillDelay() {
    co_await engine::Seconds{engine().random.Range(5.f, 15.f)};
    // The skill state may have changed during the wait, so it is read again.
    if (skillState == SkillState::Ready) UseSkill();
}

// ---- movement
// --------------------------------------------------------------------------------

void Enemy::MoveStep() {
    if (!InGame()) return;
    UpdateMoveDir();
    UpdateSize();
    // `pos` is a direction here, set by UpdateMoveDir just before: at speed 3, speedMul 1 and a
    // frame of 0.02 seconds the step is 0.06 world units.
    Move(pos * (speed * engine().time.deltaTime * speedMul));
}

void Enemy::UpdateMoveDir() {
    engine::Transform* lead = leadTrans.Get();
    // Without a lead `pos` keeps its last heading, and MoveStep goes on using it.
    if (!lead) return;
    pos = lead->right();
    const auto& arena = ArenaMgr::Instance();
    const float hw = arena.halfWidth;
    const float hh = arena.halfHeight;
    engine::Transform* root = transform();
    bool turned = false;
    for (int i = 0; i < root->childCount() && !turned; ++i) {
        const engine::Vector3 p = root->GetChild(i)->position();
        // Cleared for each part tested, so outside a border turn it reads 0, which RunAway takes
        // as its cue for a half turn.
        turnAngle = 0;
        // Only an outward heading turns, so a bot on its way back in is not turned again while a
        // part is still outside.
        if ((p.x > hw && pos.x > 0) || (p.x <= -hw && pos.x <= 0)) {
            pos.x = -pos.x;
            turnAngle = engine().random.Range(0, 2) == 0 ? kEdgeTurn : -kEdgeTurn;
            turned = true;
        } else if (p.y > hh && pos.y > 0) {
            pos.y = -pos.y;
            turnAngle = -kEdgeTurn;
            turned = true;
        } else if (p.y <= -hh && pos.y <= 0) {
            pos.y = -pos.y;
            turnAngle = kEdgeTurn;
            turned = true;
        }
    }
    if (!turned) return;
    engine::Vector3 e = lead->eulerAngles();
    e.z += turnAngle;
    lead->SetEulerAngles(e);
    engine().routines.Start(this, EdgeTurnWait());
}

engine::Routine Enemy::EdgeTurnWait() {
    // Anything but None makes OnFrame return before the scan and the state's action, so a chase
    // cannot steer the bot straight back over the border.
    moveState = MoveState::Compulsive;
    co_await engine::Seconds{kEdgePause};
    moveState = MoveState::None;
}

void Enemy::RandomHeading() {
    if (engine::Transform* lead = leadTrans.Get()) {
        lead->SetLocalEulerAngles({0, 0, static_cast<float>(engine().random.Range(0, 360))});
    }
    Scan();
}

// The scan resets the same timer every scan interval, so while a bot runs
// normally this never re-heads it: a patrolling bot keeps its heading between
// edge turns and activations.
void Enemy::Wander() {
    if (scanTimer >= wanderInterval) {
        scanTimer = 0;
        RandomHeading();
        wanderInterval = engine().random.Range(3.f, 9.f);
    }
}

bool Enemy::IsOnScreen() const {
    return core::GameUtil::IsOnScreen(engine(), transform()->position());
}

float Enemy::RandomSpread(float x) const {
    return engine().random.Range(-x, x);
}

// ---- scan
// ------------------------------------------------------------------------------------

void Enemy::Scan() {
    if (!InGame()) return;
    engine::Transform* lead = leadTrans.Get();
    auto* physics = engine().Get<engine::PhysicsWorld>();
    if (!lead || !physics) return;
    // The view widens as the bot grows: searchPlayerDis 5 at SizeLv 3 gives a radius of 8, if
    // kMaxScanRadius allows it.
    const float radius = std::min(tuning.searchPlayerDis + static_cast<float>(SizeLv()), kMaxScanRadius);
    std::vector<engine::Collider2D*> hits =
        physics->OverlapCircle(lead->position(), radius, engine::Layers::Mask(engine::Layers::Env));

    const engine::Vector2 self = transform()->position();
    std::vector<std::pair<float, engine::Collider2D*>> byDistance;
    byDistance.reserve(hits.size());
    for (engine::Collider2D* c : hits) {
        byDistance.emplace_back(engine::Vector2::Distance(self, c->transform()->position()), c);
    }
    // Equal distances keep the query's order.
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, c] : byDistance) {
        // The nearest collider accepted wins, and the odds are rolled for each fish anew, so a
        // refused one leaves the next its chance. When none accepts, the old target and verdict
        // stay.
        if (CheckTrap(c) || CheckFish(c) || CheckEgg(c)) return;
    }
}

void Enemy::SetTarget(engine::Collider2D* c, EnemyState verdict) {
    target = c->transform();
    // The tag as seen now; TargetGone compares it with the later one to notice an egg that was
    // taken.
    targetTag = c->gameObject()->tag();
    state = verdict;
}

bool Enemy::CheckTrap(engine::Collider2D* c) {
    if (!c->gameObject()->CompareTag(kTagTrap) || !IsOnScreen()) return false;
    const engine::Vector3 d = c->transform()->position() - transform()->position();
    if (std::fabs(d.x) > kTrapReach || std::fabs(d.y) > kTrapReach) return false;
    SetTarget(c, EnemyState::Escape);
    return true;
}

bool Enemy::CheckFish(engine::Collider2D* c) {
    if (!MatchMgr::Instance().CurrentMode().fishEatFish) return false;
    engine::Transform* parent = c->transform()->parent();
    // The collider sits on a child of the fish's root, so the parent leads to its BasePlayer, and
    // a parent equal to the own root means a part of this bot.
    if (!parent || parent == transform()) return false;
    engine::GameObject* go = c->gameObject();
    const bool isPlayer = go->CompareTag(kTagPlayer);
    if (!isPlayer && !go->CompareTag(kTagEnemy)) return false;
    BasePlayer* other = parent->gameObject()->GetComponent<BasePlayer>();
    if (!other) return false;

    const int a = other->GetChildLv();
    const int b = GetChildLv();
    // Fish of equal level ignore each other. With 5 here, a fish of 3 is possible prey for the
    // branch below, and one of 7 is a threat.
    if (a == b) return false;
    if (a < b) {
        if (!seekReady) return false;
        // Already on a fish chase, or a fish with no large follower: never worth
        // it.
        if (fsm.LastTransition() == FSMTransition::SawEnemyWeak || other->SizeLv() == 0) return false;
        if (!core::GameUtil::RollPercent(isPlayer ? tuning.seekPlayerOdds : tuning.seekAIOdds)) return false;
        SetTarget(c, EnemyState::ChasePlayer);
        return true;
    }
    if (!core::GameUtil::RollPercent(tuning.fleeOdds)) return false;
    // A stronger player's fish counts only inside this box, another bot's anywhere in the scan
    // radius.
    if (isPlayer) {
        const engine::Vector3 d = c->transform()->position() - transform()->position();
        if (std::fabs(d.x) > kPlayerFleeReachX || std::fabs(d.y) > kPlayerFleeReachY) return false;
    }
    SetTarget(c, EnemyState::Escape);
    return true;
}

bool Enemy::CheckEgg(engine::Collider2D* c) {
    if (!c->gameObject()->CompareTag(kTagPartner)) return false;
    // While a fish chase is the last transition, eggs on the way do not replace its target.
    if (fsm.LastTransition() == FSMTransition::SawEnemyWeak) return false;
    SetTarget(c, EnemyState::ChaseEgg);
    return true;
}

// ---- actions
// ---------------------------------------------------------------------------------

bool Enemy::TargetGone() const {
    engine::Transform* t = target.Get();
    if (!t || !t->gameObject()->activeInHierarchy()) return true;
    // A taken egg has left the pool of free eggs: it is now a follower (of this
    // bot or another fish) or shrinking away. Steering at it would chase a point
    // that travels with its leader.
    return targetTag == kTagPartner && !t->gameObject()->CompareTag(kTagPartner);
}

void Enemy::FaceTarget() {
    if (leadTrans && !TargetGone()) {
        LookAt(target->position());
    } else {
        // Covers a missing lead as well as a missing target; ReportVerdict turns it into
        // LostFollower.
        state = EnemyState::Lost;
    }
}

void Enemy::RunAway() {
    FaceTarget();
    if (engine::Transform* lead = leadTrans.Get()) {
        engine::Vector3 e = lead->localEulerAngles();
        // Once FaceTarget has pointed the lead at the threat, adding 180 points it away: a threat
        // at 30 degrees gives a heading of 210.
        e.z += turnAngle != 0 ? turnAngle : 180.f;
        lead->SetLocalEulerAngles(e);
    }
    fleeTimer += engine().time.deltaTime;
    if (fleeTimer >= fleeTime) {
        fleeTimer = 0;
        state = EnemyState::Lost;
    }
}

// ---- timers
// ----------------------------------------------------------------------------------

void Enemy::UpdateSeekTimeout() {
    // Only a fish chase is timed; an egg chase redirected to a fish is not.
    if (fsm.LastTransition() != FSMTransition::SawEnemyWeak) return;
    if (!target) {
        seekTimer = 0;
        return;
    }
    seekTimer += engine().time.deltaTime;
    if (seekTimer >= seekTime) {
        seekTimer = 0;
        target.Reset();
        targetTag.clear();
        state = EnemyState::Lost;
        scanTimer = 0;
        seekColdTimer = 0;
        // Starts the cooldown over: with seekColdTime at 4, CheckFish accepts no weaker fish for
        // at least 4 more seconds.
        seekReady = false;
    }
}

void Enemy::UpdateSeekCooldown() {
    if (seekReady) return;
    seekColdTimer += engine().time.deltaTime;
    if (seekColdTimer >= seekColdTime) {
        seekReady = true;
        seekColdTimer = 0;
    }
}

void Enemy::UpdateGrowth() {
    BasePlayer* player = PlayerMgr::Instance().player().Get();
    // With no player's fish there is nobody to keep up with.
    if (!player) return;
    const int p = player->GetChildLv();
    const int b = GetChildLv();
    const int g = tuning.growStartNum;
    // Growth stops once the bot leads the player by growStartNum: with 5 and a player at 20, a bot
    // at 24 still grows and one at 25 does not.
    if (p - b <= g && b - p >= g) return;
    // These followers are added out of view only; growTimer holds its value while the bot is on
    // screen.
    if (IsOnScreen()) return;
    growTimer += engine().time.deltaTime;
    if (growTimer >= growInterval) {
        growTimer = 0;
        for (int i = 0; i < tuning.growNum; ++i) CreatePartner(PartnerType::Low, {0, 0, 0}, false, true);
    }
}

void Enemy::ReportVerdict(std::initializer_list<EnemyState> stay) {
    // A verdict the state already serves fires nothing: when a chase goes from egg to fish, the
    // last transition stays SawEgg, and the code that reads it still sees an egg chase.
    for (EnemyState s : stay) {
        if (s == state) return;
    }
    switch (state) {
        case EnemyState::Lost:
            SetTransition(FSMTransition::LostFollower);
            break;
        case EnemyState::ChaseEgg:
            SetTransition(FSMTransition::SawEgg);
            break;
        case EnemyState::ChasePlayer:
            SetTransition(FSMTransition::SawEnemyWeak);
            break;
        case EnemyState::Escape:
            SetTransition(FSMTransition::SawEnemyStrong);
            break;
    }
}

}  // namespace game::arena
