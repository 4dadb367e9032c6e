#pragma once

#include "engine/math/vector.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/arena/base_player.hpp"

namespace engine {
class SpriteRenderer;
class TrailRenderer;
class Transform;
}  // namespace engine

namespace game::arena {

enum class TrapState { Hurting = 0, None = 1 };
enum class MouthState { Close = 0, Open = 1 };

// A shark. It sits two levels below the object that moves ("Trap" under "Trap0" under the spawned
// root), swims along the root's up axis, turns a right angle at the arena border, takes a new
// random heading every 3 to 8 seconds, and opens its mouth when the own fish comes close.
// Followers tell sharks from puffers by this component.
class Trap : public engine::Component {
public:
    static constexpr float kSpeedBelowPlayer = 1.5f;      // world units per second slower than the own fish
    static constexpr float kFallbackPlayerSpeed = 4.28f;  // world units per second, with no setting
    static constexpr float kEdgeLock = 2.f;               // seconds of game time held on course after a turn
    static constexpr float kMouthReachX = 3.f;            // world units across at which the mouth opens
    static constexpr float kMouthReachY = 5.4f;           // world units up or down, the same

    TrapState trapState = TrapState::None;
    MoveState moveState = MoveState::None;
    engine::Handle<engine::Transform> root;
    engine::Vector3 moveDir{};
    float turnAngle = 0;
    float speed = 4;      // world units per second
    float baseSpeed = 4;  // world units per second
    float wanderTimer = 0;
    float wanderInterval = 0;
    MouthState mouth = MouthState::Open;
    engine::Handle<engine::SpriteRenderer> headSprite;
    engine::Handle<engine::TrailRenderer> trail;

    void Init();
    void Move(engine::Vector3 delta);
    void RandomHeading();
    void UpdateWander();
    void Wander();
    void UpdateMouth();
    void SetMouth(MouthState m);
    void UpdateFlip();
    engine::Routine EdgeTurnWait();

    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;

private:
    engine::Transform* Root() const;
    void Turn(float degrees);
};

// A puffer: it stays where it was put and wears one of two colourings.
class Thorn : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> body;
    engine::Handle<engine::SpriteRenderer> spines;
    // 1 for the blue colouring.
    int colouring = 0;

    void OnCreate() override;
};

}  // namespace game::arena
