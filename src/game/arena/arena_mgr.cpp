/*
 * Sets up the lobby and the match, and keeps the arena's bounds and its lists of fish, eggs and
 * hazards. EnterMain builds the wall, the player and the decor; StartBattle sizes the arena again,
 * refills the name and skin pools and adds bots, traps and planned eggs. SetupWall has to run
 * before the spawning, because the search for free places works within halfWidth and halfHeight.
 * The lists hold handles, so an entry may no longer resolve to an object.
 */
#include "game/arena/arena_mgr.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "game/arena/base_player.hpp"
#include "game/arena/partner.hpp"
#include "game/arena/player.hpp"
#include "game/arena/trap.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/game_util.hpp"
#include "game/progression/remote_config_mgr.hpp"

namespace game::arena {

using core::EventMgr;
using core::GameEvent;

namespace {

constexpr float kDefaultWallScale = 0.75f;  // a factor on kHalfSize, no unit

}  // namespace

const std::array<const char*, 30> ArenaMgr::botNames = {
    "Emma", "Jacob", "Daniel", "Jack",     "David",    "Nicholas",  "Oliver", "Luke", "Aiden",  "Jordan",
    "Joey", "Joan",  "Keely",  "Giovanna", "Jordyn\t", "Charlotte", "Sidney", "Cian", "Seamus", "Charley",
    "Zion", "Zoe",   "Josiah", "Zain",     "Destiny",  "Daisy",     "Drew",   "Erik", "Jodie",  "LOL"};

ArenaMgr::ArenaMgr() {
    for (size_t i = 0; i < skinIds.size(); ++i) skinIds[i] = static_cast<int>(i);
}

ArenaMgr::~ArenaMgr() = default;

// --- building -----------------------------------------------------------------------------------

void ArenaMgr::Init() {
    AddListeners();
}

// Keep these pairs of event and method in step with RemoveListeners, which has to name the same
// ones.
void ArenaMgr::AddListeners() {
    EventMgr::AddListener<GameEvent::GameOver>(this, &ArenaMgr::OnGameOver);
    EventMgr::AddListener<GameEvent::EnemyDie>(this, &ArenaMgr::OnEnemyDie);
    EventMgr::AddListener<GameEvent::SortScore>(this, &ArenaMgr::OnSortScore);
    EventMgr::AddListener<GameEvent::PlayerDie>(this, &ArenaMgr::OnPlayerDie);
    EventMgr::AddListener<GameEvent::CreatePartner>(this, &ArenaMgr::OnCreatePartner);
}

void ArenaMgr::RemoveListeners() {
    EventMgr::RemoveListener<GameEvent::GameOver>(this, &ArenaMgr::OnGameOver);
    EventMgr::RemoveListener<GameEvent::EnemyDie>(this, &ArenaMgr::OnEnemyDie);
    EventMgr::RemoveListener<GameEvent::SortScore>(this, &ArenaMgr::OnSortScore);
    EventMgr::RemoveListener<GameEvent::PlayerDie>(this, &ArenaMgr::OnPlayerDie);
    EventMgr::RemoveListener<GameEvent::CreatePartner>(this, &ArenaMgr::OnCreatePartner);
}

void ArenaMgr::EnterMain() {
    // IsFreePosition keeps its centre clearance around this point, so it is set before anything is
    // spawned.
    lobbyCenter = {0, 0};
    ResetSpawnRing();
    SetupWall();
    SpawnPlayer(true);
    for (int i = 0; i < kDecorCount; ++i) SpawnDecor();
}

void ArenaMgr::StartBattle() {
    SetupWall();
    playerDied_ = false;
    // Both pools are refilled from the full lists, so what an earlier match left in them does not
    // matter.
    namePool_.assign(botNames.begin(), botNames.end());
    skinPool_.assign(skinIds.begin(), skinIds.end());
    botNameCount_ = 0;
    SpawnBots();
    SpawnTraps();
    // Comes after the traps because the egg plan copies the hazards' places once, at its start.
    SpawnPartnerGrid();
}

float ArenaMgr::GetWallScale() const {
    auto& remote = progression::RemoteConfigMgr::Instance();
    float s = remote.GetWallSizeMul();
    // A remote factor of 0 counts as not set and gives way to the configured default.
    if (s == 0) s = remote.defaultWallSizeMul;
    // Written as a negated comparison so that NaN takes the fallback too, along with zero and
    // negative factors.
    if (!(s > 0)) s = kDefaultWallScale;  // defaults not loaded yet: never a zero-sized arena
    return s;
}

void ArenaMgr::SetupWall() {
    float s = GetWallScale();
    engine::GameObject* go = engine().FindWithTag("Wall");
    wall_ = go;
    if (go) {
        go->transform()->SetLocalScale(engine::Vector3(1, 1, 1) * s);
    } else {
        engine::LogWarning("the arena border (tag Wall) is missing; the bounds are set without it");
    }
    // Both halves get the same value, and LayOutEggs relies on that when it steps rows as well as
    // columns from halfWidth.
    halfWidth = s * kHalfSize;
    halfHeight = s * kHalfSize;
}

void ArenaMgr::ResetSpawnRing() {
    spawnPoints_ = core::GameUtil::CirclePoints(kRingRadius, kRingPoints);
}

// Empties the lists, the pools and the egg plan; player_, wall_ and the bounds keep their values.
void ArenaMgr::Clear() {
    fishList_.clear();
    freePartners_.clear();
    trapObjects_.clear();
    namePool_.clear();
    skinPool_.clear();
    traps_.clear();
    pendingEggs_.clear();
    // A stale index would make LayPendingEggs skip the first eggs planned afterwards.
    nextPendingEgg_ = 0;
}

// --- the lists -----------------------------------------------------------------------------------

namespace {

template <class T, class U>
bool Lists(const std::vector<engine::Handle<T>>& list, const U* item) {
    return std::any_of(list.begin(), list.end(),
                       [item](const engine::Handle<T>& h) { return h.Get() == item; });
}

template <class T, class U>
void Unlist(std::vector<engine::Handle<T>>& list, const U* item) {
    // A null item matches every handle that resolves to null, so passing null removes the dead
    // entries.
    std::erase_if(list, [item](const engine::Handle<T>& h) { return h.Get() == item; });
}

}  // namespace

void ArenaMgr::SetPlayer(Player* p) {
    player_ = p;
}

void ArenaMgr::AddFish(BasePlayer* fish) {
    // Adding a fish that is already listed changes nothing.
    if (fish && !Lists(fishList_, fish)) fishList_.emplace_back(fish);
}

void ArenaMgr::RemoveFish(const BasePlayer* fish) {
    Unlist(fishList_, fish);
}

void ArenaMgr::AddFreePartner(Partner* egg) {
    if (!egg) return;
    freePartners_.emplace_back(egg);
    // During a layout IsFreePosition does not read freePartners_, so the egg has to enter the
    // snapshot as well. It must already stand at its place.
    if (layout_.active) layout_.eggs.Add(egg->transform()->position());
}

void ArenaMgr::RemoveFreePartner(const Partner* egg) {
    Unlist(freePartners_, egg);
}

// Either argument may be null. The spacing test reads trapObjects_ alone, so an object without a
// Trap still keeps eggs away.
void ArenaMgr::AddHazard(engine::GameObject* object, Trap* shark) {
    if (shark) traps_.emplace_back(shark);
    if (object) trapObjects_.emplace_back(object);
}

}  // namespace game::arena
