#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "game/arena/arena_world_fixture.hpp"

namespace fishtest {
namespace {

using game::core::PrefsUtil;

constexpr float kFormationReach = 1.0f;  // farthest egg of a formation from its base point

class ArenaWorldSpawnTest : public ArenaWorldTest {};

TEST_F(ArenaWorldSpawnTest, TwelveFishTakeEachRingPointExactlyOnce) {
    BuildMatch(GameMode::Classic);
    auto& arena = Arena();
    EXPECT_TRUE(arena.spawnPoints().empty());
    ASSERT_EQ(arena.fishList().size(), 12u);
    ASSERT_EQ(Bots().size(), 11u);
    std::set<int> taken;
    for (const auto& h : arena.fishList()) {
        Vector3 p = h->transform()->position();
        EXPECT_NEAR(std::hypot(p.x, p.y), 3.f, 1e-4f);
        // Point k sits at 30k degrees clockwise from straight up.
        float deg = std::atan2(p.x, p.y) * 57.29578f;
        int k = static_cast<int>(std::lround((deg < 0 ? deg + 360 : deg) / 30.f)) % 12;
        EXPECT_NEAR(p.x, 3 * std::sin(k * 30 * 0.01745329f), 1e-4f);
        EXPECT_NEAR(p.y, 3 * std::cos(k * 30 * 0.01745329f), 1e-4f);
        EXPECT_TRUE(taken.insert(k).second) << "ring point " << k << " used twice";
    }
    EXPECT_EQ(taken.size(), 12u);
    EXPECT_EQ(arena.player()->baseType, BaseType::Player);
}

TEST_F(ArenaWorldSpawnTest, BotsGetDistinctNamesAndSkinsNeverTheOwnSkin) {
    for (int usedItem : {1001, 1005, 1019}) {
        PrefsUtil::SetInt(game::progression::ShopMgr::kUseItemKey, usedItem);
        Arena().Clear();
        PoolMgr::Instance().Clear();
        BuildMatch(GameMode::Classic);
        std::set<std::string> names;
        std::set<int> skins;
        for (Enemy* bot : Bots()) {
            EXPECT_FALSE(bot->UserName().empty());
            names.insert(bot->UserName());
            skins.insert(bot->skinID);
            EXPECT_NE(bot->skinID, usedItem - 1001) << "a bot wears the own skin";
            EXPECT_GE(bot->skinID, 0);
            EXPECT_LE(bot->skinID, 18);
        }
        EXPECT_EQ(names.size(), 11u) << usedItem;
        EXPECT_EQ(skins.size(), 11u) << usedItem;
        EXPECT_EQ(Arena().botNameCount(), 11);
        EXPECT_EQ(Arena().namePool().size(), 19u);
    }
}

TEST_F(ArenaWorldSpawnTest, ARespawnedBotKeepsItsNameAndSkin) {
    BuildMatch(GameMode::Classic);
    Enemy* bot = Bots().front();
    std::string name = bot->UserName();
    int skin = bot->skinID;
    Arena().RemoveFish(bot);
    PoolMgr::Instance().Despawn(bot->gameObject());
    int given = Arena().botNameCount();
    Enemy* again = Arena().SpawnEnemy(false);
    ASSERT_EQ(again, bot);  // the pool hands the same object back
    EXPECT_EQ(again->UserName(), name);
    EXPECT_EQ(again->skinID, skin);
    EXPECT_EQ(Arena().botNameCount(), given);
}

TEST_F(ArenaWorldSpawnTest, RunningOutOfPointsNamesAndSkinsStillGivesUsableValues) {
    auto& arena = Arena();
    arena.EnterMain();
    arena.StartBattle();
    // A thirteenth fish finds the ring used up: it goes to a free spot instead.
    Vector3 p = arena.TakeSpawnPoint();
    EXPECT_TRUE(arena.IsFreePosition(p, true));
    EXPECT_TRUE(Logged("no spawn point left"));
    // The bots hold 11 names; the other 19 complete the table, then names start again.
    std::set<std::string> names;
    for (Enemy* bot : Bots()) names.insert(bot->UserName());
    for (int i = 0; i < 40; ++i) {
        BotNameEntry e = arena.TakeBotName();
        EXPECT_FALSE(e.name.empty());
        EXPECT_EQ(e.number, 12 + i);
        if (i < 19) {
            EXPECT_TRUE(names.insert(e.name).second) << e.name << " given twice";
        }
        if (i == 18) {
            EXPECT_FALSE(Logged("all bot names are taken"));
        }
    }
    EXPECT_TRUE(Logged("all bot names are taken"));
    EXPECT_EQ(names.size(), 30u);
    // Skins: once all are given, any of the nineteen.
    for (int i = 0; i < 30; ++i) {
        int s = arena.TakeBotSkin();
        EXPECT_GE(s, 0);
        EXPECT_LE(s, 18);
    }
}

TEST_F(ArenaWorldSpawnTest, FreePositionRules) {
    auto& arena = Arena();
    arena.lobbyCenter = {0, 0};
    Player* own = SpawnPlayer({20, 20, 0});
    SpawnEgg({-20, 20, 0});
    SpawnHazard({-20, -20, 0}, false);
    arena.AddHazard(E().FindRoot("Puffer"), nullptr);
    ASSERT_TRUE(arena.trapObjects().back());
    struct Case {
        Vector3 p;
        bool ignorePlayer;
        bool free;
    };
    for (Case c :
         {Case{{8, 0, 0}, true, false},                                      // on the centre's 8-unit circle
          Case{{8.01f, 0, 0}, true, true}, Case{{-20, 22, 0}, true, false},  // 2 from an egg
          Case{{-20, 22.01f, 0}, true, true}, Case{{-20, -17.5f, 0}, true, false},  // 2.5 from a hazard
          Case{{-20, -17.49f, 0}, true, true}, Case{{-20, -17.4f, 0}, true, true},
          Case{{50, 20, 0}, false, true},                                  // 30 right of the own fish
          Case{{23, 23, 0}, false, false},                                 // 3 right, 3 up: inside its square
          Case{{23, 23, 0}, true, true}, Case{{24, 16, 0}, false, false},  // the square's corner counts
          Case{{24.01f, 16, 0}, false, true}}) {
        EXPECT_EQ(arena.IsFreePosition(c.p, c.ignorePlayer), c.free) << c.p.x << "," << c.p.y;
    }
    (void)own;
}

TEST_F(ArenaWorldSpawnTest, EggGridKeepsItsSpacingAndCells) {
    BuildMatch(GameMode::Classic);
    auto& arena = Arena();
    const float half = 36.375f;
    ASSERT_FLOAT_EQ(arena.halfWidth, half);
    ASSERT_FALSE(arena.freePartners().empty());
    const Vector3 own = arena.player()->transform()->position();
    for (const auto& h : arena.freePartners()) {
        Vector3 p = h->transform()->position();
        // Inside the 14 x 14 grid from the lower-left corner (plus a formation's reach).
        EXPECT_GE(p.x, -half - kFormationReach);
        EXPECT_LE(p.x, -half + 70 + kFormationReach);
        EXPECT_GE(p.y, -half - kFormationReach);
        EXPECT_LE(p.y, -half + 70 + kFormationReach);
        int c = static_cast<int>(std::floor((p.x + half) / 5)),
            r = static_cast<int>(std::floor((p.y + half) / 5));
        // Three cells lie wholly inside the centre's circle: no draw can succeed there.
        bool centreCell = (c == 7 && r == 7) || (c == 6 && r == 7) || (c == 7 && r == 6);
        if (centreCell) continue;
        EXPECT_GT(std::hypot(p.x, p.y), 8 - kFormationReach - 1e-3f) << p.x << "," << p.y;
        bool inOwnSquare =
            std::abs(p.x - own.x) <= 4 - kFormationReach && std::abs(p.y - own.y) <= 4 - kFormationReach;
        EXPECT_FALSE(inOwnSquare);
        for (const auto& t : arena.trapObjects()) {
            EXPECT_GT(Vector3::Distance(t->transform()->position(), p), 2.5f - kFormationReach - 1e-3f);
        }
    }
}

TEST_F(ArenaWorldSpawnTest, HazardsByMode) {
    struct Case {
        GameMode mode;
        size_t count;
    };
    for (Case c :
         {Case{GameMode::Classic, 20}, Case{GameMode::SoloMode, 20}, Case{GameMode::BattleRoyale, 0}}) {
        Arena().Clear();
        PoolMgr::Instance().Clear();
        BuildMatch(c.mode);
        auto& arena = Arena();
        EXPECT_EQ(arena.trapObjects().size(), c.count);
        size_t sharks = 0;
        for (const auto& h : arena.trapObjects()) {
            ASSERT_TRUE(h);
            const std::string& n = h->name();
            EXPECT_TRUE(n == "Trap0(Clone)" || n == "Trap1(Clone)") << n;
            if (n == "Trap0(Clone)") ++sharks;
        }
        EXPECT_EQ(arena.traps().size(), sharks);
        for (const auto& t : arena.traps()) {
            EXPECT_EQ(t->name(), "Trap");
            EXPECT_EQ(t->transform()->parent()->gameObject()->name(), "Trap0");
        }
        for (size_t i = 0; i < arena.trapObjects().size(); ++i) {
            for (size_t j = i + 1; j < arena.trapObjects().size(); ++j) {
                EXPECT_GT(Vector3::Distance(arena.trapObjects()[i]->transform()->position(),
                                            arena.trapObjects()[j]->transform()->position()),
                          2.5f);
            }
        }
    }
}

TEST_F(ArenaWorldSpawnTest, AFailedWeightedDrawStillNamesAHazardKind) {
    for (int draw : {-1, 0, 1, 2}) {
        int kind = ArenaMgr::TrapKindFromDraw(draw);
        EXPECT_TRUE(kind == 0 || kind == 1) << draw;
    }
    EXPECT_EQ(ArenaMgr::TrapKindFromDraw(0), 0);
    EXPECT_EQ(ArenaMgr::TrapKindFromDraw(1), 1);
    EXPECT_EQ(ArenaMgr::TrapKindFromDraw(-1), 1);
}

TEST_F(ArenaWorldSpawnTest, WallScaleSetsTheBoundsAndTheBorder) {
    auto& remote = game::progression::RemoteConfigMgr::Instance();
    struct Case {
        float remoteValue, defaultValue, scale;
    };
    for (Case c : {Case{0, 0.75f, 0.75f}, Case{1, 0.75f, 1}, Case{0, 0, 0.75f}, Case{1.2f, 0.75f, 1.2f}}) {
        remote.wallSizeMul = c.remoteValue;
        remote.defaultWallSizeMul = c.defaultValue;
        Arena().SetupWall();
        EXPECT_FLOAT_EQ(Arena().halfWidth, 48.5f * c.scale);
        EXPECT_FLOAT_EQ(Arena().halfHeight, 48.5f * c.scale);
        EXPECT_FLOAT_EQ(wall_->transform()->localScale().x, c.scale);
        EXPECT_FLOAT_EQ(wall_->transform()->localScale().y, c.scale);
    }
    remote.wallSizeMul = 1;
    Arena().Clear();
    PoolMgr::Instance().Clear();
    BuildMatch(GameMode::Classic);
    // 19 x 19 cells at scale 1: eggs reach the upper-right part of the bigger arena.
    float maxX = -1e9f;
    for (const auto& h : Arena().freePartners()) maxX = std::max(maxX, h->transform()->position().x);
    EXPECT_GT(maxX, 36.375f + kFormationReach);
}

TEST_F(ArenaWorldSpawnTest, HomeArenaHasTheOwnFishAndTenDecorFish) {
    Arena().EnterMain();
    auto& arena = Arena();
    ASSERT_TRUE(arena.player());
    EXPECT_EQ(arena.fishList().size(), 1u);
    EXPECT_EQ(arena.spawnPoints().size(), 11u);
    EXPECT_EQ(arena.player()->CountPartners(), 1);
    int decor = 0;
    for (const auto& root : PoolMgr::Instance().GetRoot()->gameObject()->children()) {
        const std::string& n = root->name();
        if (n != "BG1(Clone)" && n != "BG2(Clone)") continue;
        ++decor;
        float s = root->transform()->localScale().x;
        EXPECT_GE(s, 1.f);
        EXPECT_LE(s, 2.5f);
        Vector3 p = root->transform()->position();
        EXPECT_LE(std::abs(p.x), arena.halfWidth);
        EXPECT_LE(std::abs(p.y), arena.halfHeight);
    }
    EXPECT_EQ(decor, 10);

    // Back from a match (the scene load empties the lists): the ring is rebuilt rather than added
    // to, and the own fish is listed once.
    arena.TakeSpawnPoint();
    arena.Clear();
    PoolMgr::Instance().Clear();
    arena.EnterMain();
    EXPECT_EQ(arena.spawnPoints().size(), 11u);
    EXPECT_EQ(arena.fishList().size(), 1u);
}

TEST_F(ArenaWorldSpawnTest, ClearEmptiesTheListsButKeepsRingAndPlayer) {
    BuildMatch(GameMode::Classic);
    auto& arena = Arena();
    arena.ResetSpawnRing();
    while (arena.spawnPoints().size() > 1) arena.TakeSpawnPoint();
    arena.Clear();
    EXPECT_TRUE(arena.fishList().empty());
    EXPECT_TRUE(arena.freePartners().empty());
    EXPECT_TRUE(arena.trapObjects().empty());
    EXPECT_TRUE(arena.traps().empty());
    EXPECT_TRUE(arena.namePool().empty());
    EXPECT_TRUE(arena.skinPool().empty());
    EXPECT_EQ(arena.spawnPoints().size(), 1u);
    EXPECT_TRUE(arena.player());
    EXPECT_EQ(PlayerMgr::Instance().player().Get(), arena.player().Get());
}

TEST_F(ArenaWorldSpawnTest, AFishIsListedOnceAndTheOwnFishHasOneHandle) {
    BuildMatch(GameMode::Classic);
    auto& arena = Arena();
    Player* own = arena.player().Get();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(PlayerMgr::Instance().player().Get(), own);
    const size_t n = arena.fishList().size();
    arena.AddFish(own);
    EXPECT_EQ(arena.fishList().size(), n);
    arena.RemoveFish(own);
    arena.RemoveFish(own);
    EXPECT_EQ(arena.fishList().size(), n - 1);
    EXPECT_EQ(arena.GetRankIndex(own), -1);
    // A dead own fish stays the own fish for both readers.
    EXPECT_EQ(PlayerMgr::Instance().player().Get(), own);
    arena.SetPlayer(nullptr);
    EXPECT_EQ(PlayerMgr::Instance().player().Get(), nullptr);
}

// The start draws every egg's place; the eggs are made later, a few at a time, with other draws
// in between. They must lie where laying them all at once puts them, in the same order, and a
// place sought while some are still to come keeps clear of them.
TEST_F(ArenaWorldSpawnTest, EggsMadeInBatchesLieWhereTheStartLaidThemOut) {
    auto places = [this](size_t batch) {
        E().random.Seed(7);
        MatchMgr::Instance().SetGameMode(GameMode::Classic);
        Arena().EnterMain();
        const size_t before = Arena().freePartners().size();
        Arena().StartBattle();
        EXPECT_EQ(Arena().freePartners().size(), before);  // the start itself makes none
        EXPECT_GT(Arena().pendingEggCount(), 200u);
        while (Arena().pendingEggCount() > 0) {
            const size_t left = Arena().pendingEggCount();
            EXPECT_EQ(Arena().LayPendingEggs(batch), std::min(batch, left));
            E().random.Range(0, 100);  // a bot or a shark drawing between two frames of the wait
        }
        std::vector<Vector3> out;
        for (size_t i = before; i < Arena().freePartners().size(); ++i)
            out.push_back(Arena().freePartners()[i]->transform()->position());
        Arena().Clear();
        PoolMgr::Instance().Clear();
        return out;
    };
    const std::vector<Vector3> atOnce = places(SIZE_MAX);
    const std::vector<Vector3> inBatches = places(7);
    ASSERT_EQ(inBatches.size(), atOnce.size());
    for (size_t i = 0; i < atOnce.size(); ++i) {
        EXPECT_EQ(inBatches[i].x, atOnce[i].x) << i;
        EXPECT_EQ(inBatches[i].y, atOnce[i].y) << i;
    }

    // Laid out and not made yet, the eggs hold their places already; a scene change drops them.
    E().random.Seed(7);
    Arena().EnterMain();
    Arena().StartBattle();
    for (const Vector3& p : atOnce) EXPECT_FALSE(Arena().IsFreePosition(p, true)) << p.x << "," << p.y;
    Arena().Clear();
    EXPECT_EQ(Arena().pendingEggCount(), 0u);
}

}  // namespace
}  // namespace fishtest
