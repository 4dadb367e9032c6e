#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/object.hpp"
#include "game/arena/egg_places.hpp"
#include "game/arena/mode_table.hpp"
#include "game/core/events_fwd.hpp"
#include "game/core/singleton.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::arena {

class BasePlayer;
class Enemy;
class Partner;
class PartnerFormation;
class Player;
class Trap;
enum class PartnerType;

enum class FishKind { Player = 0, Enemy = 1 };

// A follower made under a fish, with the free position drawn for it (which nobody uses).
struct PartnerSpawn {
    engine::Vector3 position{};
    engine::Handle<Partner> partner;
};

// A bot name handed out in this match, with its running number (from 1).
struct BotNameEntry {
    std::string name;
    int number = 0;
};

// One off-screen bot on the radar: icon scale, whether it outranks the own fish, the bot, and its
// direction from the own fish in degrees from screen-up, clockwise positive.
struct NearFishInfo {
    float scale = 0;
    bool danger = false;
    engine::Handle<BasePlayer> fish;
    float angle = 0;
};

// One shark just outside the screen, laid out like NearFishInfo (always dangerous).
struct NearTrapInfo {
    float scale = 0;
    bool danger = true;
    engine::Handle<Trap> trap;
    float angle = 0;
};

// Owns the arena of a match: its bounds, the spawn ring, the own fish, the living fish, the free
// eggs and the hazards. Builds the home-screen arena and the match arena, spawns single fish and
// eggs on request, and while a match runs sends the radar lists, reorders the fish list (by
// distance every frame, by score on request), marks the leader, and respawns or eliminates dead
// fish. Its lists and the own-fish handle are private: other code reads them through the const
// views below and changes them only through the operations that say so.
class ArenaMgr : public core::Singleton<ArenaMgr> {
public:
    using FishList = std::vector<engine::Handle<BasePlayer>>;

    // Lengths are in world units, the units of arena positions: the arena camera starts
    // 2 * CameraMgr::BaseSize = 10.8 of them high, and a sprite draws 100 of its pixels to one.
    static constexpr float kHalfSize = 48.5f;           // world units: half the side at wall scale 1
    static constexpr int BotCount = 11;                 // bots in a match, besides the own fish
    static constexpr float RespawnDelay = 3.0f;         // seconds from a death to the respawn
    static constexpr float kRingRadius = 3.f;           // world units: the spawn ring's radius
    static constexpr int kRingPoints = 12;              // spawn points on the ring
    static constexpr int kTrapCount = kSeaHazardCount;  // hazards; a mode's count is in its table entry
    static constexpr int kFreeSearchTries = 50;         // redraws while a place is taken; the last is kept
    static constexpr float kCellSize = 5.f;             // world units: the side of an egg-grid cell
    static constexpr int kMaxEggsPerCell = 5;           // eggs, exclusive: 0 to 4 eggs a cell
    static constexpr int kDecorCount = 10;              // decor fish on the home screen
    static constexpr float kCentreClearance = 8.f;      // world units: no free place this near lobbyCenter
    static constexpr float kEggSpacing = 2.f;           // world units: nor this near an egg
    static constexpr float kTrapSpacing = 2.5f;         // world units: nor this near a hazard
    static constexpr float kPlayerClearance = 4.f;      // world units: half the side of the own fish's square
    static constexpr size_t kMaxNearFish = 6;           // bots on the radar at most

    ArenaMgr();
    ~ArenaMgr();

