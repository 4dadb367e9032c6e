#include "game/arena/arena_mgr.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "game/arena/base_player.hpp"
#include "game/arena/enemy.hpp"
#include "game/arena/fish_info_proxy.hpp"
#include "game/arena/game_hard_mgr.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/arena/partner.hpp"
#include "game/arena/partner_formation.hpp"
#include "game/arena/player.hpp"
#include "game/arena/trap.hpp"
#include "game/core/co_delegator.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/game_util.hpp"
#include "game/core/game_util_render.hpp"
#include "game/core/object_util.hpp"
#include "game/core/pool_mgr.hpp"
#include "game/progression/remote_config_mgr.hpp"
#include "game/progression/shop_mgr.hpp"
#include "game/refdata/ref_language.hpp"

namespace game::arena {

using core::EventMgr;
using core::GameEvent;

namespace {

constexpr float kDefaultWallScale = 0.75f;
constexpr float kRadToDeg = 57.29578f;

}  // namespace

const std::array<const char*, 30> ArenaMgr::botNames = {
    "Emma", "Jacob", "Daniel", "Jack",     "David",    "Nicholas",  "Oliver", "Luke", "Aiden",  "Jordan",
    "Joey", "Joan",  "Keely",  "Giovanna", "Jordyn\t", "Charlotte", "Sidney", "Cian", "Seamus", "Charley",
    "Zion", "Zoe",   "Josiah", "Zain",     "Destiny",  "Daisy",     "Drew",   "Erik", "Jodie",  "LOL"};

ArenaMgr::ArenaMgr() {
    for (size_t i = 0; i < skinIds.size(); ++i) skinIds[i] = static_cast<int>(i);
}

ArenaMgr::~ArenaMgr() = default;

// --- building and spawning ----------------------------------------------------------------------

void ArenaMgr::Init() {
    AddListeners();
}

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
    lobbyCenter = {0, 0};
    ResetSpawnRing();
    SetupWall();
    SpawnPlayer(true);
    for (int i = 0; i < kDecorCount; ++i) SpawnDecor();
}

void ArenaMgr::StartBattle() {
    SetupWall();
    playerDied_ = false;
    namePool_.assign(botNames.begin(), botNames.end());
    skinPool_.assign(skinIds.begin(), skinIds.end());
    botNameCount_ = 0;
    SpawnBots();
    SpawnTraps();
    SpawnPartnerGrid();
}

float ArenaMgr::GetWallScale() const {
    auto& remote = progression::RemoteConfigMgr::Instance();
    float s = remote.GetWallSizeMul();
    if (s == 0) s = remote.defaultWallSizeMul;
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
    halfWidth = s * kHalfSize;
    halfHeight = s * kHalfSize;
}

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
    SetPlayer(p);
    p->InitChild();
    AddFish(p);
    playerDied_ = false;
    EventMgr::Dispatch<GameEvent::CreatePlayer>(p);
    return p;
}

Enemy* ArenaMgr::SpawnEnemy(bool atSpawnPoint) {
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
    if (e->UserName().empty()) e->SetUserName(TakeBotName().name);
    if (e->skinID == -1) e->skinID = TakeBotSkin();
    e->InitChild();
    AddFish(e);
    return e;
}

void ArenaMgr::SpawnBots() {
    for (int i = 0; i < BotCount; ++i) {
        Enemy* e = SpawnEnemy(true);
        if (e) e->ResetData(BotTuning(GameHardMgr::Instance().botTuning));
    }
}

int ArenaMgr::TrapKindFromDraw(int draw) {
    return (draw == 0) ? 0 : 1;
}

void ArenaMgr::SpawnTraps() {
    trapObjects_.clear();
    traps_.clear();
    const ModeEntry& mode = MatchMgr::Instance().CurrentMode();
    const int count = mode.hazards.empty() ? 0 : mode.hazardCount;
    auto& pool = core::PoolMgr::Instance();
    for (int i = 0; i < count; ++i) {
        engine::Vector3 pos = FindFreePosition(-halfWidth, halfWidth, -halfHeight, halfHeight, false);
        int kind = TrapKindFromDraw(core::GameUtil::RandomIndexByWeight(trapWeights));
        const char* name = mode.hazards[std::min(static_cast<size_t>(kind), mode.hazards.size() - 1)];
        engine::GameObject* go = pool.Spawn("Trap", name, pool.GetRoot(), false, false);
        if (!go) continue;  // the pool has logged the missing template
        Trap* shark = kind == 0 ? core::ObjectUtil::FindChild<Trap>(go, "Trap0/Trap") : nullptr;
        go->transform()->SetPosition(pos);
        AddHazard(go, shark);
    }
}

