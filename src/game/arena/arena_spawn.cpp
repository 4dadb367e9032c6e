// ArenaMgr: the fish, the hazards and the decor fish made, with the ring points, names and skins
// they take.

#include "game/arena/arena_mgr.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "game/arena/enemy.hpp"
#include "game/arena/game_hard_mgr.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/arena/player.hpp"
#include "game/arena/trap.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/game_util.hpp"
#include "game/core/object_util.hpp"
#include "game/core/pool_mgr.hpp"
#include "game/progression/shop_mgr.hpp"
#include "game/refdata/ref_language.hpp"

namespace game::arena {

using core::EventMgr;
using core::GameEvent;

// Used for the first spawn and for the respawn; it returns null and leaves the current own fish
// and playerDied_ as they were when the pool yields no Player.
Player* ArenaMgr::SpawnPlayer(bool atSpawnPoint) {
    auto& pool = core::PoolMgr::Instance();
    engine::GameObject* go = pool.Spawn("Env", "Player", pool.GetRoot(), false, false);
    Player* p = go ? go->GetComponent<Player>() : nullptr;
    if (!p) {
        engine::LogError("Env/Player has no Player");
        return nullptr;
    }
    engine::Vector3 pos = atSpawnPoint
                              ? TakeSpawnPoint()
                              : FindFreePosition(-halfWidth, halfWidth, -halfHeight, halfHeight, false);
    go->transform()->SetPosition(pos);
    // Set before InitChild, so code that looks up the own fish while the first follower is made
    // gets this one and not the previous one.
    SetPlayer(p);
    p->InitChild();
    AddFish(p);
    playerDied_ = false;
    // Sent last, once the fish is placed, has been through InitChild and stands in the fish list.
    EventMgr::Dispatch<GameEvent::CreatePlayer>(p);
    return p;
}

Enemy* ArenaMgr::SpawnEnemy(bool atSpawnPoint) {
    // The place is drawn before the pool is asked, so a ring point is used up even when no Enemy
    // comes back.
    engine::Vector3 pos = atSpawnPoint
                              ? TakeSpawnPoint()
                              : FindFreePosition(-halfWidth, halfWidth, -halfHeight, halfHeight, false);
    auto& pool = core::PoolMgr::Instance();
    engine::GameObject* go = pool.Spawn("Env", "Enemy", pool.GetRoot(), false, true);
    Enemy* e = go ? go->GetComponent<Enemy>() : nullptr;
    if (!e) {
        engine::LogError("Env/Enemy has no Enemy");
        return nullptr;
    }
    go->transform()->SetPosition(pos);
    // A bot that still carries a name and a skin keeps both; an empty name or a skin of -1 takes a
    // new one from the match's pools.
    if (e->UserName().empty()) e->SetUserName(TakeBotName().name);
    if (e->skinID == -1) e->skinID = TakeBotSkin();
    e->InitChild();
    AddFish(e);
    return e;
}

void ArenaMgr::SpawnBots() {
    for (int i = 0; i < BotCount; ++i) {
        Enemy* e = SpawnEnemy(true);
        // Applied after SpawnEnemy has finished its setup; a bot respawned later through
        // RespawnAfterDelay does not pass through here.
        if (e) e->ResetData(BotTuning(GameHardMgr::Instance().botTuning));
    }
}

int ArenaMgr::TrapKindFromDraw(int draw) {
    return (draw == 0) ? 0 : 1;
}

void ArenaMgr::SpawnTraps() {
    // Emptied first, so the lists hold the hazards of this call alone, and earlier ones do not
    // restrict the places drawn below.
    trapObjects_.clear();
    traps_.clear();
    const ModeEntry& mode = MatchMgr::Instance().CurrentMode();
    // A mode without hazard names gets a count of 0, which also keeps hazards.size() - 1 below
    // from wrapping around.
    const int count = mode.hazards.empty() ? 0 : mode.hazardCount;
    auto& pool = core::PoolMgr::Instance();
    for (int i = 0; i < count; ++i) {
        engine::Vector3 pos = FindFreePosition(-halfWidth, halfWidth, -halfHeight, halfHeight, false);
        int kind = TrapKindFromDraw(core::GameUtil::RandomIndexByWeight(trapWeights));
        // Clamps to the last name: in a mode with a single hazard, kind 1 uses entry 0 as well.
        const char* name = mode.hazards[std::min(static_cast<size_t>(kind), mode.hazards.size() - 1)];
        engine::GameObject* go = pool.Spawn("Trap", name, pool.GetRoot(), false, false);
        if (!go) continue;  // the pool has logged the missing template
        // Looked up for kind 0 only, so a puffer is listed in AddHazard with a null shark.
        Trap* shark = kind == 0 ? core::ObjectUtil::FindChild<Trap>(go, "Trap0/Trap") : nullptr;
        go->transform()->SetPosition(pos);
        // Listing each hazard before the next round lets the next FindFreePosition keep its
        // distance from it.
        AddHazard(go, shark);
    }
}

void ArenaMgr::SpawnDecor() {
    // The upper bound of the integer Range is exclusive, so this picks BG1 or BG2; the float Range
    // below gives a scale from 1 to 2.5.
    int kind = engine().random.Range(1, 3);
    float scale = engine().random.Range(1.f, 2.5f);
    auto& pool = core::PoolMgr::Instance();
    engine::GameObject* go = pool.Spawn("Env", "BG" + std::to_string(kind), pool.GetRoot(), false, true);
    if (!go) return;
    // Passes true for ignorePlayer, so decor may lie close to the own fish, unlike the fish and
    // hazards placed above.
    go->transform()->SetPosition(FindFreePosition(-halfWidth, halfWidth, -halfHeight, halfHeight, true));
    go->transform()->SetLocalScale(engine::Vector3(1, 1, 1) * scale);
}

engine::Vector3 ArenaMgr::TakeSpawnPoint() {
    if (spawnPoints_.empty()) {
        // More fish than ring points (a start without the home screen first): place it freely.
        engine::LogWarning("no spawn point left; the fish is placed at a free position");
        return FindFreePosition(-halfWidth, halfWidth, -halfHeight, halfHeight, false);
    }
    int i = engine().random.Range(0, static_cast<int>(spawnPoints_.size()));
    engine::Vector2 p = spawnPoints_[static_cast<size_t>(i)];
    // Taking the point out of the list keeps two fish from starting on the same place.
    spawnPoints_.erase(spawnPoints_.begin() + i);
    return {p.x, p.y, 0};
}

BotNameEntry ArenaMgr::TakeBotName() {
    if (namePool_.empty()) {
        // Every name is in use: start the table again rather than hand out an empty name.
        engine::LogWarning("all bot names are taken; names repeat from here");
        namePool_.assign(botNames.begin(), botNames.end());
    }
    int i = engine().random.Range(0, static_cast<int>(namePool_.size()));
    BotNameEntry out;
    // The pool holds keys, and the text is looked up as the name is handed out. This must precede
    // the erase below, which shifts the entries behind i.
    out.name = refdata::RefLanguage::Get(namePool_[static_cast<size_t>(i)]);
    botNameCount_ += 1;
    // Counts on when the pool is refilled, so numbers stay distinct even where names repeat.
    out.number = botNameCount_;
    namePool_.erase(namePool_.begin() + i);
    return out;
}

int ArenaMgr::TakeBotSkin() {
    int own = progression::ShopMgr::Instance().GetUsedItemId() - 1001;
    // Done on each call, so a change of the worn item is picked up: item 1005, for example, takes
    // skin 4 out of the pool.
    std::erase(skinPool_, own);
    if (skinPool_.empty())
        return skinIds[static_cast<size_t>(engine().random.Range(0, static_cast<int>(skinIds.size())))];
    int i = engine().random.Range(0, static_cast<int>(skinPool_.size()));
    int id = skinPool_[static_cast<size_t>(i)];
    skinPool_.erase(skinPool_.begin() + i);
    return id;
}

}  // namespace game::arena