    // --- building and spawning ----------------------------------------------------------------
    void Init();
    void AddListeners();
    void RemoveListeners();
    // The home-screen arena: the spawn ring, the border, the own fish and the decor fish.
    void EnterMain();
    // The match arena: the bots on the rest of the ring and the hazards, made now, and the eggs,
    // laid out now (every draw in its order) and made later by LayPendingEggs.
    void StartBattle();
    void SetupWall();
    float GetWallScale() const;
    Player* SpawnPlayer(bool atSpawnPoint);
    Enemy* SpawnEnemy(bool atSpawnPoint);
    void SpawnBots();
    void SpawnTraps();
    // Lays the egg grid out: draws every egg's place, in cell order, and queues the eggs.
    void SpawnPartnerGrid();
    // Makes up to `most` of the queued eggs, in the order they were laid out; returns how many.
    // The countdown makes them a few each frame and the rest before play begins; making them
    // draws no random number, so the match is the same whichever frames make them.
    size_t LayPendingEggs(size_t most = SIZE_MAX);
    // Eggs laid out and not made yet.
    size_t pendingEggCount() const { return pendingEggs_.size() - nextPendingEgg_; }
    // Eggs in a formation at a free place of the box, made now.
    void SpawnPartnerCluster(float xmin, float xmax, float ymin, float ymax, int count);
    // The offsets of a formation drawn at random (one draw), from tables made once.
    const std::vector<engine::Vector3>& RandomFormationOffsets();
    // The hazard kind for a weighted draw: 0 shark, 1 puffer; a failed draw (-1) counts as a puffer.
    static int TrapKindFromDraw(int draw);
    void SpawnDecor();
    // A fresh follower object under `parent`, set up as a free egg of that type.
    PartnerSpawn SpawnPartnerUnder(engine::Transform* parent, PartnerType type);
    // A random ring point not yet taken; once the ring is used up, a free position anywhere.
    engine::Vector3 TakeSpawnPoint();
    // A random name not yet given in this match; once all are given, the table starts again.
    BotNameEntry TakeBotName();
    // A random skin not yet given and not the own fish's; once none is left, any skin.
    int TakeBotSkin();
    engine::Vector3 FindFreePosition(float xmin, float xmax, float ymin, float ymax, bool ignorePlayer);
    engine::Vector3 RandomPoint(float xmin, float xmax, float ymin, float ymax);
    bool IsFreePosition(engine::Vector3 p, bool ignorePlayer);
    // Whether p lies in the square kept clear around the own fish at ownAt.
    static bool NearOwn(engine::Vector3 p, engine::Vector3 ownAt);
    // The spawn ring afresh: twelve points on the radius-3 circle about the origin.
    void ResetSpawnRing();
    // Empties the lists when a scene goes away (the pooled objects go with the pool). The spawn
    // ring and the own fish stay; the next EnterMain replaces both.
    void Clear();

    // --- the lists and who changes them ---------------------------------------------------------
    // Makes `p` the own fish (null for none). The handle outlives Clear and stays set while the
    // fish is dead; it is the one handle to the own fish (PlayerMgr reads it).
    void SetPlayer(Player* p);
    // Adds a living fish unless it is listed already. Spawning does this.
    void AddFish(BasePlayer* fish);
    // Takes a fish out of the living list (its death, a battle-royale elimination); absent: no-op.
    void RemoveFish(const BasePlayer* fish);
    // A free egg joins the list (spawn order) and leaves it when it joins a fish.
    void AddFreePartner(Partner* egg);
    void RemoveFreePartner(const Partner* egg);
    // A hazard object of this match; `shark` is its shark component, null for a puffer.
    void AddHazard(engine::GameObject* object, Trap* shark);

    // --- during the match -----------------------------------------------------------------------
    void OnUpdate();
    void RaiseShowNear();
    void RaiseShowSharkNear();
    // Sorts the given list in place, nearest to the own fish first (stable). The radar passes the
    // fish list itself, so between score sorts the fish list is in distance order.
    FishList& SortByDistance(FishList& list);
    float DistanceToPlayer(engine::Vector3 p) const;
    float RadarScale(engine::Vector3 p) const;
    // Degrees between a and b seen from the own fish; negative when b lies counter-clockwise of a.
    float SignedAngle(engine::Vector3 a, engine::Vector3 b) const;
    void OnSortScore(const core::events::SortScore& args);
    // Highest score first (stable): equal scores keep the distance order of the last radar step.
    void SortByScore();
    void UpdateCrowns();  // right after the sort in SortByScore, from its keys
    // 0-based place in the fish list, -1 when absent: the rank only right after a score sort.
    int GetRankIndex(const BasePlayer* fish) const;
    void OnPlayerDie(const core::events::PlayerDie& args);
    void OnEnemyDie(const core::events::EnemyDie& args);
    void StartPlayerRespawn();
    engine::Routine RespawnAfterDelay(FishKind kind);
    // The battle-royale end (own death, last bot): through MatchMgr::EndMatch like every end.
    void EndBattleRoyale();
    void OnCreatePartner(const core::events::CreatePartner& args);
    void OnGameOver(const core::events::GameOver& args);
    // Deaths count only while the match is in play and not yet ended (MatchMgr::MatchEnded).
    static bool MatchRunning();

