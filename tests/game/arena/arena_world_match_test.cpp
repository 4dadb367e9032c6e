#include <algorithm>
#include <cmath>
#include <vector>

#include "game/arena/arena_world_fixture.hpp"

namespace fishtest {
namespace {

class ArenaWorldRadarTest : public ArenaWorldTest {
protected:
    void SetUp() override {
        ArenaWorldTest::SetUp();
        own_ = SpawnPlayer(kOwn);
        Unprotect(own_);
        MakeCamera(kOwn);
    }

    std::vector<NearFishInfo> RadarOnce() {
        EventTap tap(GameEvent::ShowNear);
        Arena().OnUpdate();
        EXPECT_EQ(tap.count, 1);
        return tap.last.Get<std::vector<NearFishInfo>>(0);
    }

    // An awkward position so that the "up" vector is not exactly (0, 1).
    static constexpr Vector3 kOwn{3.3f, -7.7f, 0};
    Player* own_ = nullptr;
};

TEST_F(ArenaWorldRadarTest, AnglesFromScreenUpClockwise) {
    struct Case {
        Vector3 offset;
        float angle;
    };
    for (Case c : {Case{{0, 20, 0}, 0}, Case{{20, 0, 0}, 90}, Case{{-20, 0, 0}, -90}, Case{{0, -20, 0}, 180},
                   Case{{14, 14, 0}, 45}, Case{{-14, -14, 0}, -135}, Case{{0, 1e-3f, 0}, 0},
                   Case{{0, -1e-3f, 0}, 180}}) {
        float a = Arena().SignedAngle(kOwn + Vector3(0, 1, 0), kOwn + c.offset);
        ASSERT_FALSE(std::isnan(a)) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(std::abs(a), std::abs(c.angle), 0.05f) << c.offset.x << "," << c.offset.y;
        if (std::abs(c.angle) > 0.1f && std::abs(c.angle) < 179.9f) {
            EXPECT_EQ(a > 0, c.angle > 0) << c.offset.x << "," << c.offset.y;
        }
    }
    // A fish exactly on the own fish has no direction: a defined angle, not NaN.
    EXPECT_EQ(Arena().SignedAngle(kOwn + Vector3(0, 1, 0), kOwn), 0.f);

    // Through the posted list, straight up and straight down.
    SpawnBot(kOwn + Vector3(0, 20, 0));
    SpawnBot(kOwn + Vector3(0, -21, 0));
    auto list = RadarOnce();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_NEAR(list[0].angle, 0, 0.05f);
    EXPECT_NEAR(std::abs(list[1].angle), 180, 0.05f);
}

TEST_F(ArenaWorldRadarTest, IconScaleByDistance) {
    struct Case {
        float d, scale;
    };
    for (Case c : {Case{0, 1.5f}, Case{2.49f, 1.5f}, Case{2.5f, 1.45f}, Case{24.9f, 1.05f}, Case{25, 1.0f},
                   Case{75, 0}, Case{80, -0.1f}}) {
        EXPECT_NEAR(Arena().RadarScale(kOwn + Vector3(c.d, 0, 0)), c.scale, 1e-4f) << c.d;
    }
}

TEST_F(ArenaWorldRadarTest, ListsTheSixNearestOffScreenBotsNearestFirst) {
    // Off the screen at 10 ... 17 units, added out of order; one more on the screen.
    for (float d : {15.f, 11.f, 17.f, 10.f, 13.f, 16.f, 12.f, 14.f}) SpawnBot(kOwn + Vector3(0, d, 0));
    TestBot* onScreen = SpawnBot(kOwn + Vector3(1, 1, 0));
    auto list = RadarOnce();
    ASSERT_EQ(list.size(), 6u);
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_NEAR(Arena().DistanceToPlayer(list[i].fish->transform()->position()), 10.f + i, 1e-3f);
        EXPECT_NE(list[i].fish.Get(), onScreen);
        EXPECT_NE(list[i].fish->baseType, BaseType::Player);
    }
    // The living-fish list itself is left nearest first.
    EXPECT_EQ(Arena().fishList().front().Get(), own_);
    EXPECT_EQ(Arena().fishList()[1].Get(), onScreen);
}

TEST_F(ArenaWorldRadarTest, AllOnScreenStillPostsAnEmptyList) {
    SpawnBot(kOwn + Vector3(1, 0, 0));
    SpawnBot(kOwn + Vector3(-1, 2, 0));
    EXPECT_TRUE(RadarOnce().empty());
}

TEST_F(ArenaWorldRadarTest, DangerOnlyForAHigherFollowerLevel) {
    TestBot* bigger = SpawnBot(kOwn + Vector3(0, 20, 0));
    Unprotect(bigger);
    Grow(bigger, 1);  // score 2 against the own fish's 1
    TestBot* equal = SpawnBot(kOwn + Vector3(0, 21, 0));
    Unprotect(equal);
    TestBot* shielded = SpawnBot(kOwn + Vector3(0, 22, 0));
    Grow(shielded, 5);  // bigger, but under spawn protection
    auto list = RadarOnce();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0].danger);
    EXPECT_FALSE(list[1].danger);
    EXPECT_FALSE(list[2].danger);
}

