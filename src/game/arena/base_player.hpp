#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/core/events_fwd.hpp"
#include "game/core/game_event.hpp"

namespace engine {
class CircleCollider2D;
class SpriteRenderer;
class GameObject;
class Transform;
}  // namespace engine

namespace game::arena {

class FishInfoProxy;
struct PartnerSpawn;
class Partner;
enum class PartnerType;

enum class MoveState { None = 0, Death = 1, Compulsive = 2 };
enum class EvolveState { None = 0, Evolution = 1 };
// Invincible is 0: a fish is protected unless told otherwise.
enum class ProtectState { Invincible = 0, None = 1 };
enum class SkillState { None = 0, Ready = 1 };
enum class BaseType { Player = 0, Enemy = 1 };
enum class AttackerType { None = 0, Player = 1, Enemey = 2, Trap = 3 };

// What every fish in the arena shares: its followers on the slot rings, score and size tier,
// speed, skill gauge, spawn protection, the merge of ten small followers and its death.
//
// The root carries the subclass; child 0 "Lead" is the head (collider, heading, tag); the
// followers are the root's children from index 1 on, in the order they were attached.
class BasePlayer : public engine::Component {
public:
    static constexpr int kEvolveCount = 10;        // small followers that merge into one large
    static constexpr int kMidScore = 10;           // score points of a large follower (a small: 1)
    static constexpr float kSingleRadius = 0.35f;  // world units, the head circle with one follower
    static constexpr float kTierRadius = 0.7f;     // world units of circle radius per size tier
    static constexpr float kShieldScale = 0.225f;  // shield scale per world unit of circle radius
    static constexpr float kProtectTime = 5.f;     // seconds of game time of spawn protection
    static constexpr float kSkillFull = 20.f;      // gauge points of a full skill gauge
    static constexpr float kSkillDrain = 4.f;      // gauge points per second while the skill runs
    static constexpr float kSkillSpeed = 1.5f;     // speed factor while the skill runs
    static constexpr float kEvolveLock = 0.35f;    // seconds of game time after a merge before another

    BasePlayer();
    ~BasePlayer() override;

    // --- read by other parts of the game ------------------------------------------------
    engine::Vector3 showPos{};  // tier, follower children, head radius (a read-out only)
    engine::Vector3 pos{};      // move direction of this frame
    engine::Handle<engine::Transform> leadTrans;
    int skinID = -1;
    BaseType baseType = BaseType::Player;
    EvolveState evolveState = EvolveState::None;
    ProtectState protectState = ProtectState::Invincible;
    engine::Handle<FishInfoProxy> fishInfoProxy;

    // --- queries (active followers only) -------------------------------------------------
    int GetScore() const;
    int GetFishCount() const;
    // The level compared when fish meet; -1 while dead or protected.
    int GetChildLv() const;
    int GetMidSizeCount() const;
    int SizeLv() const { return GetMidSizeCount(); }
    // Follower children of the root, active or not, in any state.
    int CountPartners() const;
    // 0-based place in the arena's fish list, -1 off it. That list is in distance order between
    // score sorts, so this is a score rank only right after one (RankMgr holds the ranking).
    int GetRank();
    bool GetSpeedState() const { return speedMul == kSkillSpeed; }
    virtual std::string GetName();

    int EatCount() const { return eatCount; }
    void SetEatCount(int value);
    int DeathCount() const { return deathCount; }
    void SetDeathCount(int value) { deathCount = value; }
    const std::string& KillName() const { return killName; }
    void SetKillName(std::string value) { killName = std::move(value); }
    const std::string& UserName() const { return userName; }
    void SetUserName(std::string value) { userName = std::move(value); }
    float SkillCount() const { return skillCount; }
    void SetSkillCount(float value);
    bool IsProtect() const { return isProtect; }
    void SetIsProtect(bool value);