    // --- read views -----------------------------------------------------------------------------
    // The own fish last spawned; set while it is dead, kept by Clear.
    const engine::Handle<Player>& player() const { return player_; }
    // The living fish (own fish and bots). Order: spawn order until the first radar step; then
    // nearest to the own fish first after each radar step (every frame of play), highest score
    // first right after a score sort, ties keeping the distance order. Ranks for display come
    // from RankMgr, not from this order.
    const FishList& fishList() const { return fishList_; }
    // Free eggs, in spawn order.
    const std::vector<engine::Handle<Partner>>& freePartners() const { return freePartners_; }
    // Every hazard object of this match, and the shark component of each shark, in spawn order.
    const std::vector<engine::Handle<engine::GameObject>>& trapObjects() const { return trapObjects_; }
    const std::vector<engine::Handle<Trap>>& traps() const { return traps_; }
    // Spawn points not yet taken.
    const std::vector<engine::Vector2>& spawnPoints() const { return spawnPoints_; }
    // Bot names not yet given in this match, and how many were given.
    const std::vector<std::string>& namePool() const { return namePool_; }
    int botNameCount() const { return botNameCount_; }
    // Skin ids not yet given in this match.
    const std::vector<int>& skinPool() const { return skinPool_; }
    const engine::Handle<engine::GameObject>& wall() const { return wall_; }
    // A respawn of the own fish is pending.
    bool playerDied() const { return playerDied_; }

    // --- settings -------------------------------------------------------------------------------
    float halfWidth = kHalfSize;
    float halfHeight = kHalfSize;
    engine::Vector2 lobbyCenter{};
    static const std::array<const char*, 30> botNames;
    std::array<int, 19> skinIds{};
    std::vector<int> trapWeights{1, 3};

private:
    void LayOutEggs();
    void PlanPartnerCluster(float xmin, float xmax, float ymin, float ymax, int count);

    engine::Handle<Player> player_;
    FishList fishList_;
    std::vector<engine::Handle<Partner>> freePartners_;
    std::vector<engine::Handle<engine::GameObject>> trapObjects_;
    std::vector<engine::Handle<Trap>> traps_;
    std::vector<engine::Vector2> spawnPoints_;
    std::vector<std::string> namePool_;
    int botNameCount_ = 0;
    std::vector<int> skinPool_;
    engine::Handle<engine::GameObject> wall_;
    bool playerDied_ = false;
    // What the free-place test reads while the start lays the eggs out (see SpawnPartnerGrid).
    struct EggLayout {
        bool active = false;
        EggPlaces eggs;
        // The hazards' and the own fish's places, read once when the layout starts.
        std::vector<engine::Vector3> hazards;
        bool hasOwn = false;
        engine::Vector3 own;
        void Clear() {
            eggs.Clear();
            hazards.clear();
            hasOwn = false;
        }
    } layout_;
    // The eggs laid out by the start, in order; those from nextPendingEgg_ on are not made yet.
    std::vector<engine::Vector3> pendingEggs_;
    size_t nextPendingEgg_ = 0;
    // Scratch of the two sorts (kept to avoid allocating each frame).
    std::vector<float> sortKeys_;
    std::vector<int> scoreKeys_;
};

}  // namespace game::arena