void ArenaMgr::SpawnPartnerGrid() {
    // Nothing moves while the eggs are laid out: each free egg's place is read once, when it is
    // planned (or now for those already lying), not again at every try of every later egg.
    layout_.active = true;
    layout_.Clear();
    for (const auto& h : freePartners_) {
        if (Partner* e = h.Get()) layout_.eggs.Add(e->transform()->position());
    }
    for (const auto& h : trapObjects_) {
        if (engine::GameObject* t = h.Get()) layout_.hazards.push_back(t->transform()->position());
    }
    Player* own = player_.Get();
    layout_.hasOwn = own != nullptr;
    if (own) layout_.own = own->transform()->position();
    pendingEggs_.clear();
    nextPendingEgg_ = 0;
    LayOutEggs();
    layout_.active = false;
    layout_.Clear();
}

void ArenaMgr::LayOutEggs() {
    float half = halfWidth;
    int n = static_cast<int>(std::floor(2 * half / kCellSize));
    for (int r = 0; r < n; ++r) {
        float ymin = -half + kCellSize * static_cast<float>(r);
        for (int c = 0; c < n; ++c) {
            float xmin = -half + kCellSize * static_cast<float>(c);
            int count = engine().random.Range(0, kMaxEggsPerCell);
            PlanPartnerCluster(xmin, xmin + kCellSize, ymin, ymin + kCellSize, count);
        }
    }
}

void ArenaMgr::PlanPartnerCluster(float xmin, float xmax, float ymin, float ymax, int count) {
    static const std::vector<engine::Vector3> kPoint = {{}};
    const std::vector<engine::Vector3>* offsets = nullptr;
    size_t next = 0;
    engine::Vector3 base{};
    for (int i = 0; i < count; ++i) {
        if (!offsets || next == offsets->size()) {
            offsets = &RandomFormationOffsets();
            next = 0;
            base = FindFreePosition(xmin, xmax, ymin, ymax, false);
            if (offsets->empty()) offsets = &kPoint;  // a formation always yields its point
        }
        engine::Vector3 pos = base + (*offsets)[next++];
        pendingEggs_.push_back(pos);
        if (layout_.active) layout_.eggs.Add(pos);
    }
}

void ArenaMgr::SpawnPartnerCluster(float xmin, float xmax, float ymin, float ymax, int count) {
    PlanPartnerCluster(xmin, xmax, ymin, ymax, count);
    LayPendingEggs();
}

size_t ArenaMgr::LayPendingEggs(size_t most) {
    auto& pool = core::PoolMgr::Instance();
    size_t made = 0;
    for (; made < most && nextPendingEgg_ < pendingEggs_.size(); ++made) {
        const engine::Vector3 pos = pendingEggs_[nextPendingEgg_++];
        engine::GameObject* go = pool.Spawn("Env", "Partner", pool.GetRoot(), false, true);
        Partner* p = go ? go->GetComponent<Partner>() : nullptr;
        if (!p) {
            engine::LogError("Env/Partner has no Partner; the match starts without its eggs");
            nextPendingEgg_ = pendingEggs_.size();
            break;
        }
        p->Refresh();
        go->transform()->SetPosition(pos);
        p->SpawnAnim();
        AddFreePartner(p);
    }
    if (nextPendingEgg_ >= pendingEggs_.size()) {
        pendingEggs_.clear();
        nextPendingEgg_ = 0;
    }
    return made;
}

const std::vector<engine::Vector3>& ArenaMgr::RandomFormationOffsets() {
    static const std::vector<engine::Vector3> kOffsets[] = {
        PartnerFormation().GetOffsets(), VerticalLineFormation().GetOffsets(), GridFormation().GetOffsets(),
        SquareFormation().GetOffsets()};
    const int kind = engine().random.Range(0, 4);
    return kOffsets[kind >= 1 && kind <= 3 ? kind : 0];
}

void ArenaMgr::SpawnDecor() {
    int kind = engine().random.Range(1, 3);
    float scale = engine().random.Range(1.f, 2.5f);
    auto& pool = core::PoolMgr::Instance();
    engine::GameObject* go = pool.Spawn("Env", "BG" + std::to_string(kind), pool.GetRoot(), false, true);
    if (!go) return;
    go->transform()->SetPosition(FindFreePosition(-halfWidth, halfWidth, -halfHeight, halfHeight, true));
    go->transform()->SetLocalScale(engine::Vector3(1, 1, 1) * scale);
}