    MoveState GetMoveState() const { return moveState; }
    SkillState GetSkillState() const { return skillState; }
    float Speed() const { return speed; }
    float SpeedMul() const { return speedMul; }
    int SizeLevel() const { return sizeLevel; }
    BasePlayer* Killer() const { return killer.Get(); }
    AttackerType GetAttackerType() const { return attackerType; }
    // The followers in the order they joined (entries may read null once an object is gone).
    const std::vector<engine::Handle<Partner>>& Partners() const { return partnerList; }
    // By slot index: the follower object in it (null handle: free), and its place.
    const std::vector<engine::Handle<engine::GameObject>>& SlotOccupant() const { return slotOccupant; }
    const std::vector<engine::Vector3>& SlotPos() const { return slotPos; }

    // --- commands -------------------------------------------------------------------------
    // Returns every follower child to the pool and starts again with one small follower.
    void InitChild();
    PartnerSpawn CreatePartner(PartnerType type, engine::Vector3 localPos, bool withEffect, bool isInit);
    virtual void AddPartner(Partner* p, bool isInit);
    virtual void RemovePartner(Partner* p, bool flag);
    // Moves the follower to the lowest free slot; the slot index, or -1 when none is free.
    int SetPartnerPos(engine::GameObject* follower, bool withEffect);
    void BeAttacked(AttackerType kind, const std::string& name);
    void BeAttacked(AttackerType kind, BasePlayer* attacker);
    void Move(engine::Vector3 delta);
    // Points the head at a world point; a point on the head keeps the heading.
    void LookAt(engine::Vector3 point);
    void UpdateSize();
    void SetProtectSize(float radius);
    void SetProtectActive(float x);
    void SetProtectState(ProtectState s);
    void SetTrails(bool on);
    void ResetSkill();
    void UpdateSkill();
    void SetSkillState(SkillState s);
    void DeathCheck(core::GameEvent deathEvent);
    void CheckEvolve();
    void RecycleObject(engine::GameObject* obj, bool shrink);

    // --- virtual hooks the fish kinds override ----------------------------------------------
    virtual void UseSkill();
    virtual void OnSkillReady();
    virtual void CheckDeath() {}
    virtual void OnEvolve();
    virtual void OnSkillOver();
    virtual void OnDie() {}
    virtual void UpdateMoveDir() {}

    // Engine hooks (also overridden by the fish kinds; call the base first).
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    void OnStartClick(const core::events::StartClick& args);

protected:
    // True once the base step of this frame (or anything before it) has ended this fish: the
    // fish kinds skip their own per-frame steps then.
    bool IsGone() const;
    // Speed from the large followers, floored at the lowest ratio of the base speed.
    void RecomputeSpeed();
    // Frees the slot when this follower is the one holding it.
    void FreeSlot(int index, const engine::GameObject* follower);

    std::vector<engine::Handle<Partner>> partnerList;
    engine::Handle<engine::SpriteRenderer> circleRenderer;
    AttackerType attackerType = AttackerType::None;
    engine::Handle<engine::GameObject> shieldObject;
    float speed = 0;
    float turnAngle = 0;
    float speedLossPerMid = 0;
    float protectTimer = 0;
    int sizeLevel = 0;
    float minSpeedRatio = 0.75f;  // the slowest speed, as a fraction of the base speed
    float speedMul = 1;           // speed factor (kSkillSpeed while the skill runs)
    engine::Handle<BasePlayer> killer;
    MoveState moveState = MoveState::None;
    engine::Handle<engine::CircleCollider2D> leadCollider;
    // Indexed by slot (PlayerMgr's table numbers its slots from 0 without gaps): one block each,
    // copied at every fish's creation, where maps cost a node per slot.
    std::vector<engine::Handle<engine::GameObject>> slotOccupant;
    std::vector<engine::Vector3> slotPos;
    std::vector<int> ringEnd;
    float baseSpeed = 0;
    bool skillActive = false;
    SkillState skillState = SkillState::None;
    bool isProtect = false;
    std::string killName;
    std::string userName;
    int deathCount = 0;
    float skillCount = 0;
    int eatCount = 0;

private:
    // Lifts the merge lock after kEvolveLock seconds; hosted on the fish, so it ends with it.
    engine::Routine EvolveEnd();
    // Followers that may take part in a merge: listed, joined, active, small.
    std::vector<Partner*> MergeCandidates() const;
};

}  // namespace game::arena