TEST_F(ArenaWorldRadarTest, SharkListNearTheScreenOnly) {
    auto& pool = PoolMgr::Instance();
    auto sharkAt = [&](Vector3 p) {
        auto* go = pool.Spawn("Trap", "Trap0", pool.GetRoot(), false, false);
        go->transform()->SetPosition(p);
        Trap* t = game::core::ObjectUtil::FindChild<Trap>(go, "Trap0/Trap");
        Arena().AddHazard(go, t);
        return t;
    };
    Trap* near = sharkAt(kOwn + Vector3(4, 0, 0));  // just off the screen's side
    sharkAt(kOwn + Vector3(0, 1, 0));               // on the screen
    sharkAt(kOwn + Vector3(40, 0, 0));              // too far
    EventTap tap(GameEvent::ShowSharkNear);
    Arena().OnUpdate();
    ASSERT_EQ(tap.count, 1);
    auto list = tap.last.Get<std::vector<NearTrapInfo>>(0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].trap.Get(), near);
    EXPECT_TRUE(list[0].danger);
    EXPECT_NEAR(list[0].angle, 90, 0.05f);
    EXPECT_NEAR(list[0].scale, 1.45f, 1e-4f);
}

class ArenaWorldScoreTest : public ArenaWorldTest {};

TEST_F(ArenaWorldScoreTest, ScoreOrderKeepsTiesAndMarksLeaderAndDanger) {
    Player* own = SpawnPlayer({0, 0, 0});
    Grow(own, 2);  // 3 followers
    TestBot* a = SpawnBot({10, 0, 0});
    Grow(a, 4);  // 5
    TestBot* b = SpawnBot({20, 0, 0});
    Grow(b, 2);                         // 3, tied with the own fish and listed after it
    TestBot* c = SpawnBot({30, 0, 0});  // 1
    EventTap rank(GameEvent::RefreshRank);
    EventMgr::Dispatch<GameEvent::SortScore>();
    ASSERT_GE(rank.count, 1);
    const auto& list = Arena().fishList();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].Get(), a);
    EXPECT_EQ(list[1].Get(), own);
    EXPECT_EQ(list[2].Get(), b);
    EXPECT_EQ(list[3].Get(), c);
    EXPECT_EQ(Arena().GetRankIndex(b), 2);
    EXPECT_EQ(Arena().GetRankIndex(nullptr), -1);
    EXPECT_EQ(a->fishInfoProxy->infoState, game::arena::InfoState::Winner);
    EXPECT_EQ(b->fishInfoProxy->infoState, game::arena::InfoState::None);
    EXPECT_EQ(b->fishInfoProxy->target, 3);
    EXPECT_EQ(c->fishInfoProxy->infoState, game::arena::InfoState::None);

    // Ties come out in the order the radar left them: nearest to the own fish first, and the own
    // fish (at distance 0 from itself) ahead of every bot with its score.
    Grow(c, 2);  // c ties with b and the own fish
    c->transform()->SetPosition({2, 0, 0});
    Arena().RaiseShowNear();  // the radar step sorts the fish list by distance
    Arena().SortByScore();
    EXPECT_EQ(list[0].Get(), a);
    EXPECT_EQ(list[1].Get(), own);
    EXPECT_EQ(list[2].Get(), c);
    EXPECT_EQ(list[3].Get(), b);
    c->transform()->SetPosition({40, 0, 0});
    Arena().RaiseShowNear();  // the radar step sorts the fish list by distance
    Arena().SortByScore();
    EXPECT_EQ(list[2].Get(), b);
    EXPECT_EQ(list[3].Get(), c);
}

TEST_F(ArenaWorldScoreTest, LeaderIsDangerousToASmallerOwnFish) {
    Player* own = SpawnPlayer({0, 0, 0});
    TestBot* a = SpawnBot({10, 0, 0});
    Grow(a, 4);
    TestBot* b = SpawnBot({20, 0, 0});
    Grow(b, 2);
    Arena().SortByScore();
    EXPECT_EQ(Arena().fishList()[0].Get(), a);
    EXPECT_EQ(b->fishInfoProxy->infoState, game::arena::InfoState::Danger);
    EXPECT_EQ(own->fishInfoProxy->infoState, game::arena::InfoState::None);
}

TEST_F(ArenaWorldScoreTest, ASingleFishGetsNoMark) {
    TestBot* only = SpawnBot({10, 0, 0});
    only->fishInfoProxy->SetProtectState(game::arena::InfoState::Danger);
    Arena().SortByScore();
    EXPECT_EQ(only->fishInfoProxy->infoState, game::arena::InfoState::Danger);
}

}  // namespace
}  // namespace fishtest