PartnerSpawn ArenaMgr::SpawnPartnerUnder(engine::Transform* parent, PartnerType type) {
    PartnerSpawn out;
    out.position = FindFreePosition(-halfWidth, halfWidth, -halfHeight, halfHeight, false);
    engine::GameObject* go = core::PoolMgr::Instance().Spawn("Env", "Partner", parent, false, false);
    Partner* p = go ? go->GetComponent<Partner>() : nullptr;
    if (!p) return out;
    p->Refresh();
    p->SetType(type);
    AddFreePartner(p);
    p->SpawnAnim();
    out.partner = p;
    return out;
}

engine::Vector3 ArenaMgr::TakeSpawnPoint() {
    if (spawnPoints_.empty()) {
        // More fish than ring points (a start without the home screen first): place it freely.
        engine::LogWarning("no spawn point left; the fish is placed at a free position");
        return FindFreePosition(-halfWidth, halfWidth, -halfHeight, halfHeight, false);
    }
    int i = engine().random.Range(0, static_cast<int>(spawnPoints_.size()));
    engine::Vector2 p = spawnPoints_[static_cast<size_t>(i)];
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
    out.name = refdata::RefLanguage::Get(namePool_[static_cast<size_t>(i)]);
    botNameCount_ += 1;
    out.number = botNameCount_;
    namePool_.erase(namePool_.begin() + i);
    return out;
}

int ArenaMgr::TakeBotSkin() {
    int own = progression::ShopMgr::Instance().GetUsedItemId() - 1001;
    std::erase(skinPool_, own);
    if (skinPool_.empty())
        return skinIds[static_cast<size_t>(engine().random.Range(0, static_cast<int>(skinIds.size())))];
    int i = engine().random.Range(0, static_cast<int>(skinPool_.size()));
    int id = skinPool_[static_cast<size_t>(i)];
    skinPool_.erase(skinPool_.begin() + i);
    return id;
}

engine::Vector3 ArenaMgr::FindFreePosition(float xmin, float xmax, float ymin, float ymax,
                                           bool ignorePlayer) {
    engine::Vector3 p = RandomPoint(xmin, xmax, ymin, ymax);
    for (int i = 0; i < kFreeSearchTries; ++i) {
        if (IsFreePosition(p, ignorePlayer)) break;
        p = RandomPoint(xmin, xmax, ymin, ymax);
    }
    return p;
}

engine::Vector3 ArenaMgr::RandomPoint(float xmin, float xmax, float ymin, float ymax) {
    auto& rnd = engine().random;
    float x = rnd.Range(xmin, xmax);
    float y = rnd.Range(ymin, ymax);
    return {x, y, 0};
}

bool ArenaMgr::IsFreePosition(engine::Vector3 p, bool ignorePlayer) {
    if (engine::Vector2::Distance(lobbyCenter, engine::Vector2(p)) <= kCentreClearance) return false;
    if (layout_.active) {
        if (layout_.eggs.AnyWithin(p, kEggSpacing)) return false;
        for (const engine::Vector3& at : layout_.hazards) {
            if (engine::Vector3::Distance(at, p) <= kTrapSpacing) return false;
        }
        return ignorePlayer || !layout_.hasOwn || !NearOwn(p, layout_.own);
    }
    for (const auto& h : freePartners_) {
        if (Partner* e = h.Get();
            e && engine::Vector3::Distance(e->transform()->position(), p) <= kEggSpacing) {
            return false;
        }
    }
    // Eggs planned by the start and not made yet lie there already.
    for (size_t i = nextPendingEgg_; i < pendingEggs_.size(); ++i) {
        if (engine::Vector3::Distance(pendingEggs_[i], p) <= kEggSpacing) return false;
    }
    for (const auto& h : trapObjects_) {
        if (engine::GameObject* t = h.Get();
            t && engine::Vector3::Distance(t->transform()->position(), p) <= kTrapSpacing) {
            return false;
        }
    }
    Player* own = player_.Get();
    if (ignorePlayer || !own) return true;
    return !NearOwn(p, own->transform()->position());
}

bool ArenaMgr::NearOwn(engine::Vector3 p, engine::Vector3 ownAt) {
    engine::Vector3 d = p - ownAt;
    return std::abs(d.x) <= kPlayerClearance && std::abs(d.y) <= kPlayerClearance;
}

