/*
 * Moves the sharks and dresses the puffers. A shark's heading lives in the rotation of its root,
 * two levels up: each frame in play reads the root's up axis, corrects it at the border, moves the
 * root, and then updates wandering, mouth and flip. A border turn starts a routine that holds
 * moveState at Compulsive, and this keeps the random wandering from undoing the turn. Init has to
 * find the root first, since turning, moving and flipping do nothing without it.
 */
#include "game/arena/trap.hpp"

#include <cmath>

#include "engine/assets/component_registry.hpp"
#include "engine/engine.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/arena/player.hpp"
#include "game/arena/player_mgr.hpp"
#include "game/core/game_util_render.hpp"
#include "game/core/object_util.hpp"
#include "game/progression/remote_config_mgr.hpp"

namespace game::arena {

FISH_REGISTER_COMPONENT(Trap);
FISH_REGISTER_COMPONENT(Thorn);

namespace {

// fmod keeps the sign of its input, so negative angles need a full turn added: -90 becomes 270.
float Wrap360(float z) {
    float w = std::fmod(z, 360.f);
    return w < 0 ? w + 360.f : w;
}
}  // namespace

void Trap::OnCreate() {
    trail = gameObject()->GetComponent<engine::TrailRenderer>();
    if (auto* t = trail.Get()) t->SetEnabled(false);
    headSprite = core::ObjectUtil::FindChild<engine::SpriteRenderer>(this, "head/head/headbg");
    Init();
}

void Trap::Init() {
    engine::Transform* p = transform()->parent();
    engine::Transform* gp = p ? p->parent() : nullptr;
    root = gp;
    // Without its two-level layout a shark has nothing to move: it stays where it is put.
    if (!gp) engine::LogWarning("shark {0} is not two levels below a root; it will not swim", name());
    wanderInterval = engine().random.Range(3.f, 8.f);
    auto& remote = progression::RemoteConfigMgr::Instance();
    // A speed of 0 counts as not set: first the remote value, then its default, then the constant,
    // which gives 4.28 - 1.5 = 2.78.
    float s = remote.GetPlayerSpeedValue();
    if (s == 0) s = remote.defaultPlayerSpeedValue;
    if (s == 0) s = kFallbackPlayerSpeed;
    speed = baseSpeed = s - kSpeedBelowPlayer;
}

// Clears the states left from an earlier use and picks a new heading each time the object is
// activated.
void Trap::OnActivate() {
    trapState = TrapState::None;
    moveState = MoveState::None;
    // The mouth field starts as Open, so on first use this call is a real change and does load the
    // closed sprite.
    SetMouth(MouthState::Close);
    RandomHeading();
}

engine::Transform* Trap::Root() const {
    return root.Get();
}

void Trap::Turn(float degrees) {
    engine::Transform* r = Root();
    if (!r) return;
    engine::Vector3 e = r->localEulerAngles();
    e.z += degrees;
    r->SetLocalEulerAngles(e);
    engine().routines.Start(this, EdgeTurnWait());
}

void Trap::OnFrame() {
    // Sharks stand still, and their wander timer with them, while the match is in any state but
    // Game.
    if (MatchMgr::Instance().State() != MatchState::Game) return;
    engine::Transform* r = Root();
    if (!r) return;
    const auto& arena = ArenaMgr::Instance();
    engine::Vector3 p = r->position();
    moveDir = r->up();
    turnAngle = 0;
    // Being past the border is not enough: the shark must also not be heading back in, or it would
    // be turned again on its way inside.
    if ((p.x > arena.halfWidth && moveDir.x > 0) || (p.x <= -arena.halfWidth && moveDir.x <= 0)) {
        // The mirrored direction serves this frame's step only; the next frame reads the heading
        // from the turned root again.
        moveDir.x = -moveDir.x;
        turnAngle = engine().random.Range(0, 2) == 0 ? 90.f : -90.f;
        Turn(turnAngle);
    }
    if ((p.y > arena.halfHeight && moveDir.y > 0) || (p.y <= -arena.halfHeight && moveDir.y <= 0)) {
        // Swimming out over the top turns clockwise, out over the bottom counter-clockwise; at the
        // side borders the turn is picked at random.
        turnAngle = moveDir.y > 0 ? -90.f : 90.f;
        moveDir.y = -moveDir.y;
        Turn(turnAngle);
    }
    Move(moveDir * speed * engine().time.deltaTime);
    UpdateWander();
    UpdateMouth();
    UpdateFlip();
}

void Trap::Move(engine::Vector3 delta) {
    engine::Transform* r = Root();
    if (r) r->SetPosition(r->position() + delta);
}

void Trap::RandomHeading() {
    float a = static_cast<float>(engine().random.Range(0, 360));
    if (engine::Transform* r = Root()) r->SetLocalEulerAngles({0, 0, a});
}

void Trap::UpdateWander() {
    if (moveState != MoveState::None) {
        // The timer is held at 0 during the lock, so after a border turn the next random heading
        // comes 2 s plus a whole interval later, at least 5 s.
        wanderTimer = 0;
        return;
    }
    wanderTimer += engine().time.deltaTime;
    if (trapState == TrapState::None) Wander();
}

void Trap::Wander() {
    if (wanderTimer < wanderInterval) return;
    wanderTimer = 0;
    RandomHeading();
    wanderInterval = engine().random.Range(3.f, 8.f);
}

void Trap::UpdateMouth() {
    Player* own = PlayerMgr::Instance().player().Get();
    if (!own) return;
    engine::Vector3 d = transform()->position() - own->transform()->position();
    // Both distances must fit, so the reach is a box around the shark, taller than it is wide.
    bool near = std::abs(d.x) <= kMouthReachX && std::abs(d.y) <= kMouthReachY;
    SetMouth(near ? MouthState::Open : MouthState::Close);
}

void Trap::SetMouth(MouthState m) {
    // Called every frame from UpdateMouth; this check keeps the sprite from being set again
    // without a change.
    if (m == mouth) return;
    mouth = m;
    core::GameUtil::SetSprite(headSprite.Get(), m == MouthState::Open ? "TrapOpen" : "TrapClose", "UI");
}

void Trap::UpdateFlip() {
    engine::Transform* r = Root();
    if (!r) return;
    float z = Wrap360(r->localEulerAngles().z);
    // With up as the swimming direction, z = 90 points left. Half a turn about x then mirrors the
    // body so that it does not swim belly up; only this child is turned, so the root's heading is
    // untouched.
    bool leftwards = z > 0 && z < 180;
    transform()->SetLocalEulerAngles(leftwards ? engine::Vector3(180, 0, 0) : engine::Vector3(0, 0, 0));
}

// Runs alongside OnFrame: the lock is set at the turn and lifted after kEdgeLock seconds.
engine::Routine Trap::EdgeTurnWait() {
    moveState = MoveState::Compulsive;
    co_await engine::Seconds{kEdgeLock};
    moveState = MoveState::None;
}

void Thorn::OnCreate() {
    body = core::ObjectUtil::FindChild<engine::SpriteRenderer>(this, "head");
    spines = core::ObjectUtil::FindChild<engine::SpriteRenderer>(this, "ci");
    // Drawn once at creation and used for both sprites, so body and spines match and a reused
    // object keeps its colours.
    colouring = engine().random.Range(0, 2);
    core::GameUtil::SetSprite(body.Get(), colouring == 1 ? "thornBodyBlue" : "thornBody", "UI");
    core::GameUtil::SetSprite(spines.Get(), colouring == 1 ? "thornBlue" : "thorn", "UI");
}

}  // namespace game::arena
