#pragma once

#include <initializer_list>
#include <string>

#include "engine/routine/routine.hpp"
#include "engine/scene/object.hpp"
#include "game/arena/base_player.hpp"
#include "game/arena/bot_tuning.hpp"
#include "game/arena/fsm_system.hpp"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace game::arena {

// The scan's verdict, which the bot's state machine turns into patrolling,
// chasing or fleeing.
enum class EnemyState { Lost = 0, ChaseEgg = 1, ChasePlayer = 2, Escape = 3 };

// A computer-driven fish. It swims straight, turns by a right angle at the
// arena edges, scans its surroundings every 0.65 s for a hazard to flee, a
// smaller fish to chase, a bigger fish to flee or a free egg to take, grows on
// its own while out of sight and uses its skill some time after it becomes
// ready.
class Enemy : public BasePlayer {
public:
    static constexpr float kMaxScanRadius = 35.f;     // world units, the widest scan circle
    static constexpr float kEdgeTurn = 90.f;          // degrees turned at the arena border
    static constexpr float kTrapReach = 2.5f;         // world units either way to a hazard it flees
    static constexpr float kPlayerFleeReachX = 2.5f;  // world units across to the own fish it flees
    static constexpr float kPlayerFleeReachY = 4.5f;  // world units up or down, the same
    static constexpr float kEdgePause = 2.f;          // seconds of game time on course after a border turn

    EnemyState state = EnemyState::Lost;

    // Takes the difficulty row handed out at the match start.
    void ResetData(const BotTuning& t);
    void SetTransition(FSMTransition t) { fsm.PerformTransition(t); }
    // Fires the transition that the latest verdict stands for, unless the current state already
    // handles that verdict itself (listed in `stay`).
    void ReportVerdict(std::initializer_list<EnemyState> stay);

    // Actions run by the current state each frame.
    void Patrol() { Wander(); }
    void Chase() { FaceTarget(); }
    void RunAway();

    bool IsOnScreen() const;
    void RandomHeading();
    void Scan();
    bool CheckTrap(engine::Collider2D* c);
    bool CheckFish(engine::Collider2D* c);
    bool CheckEgg(engine::Collider2D* c);
    void FaceTarget();
    void MoveStep();
    void UpdateGrowth();
    void UpdateSeekTimeout();
    void UpdateSeekCooldown();
    float RandomSpread(float x) const;

    // Overrides of the fish base.
    void OnSkillReady() override;
    void CheckDeath() override;
    void OnCreate() override;
    void OnFrame() override;
    void OnDie() override;
    std::string GetName() override { return UserName(); }
    void OnActivate() override;
    void UpdateMoveDir() override;

    // Read-outs for the arena and for checks.
    const FSMSystem& Fsm() const { return fsm; }
    const BotTuning& Tuning() const { return tuning; }
    engine::Transform* Target() const { return target.Get(); }
    bool SeekReady() const { return seekReady; }
    float FleeTime() const { return fleeTime; }
    float SeekTime() const { return seekTime; }
    float SeekColdTime() const { return seekColdTime; }
    float GrowInterval() const { return growInterval; }

protected:
    float scanTimer = 0;
    float wanderInterval = 0;
    float startDelayTimer = 0;
    float startDelay = 2.5f;  // seconds of play before the first scan
    float growTimer = 0;
    float seekTimer = 0;
    float seekColdTimer = 0;
    float growInterval = 8.f;    // seconds of game time between two growths out of sight
    float scanInterval = 0.65f;  // seconds of game time between two scans
    float seekTime = 0;
    float seekColdTime = 0;
    float fleeTimer = 0;
    float fleeTime = 0;
    bool seekReady = false;
    BotTuning tuning;
    engine::Handle<engine::Transform> target;
    FSMSystem fsm;

private:
    void BuildFsm();
    void Wander();
    void SetTarget(engine::Collider2D* c, EnemyState verdict);
    bool TargetGone() const;
    engine::Routine EdgeTurnWait();
    engine::Routine SkillDelay();

    // The tag the target had when the scan chose it: an egg that has since been
    // taken carries its new leader's tag (or none while it shrinks away), and is
    // no longer worth steering at.
    std::string targetTag;
};

}  // namespace game::arena