static_assert(ArenaMgr::kEggSpacing <= EggPlaces::kBucket / 2, "egg tests must stay within the buckets' reach");

void EggPlaces::Clear() {
    buckets_.clear();
    odd_.clear();
    count_ = 0;
}

std::int32_t EggPlaces::Cell(float v) {
    return static_cast<std::int32_t>(std::floor(v / kBucket));
}

bool EggPlaces::Bucketed(engine::Vector3 p) {
    constexpr float kFar = 1e6f;  // world units; far beyond any arena
    return std::abs(p.x) < kFar && std::abs(p.y) < kFar;  // false for a NaN too
}

std::int64_t EggPlaces::Key(std::int32_t bx, std::int32_t by) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(bx)) << 32) |
                                     static_cast<std::uint32_t>(by));
}

void EggPlaces::Add(engine::Vector3 at) {
    if (buckets_.empty()) buckets_.reserve(1024);  // an arena's eggs fill some six hundred buckets
    ++count_;
    if (!Bucketed(at)) {
        odd_.push_back(at);
        return;
    }
    std::vector<engine::Vector3>& bucket = buckets_[Key(Cell(at.x), Cell(at.y))];
    if (bucket.empty()) bucket.reserve(8);  // a bucket holds a few eggs: grown once, not four times
    bucket.push_back(at);
}

bool EggPlaces::AnyWithinAll(engine::Vector3 p, float reach) const {
    for (const engine::Vector3& at : odd_) {
        if (engine::Vector3::Distance(at, p) <= reach) return true;
    }
    for (const auto& [key, places] : buckets_) {
        for (const engine::Vector3& at : places) {
            if (engine::Vector3::Distance(at, p) <= reach) return true;
        }
    }
    return false;
}

bool EggPlaces::AnyWithin(engine::Vector3 p, float reach) const {
    // Far out, not a number, or a reach the buckets cannot bound: test every place.
    if (!Bucketed(p) || !(reach <= kBucket / 2)) return AnyWithinAll(p, reach);
    for (const engine::Vector3& at : odd_) {
        if (engine::Vector3::Distance(at, p) <= reach) return true;
    }
    // A place within reach lies in a bucket the square p ± reach touches (a hair wider, for the
    // rounding of the sums): one or two a side.
    const float r = reach + kBucket / 64;
    const std::int32_t x0 = Cell(p.x - r), x1 = Cell(p.x + r);
    const std::int32_t y0 = Cell(p.y - r), y1 = Cell(p.y + r);
    for (std::int32_t by = y0; by <= y1; ++by) {
        for (std::int32_t bx = x0; bx <= x1; ++bx) {
            auto it = buckets_.find(Key(bx, by));
            if (it == buckets_.end()) continue;
            for (const engine::Vector3& at : it->second) {
                if (engine::Vector3::Distance(at, p) <= reach) return true;
            }
        }
    }
    return false;
}

void ArenaMgr::ResetSpawnRing() {
    spawnPoints_ = core::GameUtil::CirclePoints(kRingRadius, kRingPoints);
}

void ArenaMgr::Clear() {
    fishList_.clear();
    freePartners_.clear();
    trapObjects_.clear();
    namePool_.clear();
    skinPool_.clear();
    traps_.clear();
    pendingEggs_.clear();
    nextPendingEgg_ = 0;
}

// --- the lists -----------------------------------------------------------------------------------

namespace {

template <class T, class U>
bool Lists(const std::vector<engine::Handle<T>>& list, const U* item) {
    return std::any_of(list.begin(), list.end(), [item](const engine::Handle<T>& h) { return h.Get() == item; });
}

template <class T, class U>
void Unlist(std::vector<engine::Handle<T>>& list, const U* item) {
    std::erase_if(list, [item](const engine::Handle<T>& h) { return h.Get() == item; });
}

}  // namespace

void ArenaMgr::SetPlayer(Player* p) {
    player_ = p;
}

void ArenaMgr::AddFish(BasePlayer* fish) {
    if (fish && !Lists(fishList_, fish)) fishList_.emplace_back(fish);
}

void ArenaMgr::RemoveFish(const BasePlayer* fish) {
    Unlist(fishList_, fish);
}

void ArenaMgr::AddFreePartner(Partner* egg) {
    if (!egg) return;
    freePartners_.emplace_back(egg);
    if (layout_.active) layout_.eggs.Add(egg->transform()->position());
}

void ArenaMgr::RemoveFreePartner(const Partner* egg) {
    Unlist(freePartners_, egg);
}

