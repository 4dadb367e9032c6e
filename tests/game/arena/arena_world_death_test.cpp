/*
 * Plays out deaths in a built match and checks what each game mode does next: a respawn after
 * three seconds in Classic and SoloMode, elimination and the end of the match in BattleRoyale. A
 * test builds a match, sets up event taps, ends a fish through its own death check and then runs
 * frames so that pending respawns can fall due. Taps count only from their creation, so they are
 * made after the build and before the death. Arena, pool and match manager are shared instances,
 * which is why tests that build twice clear the first two in between.
 */
#include <cmath>
#include <vector>

#include "game/arena/arena_world_fixture.hpp"

namespace fishtest {
namespace {

class ArenaWorldDeathTest : public ArenaWorldTest {
protected:
    // Takes every follower away, so the fish's own death check ends it the way a match does.
    static void Kill(BasePlayer* fish) {
        Unprotect(fish);
        for (Partner* p : Listed(fish)) p->gameObject()->SetActive(false);
        fish->CheckDeath();
        // A failed ASSERT leaves only this helper, which has to return void for it; the calling
        // test carries on.
        ASSERT_EQ(fish->GetMoveState(), MoveState::Death);
    }
};

TEST_F(ArenaWorldDeathTest, ClassicOwnFishComesBackAfterThreeSecondsOnce) {
    BuildMatch(GameMode::Classic);
    Player* own = Arena().player().Get();
    own->transform()->SetPosition({20, 20, 0});
    EventTap countdown(GameEvent::ReliveTimeChange);
    EventTap relive(GameEvent::Relive);
    EventTap created(GameEvent::CreatePlayer);
    Frames(1);  // deaths come inside a frame, with its frame time
    Kill(own);
    EXPECT_TRUE(Arena().playerDied());
    EXPECT_FALSE(own->gameObject()->activeSelf());
    // Had this second notice started another respawn, there would be two countdown events now and
    // a second Relive later.
    EventMgr::Dispatch<GameEvent::PlayerDie>(static_cast<BasePlayer*>(own));  // a second death notice
    ASSERT_EQ(countdown.count, 1);
    // The first value is the share of the wait that is left, the second the seconds. The frame of
    // the death already counts: 1 - 1/180 is about 0.994, or 2.98 s.
    EXPECT_LT(countdown.last.Float(0), 1.f);
    EXPECT_GT(countdown.last.Float(0), 0.98f);
    EXPECT_NEAR(countdown.last.Float(1), 3 * countdown.last.Float(0), 1e-4f);

    Frames(178);  // 2.98 s after the death
    EXPECT_EQ(relive.count, 0);
    EXPECT_FALSE(own->gameObject()->activeSelf());
    // This carries the total past 180 frames, which is three seconds at 60 frames a second.
    Frames(3);
    ASSERT_EQ(relive.count, 1);
    EXPECT_EQ(relive.last.Get<FishKind>(0), FishKind::Player);
    EXPECT_EQ(created.count, 1);
    // One countdown per frame, only from the one pending respawn, falling to (about) zero.
    EXPECT_GE(countdown.count, 180);
    EXPECT_LE(countdown.count, 182);
    EXPECT_LT(countdown.last.Float(1), 0.02f);
    EXPECT_FALSE(Arena().playerDied());
    EXPECT_TRUE(own->gameObject()->activeSelf());  // the pool gave the same object back
    EXPECT_EQ(Arena().player().Get(), own);
    // Away from the ring's centre and from where it died.
    Vector3 p = own->transform()->position();
    EXPECT_GT(std::hypot(p.x, p.y), 8.f);
    EXPECT_TRUE(std::abs(p.x - 20) > 4 || std::abs(p.y - 20) > 4);
    EXPECT_EQ(Arena().GetRankIndex(own) >= 0, true);
    // Five more seconds give a respawn queued by the duplicate notice time to show up.
    Frames(300);
    EXPECT_EQ(relive.count, 1);
}

TEST_F(ArenaWorldDeathTest, ClassicAndSoloBotsRespawnWithoutACountdown) {
    for (GameMode mode : {GameMode::Classic, GameMode::SoloMode}) {
        SCOPED_TRACE(game::arena::GameModeName(mode));
        // Both are emptied so that the second mode starts with no fish or pooled objects from the
        // first.
        Arena().Clear();
        PoolMgr::Instance().Clear();
        BuildMatch(mode);
        Enemy* bot = Bots().front();
        std::string name = bot->UserName();
        EventTap countdown(GameEvent::ReliveTimeChange);
        Kill(bot);
        // A match holds twelve fish, the own one and eleven bots. The dead bot leaves the list at
        // once and returns only with its respawn.
        EXPECT_EQ(Arena().fishList().size(), 11u);
        Frames(182);
        EXPECT_EQ(countdown.count, 0);
        EXPECT_EQ(Arena().fishList().size(), 12u);
        // The old pointer is still used here because the pool hands the same object back.
        EXPECT_TRUE(bot->gameObject()->activeSelf());
        EXPECT_EQ(bot->UserName(), name);
    }
}

TEST_F(ArenaWorldDeathTest, BattleRoyaleEliminatesAndEndsOnceWithTheLastBot) {
    BuildMatch(GameMode::BattleRoyale);
    EventTap over(GameEvent::GameOver);
    // Takes a snapshot, since each death below shortens the arena's own list.
    std::vector<Enemy*> bots = Bots();
    ASSERT_EQ(bots.size(), 11u);
    for (size_t i = 0; i + 1 < bots.size(); ++i) {
        Kill(bots[i]);
        // After the kill with index i, 12 - (i + 1) fish remain: 11 after the first and 2 after
        // the tenth, so the match must still be running.
        EXPECT_EQ(Arena().fishList().size(), 11u - i);
        EXPECT_EQ(over.count, 0);
    }
    Kill(bots.back());
    EXPECT_EQ(over.count, 1);
    ASSERT_EQ(Arena().fishList().size(), 1u);
    EXPECT_EQ(Arena().fishList()[0].Get(), Arena().player().Get());
    // A late notice of a death (the same contact step) neither respawns nor ends the match again.
    EventMgr::Dispatch<GameEvent::EnemyDie>(static_cast<BasePlayer*>(bots.back()));
    EventMgr::Dispatch<GameEvent::PlayerDie>(static_cast<BasePlayer*>(Arena().player().Get()));
    // This is longer than the three second delay, so a wrongly queued respawn would have happened
    // by now.
    Frames(200);
    EXPECT_EQ(over.count, 1);
    EXPECT_FALSE(bots.front()->gameObject()->activeSelf());
}

TEST_F(ArenaWorldDeathTest, BattleRoyaleOwnDeathEndsAtOnce) {
    BuildMatch(GameMode::BattleRoyale);
    EventTap over(GameEvent::GameOver);
    EventTap countdown(GameEvent::ReliveTimeChange);
    Kill(Arena().player().Get());
    EXPECT_EQ(over.count, 1);
    Kill(Bots().front());  // a bot dying in the same step
    Frames(200);
    EXPECT_EQ(over.count, 1);
    EXPECT_EQ(countdown.count, 0);
    EXPECT_FALSE(Arena().player()->gameObject()->activeSelf());
}

TEST_F(ArenaWorldDeathTest, GameOverStopsAPendingRespawn) {
    BuildMatch(GameMode::Classic);
    Player* own = Arena().player().Get();
    Enemy* bot = Bots().front();
    EventTap relive(GameEvent::Relive);
    Kill(own);
    Kill(bot);
    // One second into the three, both respawns are still pending when the match ends.
    Frames(60);
    EventMgr::Dispatch<GameEvent::GameOver>();
    MatchMgrTestAccess::ForceState(MatchState::GameOver);
    Frames(300);
    EXPECT_EQ(relive.count, 0);
    EXPECT_FALSE(own->gameObject()->activeSelf());
    EXPECT_FALSE(bot->gameObject()->activeSelf());
}

TEST_F(ArenaWorldDeathTest, DeathsOutsideARunningMatchChangeNothing) {
    for (MatchState s : {MatchState::Wait, MatchState::GameOver, MatchState::Main}) {
        Arena().Clear();
        PoolMgr::Instance().Clear();
        BuildMatch(GameMode::Classic);
        MatchMgrTestAccess::ForceState(s);
        EventTap countdown(GameEvent::ReliveTimeChange);
        EventTap over(GameEvent::GameOver);
        Player* own = Arena().player().Get();
        // The fish itself still dies, as Kill asserts. Only what the match makes of the death is
        // left out.
        Kill(own);
        Frames(200);
        EXPECT_EQ(countdown.count, 0);
        EXPECT_FALSE(Arena().playerDied());
        EXPECT_FALSE(own->gameObject()->activeSelf());
        // In this mode the own fish's death would end a running match, so the repeated notice
        // tests the other branch of the rule too.
        MatchMgr::Instance().SetGameMode(GameMode::BattleRoyale);
        EventMgr::Dispatch<GameEvent::PlayerDie>(static_cast<BasePlayer*>(own));
        EXPECT_EQ(over.count, 0);
        // Brings the shared match state back to running, so the next pass does not build under a
        // forced state.
        MatchMgrTestAccess::ForceState(MatchState::Game);
    }
}

TEST_F(ArenaWorldDeathTest, EachTakenEggIsReplacedByOneNewEgg) {
    BuildMatch(GameMode::Classic);
    size_t before = Arena().freePartners().size();
    // One event stands for one egg taken, and the newest egg is at the back of the list.
    EventMgr::Dispatch<GameEvent::CreatePartner>();
    ASSERT_EQ(Arena().freePartners().size(), before + 1);
    Partner* egg = Arena().freePartners().back().Get();
    Vector3 p = egg->transform()->position();
    EXPECT_LE(std::abs(p.x), Arena().halfWidth);
    EXPECT_LE(std::abs(p.y), Arena().halfHeight);
    // A single egg sits exactly on its free spot: every spacing holds strictly.
    EXPECT_GT(std::hypot(p.x, p.y), 8.f);
    for (const auto& h : Arena().freePartners()) {
        // The egg is in this list as well, at distance 0 from itself.
        if (h.Get() != egg) {
            EXPECT_GT(Vector3::Distance(h->transform()->position(), p), 2.f);
        }
    }
    for (const auto& t : Arena().trapObjects())
        EXPECT_GT(Vector3::Distance(t->transform()->position(), p), 2.5f);
    Vector3 d = p - Arena().player()->transform()->position();
    // The kept-clear zone is a square, so one axis is enough: an offset of (5, 0) passes and (3,
    // 3) does not.
    EXPECT_TRUE(std::abs(d.x) > 4 || std::abs(d.y) > 4);
}

}  // namespace
}  // namespace fishtest