void ArenaMgr::AddHazard(engine::GameObject* object, Trap* shark) {
    if (shark) traps_.emplace_back(shark);
    if (object) trapObjects_.emplace_back(object);
}

// --- during the match ---------------------------------------------------------------------------

void ArenaMgr::OnUpdate() {
    RaiseShowNear();
    RaiseShowSharkNear();
}

namespace {

engine::Vector3 OwnPosition(const engine::Handle<Player>& player) {
    Player* p = player.Get();
    return p ? p->transform()->position() : engine::Vector3{};
}

// Whether the world point shows on the main camera's screen; with no camera nothing does.
bool OnScreen(engine::Engine& e, engine::Vector3 world) {
    engine::Camera* cam = engine::Camera::main(e);
    if (!cam) return false;
    engine::Vector3 s = cam->WorldToScreenPoint(world);
    float w = static_cast<float>(cam->pixelWidth()), h = static_cast<float>(cam->pixelHeight());
    return s.x > 0 && s.x < w && s.y > 0 && s.y < h;
}

}  // namespace

void ArenaMgr::RaiseShowNear() {
    std::vector<NearFishInfo> list;
    SortByDistance(fishList_);
    engine::Vector3 own = OwnPosition(player_);
    Player* ownFish = player_.Get();
    int ownLv = ownFish ? ownFish->GetChildLv() : -1;
    for (const auto& h : fishList_) {
        BasePlayer* f = h.Get();
        if (!f || f->baseType == BaseType::Player || !f->gameObject()->activeInHierarchy()) continue;
        engine::Vector3 pos = f->transform()->position();
        if (OnScreen(engine(), pos)) continue;
        if (list.size() >= kMaxNearFish) break;
        list.push_back(
            {RadarScale(pos), f->GetChildLv() > ownLv, h, SignedAngle(own + engine::Vector3(0, 1, 0), pos)});
    }
    EventMgr::Dispatch<GameEvent::ShowNear>(std::move(list));
}

void ArenaMgr::RaiseShowSharkNear() {
    std::vector<NearTrapInfo> list;
    engine::Vector3 own = OwnPosition(player_);
    for (const auto& h : traps_) {
        Trap* t = h.Get();
        if (!t) continue;
        engine::Vector3 pos = t->transform()->position();
        if (!core::GameUtil::IsNearScreen(pos, 2)) continue;
        list.push_back({RadarScale(pos), true, h, SignedAngle(own + engine::Vector3(0, 1, 0), pos)});
    }
    EventMgr::Dispatch<GameEvent::ShowSharkNear>(std::move(list));
}

namespace {

// The exchange sort the arena has always used, on keys read beforehand: an entry moves past its
// neighbour when `after(its key, the neighbour's)`, so equal keys keep their order.
template <class List, class Key, class After>
void SortByKeys(List& list, std::vector<Key>& keys, After after) {
    const size_t n = list.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        for (size_t j = 0; j + 1 < n - i; ++j) {
            if (after(keys[j], keys[j + 1])) {
                std::swap(list[j], list[j + 1]);
                std::swap(keys[j], keys[j + 1]);
            }
        }
    }
}

}  // namespace

ArenaMgr::FishList& ArenaMgr::SortByDistance(FishList& list) {
    auto dist = [this](const engine::Handle<BasePlayer>& h) {
        BasePlayer* f = h.Get();
        return f ? DistanceToPlayer(f->transform()->position()) : std::numeric_limits<float>::max();
    };
    // Each key is read once; the exchange sort then moves keys and fish together (stable: equal
    // distances keep their order).
    std::vector<float>& keys = sortKeys_;
    keys.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) keys[i] = dist(list[i]);
    SortByKeys(list, keys, [](float a, float b) { return a > b; });
    return list;
}

float ArenaMgr::DistanceToPlayer(engine::Vector3 p) const {
    return engine::Vector3::Distance(p, OwnPosition(player_));
}

float ArenaMgr::RadarScale(engine::Vector3 p) const {
    return 1.5f - 0.05f * std::floor(std::abs(DistanceToPlayer(p)) / 2.5f);
}

float ArenaMgr::SignedAngle(engine::Vector3 a, engine::Vector3 b) const {
    engine::Vector3 own = OwnPosition(player_);
    engine::Vector3 u = a - own, v = b - own;
    float lu = u.Magnitude(), lv = v.Magnitude();
    // A target on the own fish has no direction: report straight up rather than NaN.
    if (lu < 1e-6f || lv < 1e-6f) return 0;
    float dot = std::clamp(engine::Vector3::Dot(u / lu, v / lv), -1.f, 1.f);
    float angle = std::acos(dot) * kRadToDeg;
    float crossZ = u.x * v.y - u.y * v.x;
    return crossZ > 0 ? -angle : angle;
}

void ArenaMgr::OnSortScore(const core::events::SortScore&) {
    SortByScore();
}

void ArenaMgr::SortByScore() {
    auto score = [](const engine::Handle<BasePlayer>& h) {
        BasePlayer* f = h.Get();
        return f ? f->GetScore() : std::numeric_limits<int>::min();
    };
    std::vector<int>& keys = scoreKeys_;
    keys.resize(fishList_.size());
    for (size_t i = 0; i < fishList_.size(); ++i) keys[i] = score(fishList_[i]);
    SortByKeys(fishList_, keys, [](int a, int b) { return a < b; });
    UpdateCrowns();
    EventMgr::Dispatch<GameEvent::RefreshRank>();
}

void ArenaMgr::UpdateCrowns() {
    if (fishList_.size() < 2) return;
    if (BasePlayer* first = fishList_[0].Get()) {
        if (FishInfoProxy* tag = first->fishInfoProxy.Get()) tag->SetProtectState(InfoState::Winner);
    }
    Player* ownFish = player_.Get();
    int own = ownFish ? ownFish->GetFishCount() : 0;
    // The scores SortByScore has just read lie in scoreKeys_, in the list's new order.
    for (size_t i = 1; i < fishList_.size(); ++i) {
        BasePlayer* f = fishList_[i].Get();
        if (!f) continue;
        FishInfoProxy* tag = f->fishInfoProxy.Get();
        if (!tag) continue;
        int count = f->GetMoveState() == MoveState::Death ? 0 : scoreKeys_[i];
        tag->SetTarget(count);
        tag->SetProtectState(own < count ? InfoState::Danger : InfoState::None);
    }
}

int ArenaMgr::GetRankIndex(const BasePlayer* fish) const {
    for (size_t i = 0; i < fishList_.size(); ++i) {
        if (fishList_[i].Get() == fish) return static_cast<int>(i);
    }
    return -1;
}

bool ArenaMgr::MatchRunning() {
    const auto& match = MatchMgr::Instance();
    return match.State() == MatchState::Game && !match.MatchEnded();
}

void ArenaMgr::OnPlayerDie(const core::events::PlayerDie&) {
    if (!MatchRunning()) return;  // a death after the end changes nothing
    if (MatchMgr::Instance().CurrentMode().eliminates) {
        EndBattleRoyale();
    } else {
        StartPlayerRespawn();
    }
}

void ArenaMgr::OnEnemyDie(const core::events::EnemyDie& args) {
    if (!MatchRunning()) return;
    if (!MatchMgr::Instance().CurrentMode().eliminates) {
        core::CoDelegator::Run(RespawnAfterDelay(FishKind::Enemy));
        return;
    }
    RemoveFish(args.fish);
    if (fishList_.size() <= 1) EndBattleRoyale();
}

void ArenaMgr::StartPlayerRespawn() {
    if (playerDied_) return;
    playerDied_ = true;
    core::CoDelegator::Run(RespawnAfterDelay(FishKind::Player));
}

engine::Routine ArenaMgr::RespawnAfterDelay(FishKind kind) {
    float elapsed = 0;
    for (;;) {
        elapsed += engine().time.deltaTime;
        if (kind == FishKind::Player) {
            float left = RespawnDelay - elapsed;
            EventMgr::Dispatch<GameEvent::ReliveTimeChange>(left / RespawnDelay, left);
        }
        co_await engine::NextFrame{};
        if (elapsed >= RespawnDelay) break;
    }
    if (kind == FishKind::Enemy) {
        SpawnEnemy(false);
    } else {
        SpawnPlayer(false);
        EventMgr::Dispatch<GameEvent::Relive>(FishKind::Player);
    }
}

void ArenaMgr::EndBattleRoyale() {
    MatchMgr::Instance().EndMatch();
}

void ArenaMgr::OnCreatePartner(const core::events::CreatePartner&) {
    SpawnPartnerCluster(-halfWidth, halfWidth, -halfHeight, halfHeight, 1);
}

void ArenaMgr::OnGameOver(const core::events::GameOver&) {
    core::CoDelegator::StopAll();
}

}  // namespace game::arena
