/*
 * Checks what is particular to the player's own fish: its name, skin, steering, zoom requests,
 * kill counters and the frame in which it dies. Stored settings are written before the fish is
 * created, and later changes reach it as events. The edge tests set a position and a heading and
 * call UpdateMoveDir by hand, so they read the resulting direction without any movement in
 * between. The other movement and zoom tests let whole frames run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fish_arena.hpp"
#include "game/core/prefs_util.hpp"
#include "game/refdata/ref_language.hpp"
#include "game/refdata/ref_task.hpp"

namespace fishtest {
namespace {

class FishPlayerTest : public FishArenaTest {};

TEST_F(FishPlayerTest, FirstNameDependsOnTheLanguageAndIsSavedAndAnnounced) {
    struct Case {
        engine::SystemLanguage language;
        const char* name;
    };
    // Only the general and the simplified Chinese settings give the Chinese name. Traditional
    // Chinese falls back to the same name as English.
    for (Case c : {Case{engine::SystemLanguage::Chinese, "一条小鱼鱼"},
                   Case{engine::SystemLanguage::ChineseSimplified, "一条小鱼鱼"},
                   Case{engine::SystemLanguage::ChineseTraditional, "_player"},
                   Case{engine::SystemLanguage::English, "_player"}}) {
        game::refdata::RefLanguage::SetLanguage(c.language);
        // Without this the name saved in the previous round would be found and the language would
        // no longer matter.
        E().platform.prefs->DeleteAll();
        // The tap must exist before the fish is instantiated, because the name is announced while
        // it is being created.
        EventTap named(GameEvent::PlayerNameChange);
        auto* go = E().Instantiate(*E().resources.LoadPrefab("Prefab/Env/Player"));
        auto* player = go->GetComponent<Player>();
        EXPECT_EQ(player->GetName(), c.name);
        EXPECT_EQ(game::core::PrefsUtil::GetString("PlayerName", ""), c.name);
        EXPECT_EQ(named.count, 1);
        EXPECT_EQ(named.last.String(0), c.name);
        E().DestroyImmediate(go);
    }
}

TEST_F(FishPlayerTest, StoredAndEnteredNamesWin) {
    game::core::PrefsUtil::SetString("PlayerName", "Nemo");
    Player* player = SpawnPlayer({20, 0, 0});
    EXPECT_EQ(player->PlayerName(), "Nemo");
    EventMgr::Dispatch<GameEvent::UserNameChange>(std::string("Dory"));
    EXPECT_EQ(player->PlayerName(), "Dory");
    EXPECT_EQ(game::core::PrefsUtil::GetString("PlayerName", ""), "Dory");
}

TEST_F(FishPlayerTest, EdgeClampStopsOnlyTheOutwardPart) {
    Player* player = SpawnPlayer({20, 0, 0});
    const float edge = ArenaMgr::Instance().halfWidth;
    struct Case {
        Vector3 at;
        float heading;
        // The expected move direction, not a place: pos holds the heading as a vector after the
        // clamp.
        Vector3 pos;
    };
    const float s45 = std::sqrt(0.5f);
    // At the right edge a heading of 45 gives (0.707, 0.707); x is cut to 0 and y stays 0.707, so
    // the fish slides along the edge without being sped up to length 1. Heading 180 leads back
    // inside and is kept whole. Standing exactly on the edge already counts, as the case at -edge
    // shows.
    for (Case c : {Case{{edge + 0.1f, 0, 0}, 0, {0, 0, 0}}, Case{{edge + 0.1f, 0, 0}, 45, {0, s45, 0}},
                   Case{{edge + 0.1f, 0, 0}, 180, {-1, 0, 0}}, Case{{0, -edge, 0}, -90, {0, 0, 0}},
                   Case{{-edge, 10, 0}, 90, {0, 1, 0}}, Case{{5, 5, 0}, 0, {1, 0, 0}}}) {
        player->transform()->SetPosition(c.at);
        player->SetDir(c.heading);
        player->UpdateMoveDir();
        EXPECT_NEAR(player->pos.x, c.pos.x, 1e-4f) << c.at.x << "," << c.at.y << " " << c.heading;
        EXPECT_NEAR(player->pos.y, c.pos.y, 1e-4f) << c.at.x << "," << c.at.y << " " << c.heading;
    }
}

TEST_F(FishPlayerTest, AFollowerBeyondTheEdgeHoldsTheWholeSwarm) {
    Player* player = SpawnPlayer({20, 0, 0});
    Grow(player, 3);
    Frames(20);  // followers in their slots
    // Slot 3 lies to the right of the centre; only it is beyond the edge.
    Partner* right = Listed(player)[3];
    const float dx = right->transform()->localPosition().x;
    // Guards the set-up: slot 3 settles at x = 0.7 * sin 72, about 0.67, while slot 2 reaches only
    // about 0.41.
    ASSERT_GT(dx, 0.5f);
    // Puts that follower 0.05 beyond the edge while the centre stays about 0.6 inside, so a clamp
    // that looked only at the centre would let the fish go on.
    player->transform()->SetPosition({ArenaMgr::Instance().halfWidth - dx + 0.05f, 0, 0});
    player->SetDir(0);
    player->UpdateMoveDir();
    EXPECT_FLOAT_EQ(player->pos.x, 0);
}

TEST_F(FishPlayerTest, MovesAlongItsHeadingDuringTheMatchOnly) {
    Player* player = SpawnPlayer({0, 0, 0});
    player->OnStartClick({});
    player->SetDir(90);
    Seconds(1);
    // The tolerance is a little more than one frame's travel, about 0.07 at 60 frames a second.
    EXPECT_NEAR(player->transform()->position().y, 4.28f, 0.08f);
    EXPECT_NEAR(player->transform()->position().x, 0, 1e-3f);
    MatchMgrTestAccess::ForceState(MatchState::GameOver);
    const Vector3 at = player->transform()->position();
    Seconds(1);
    EXPECT_EQ(player->transform()->position(), at);
}

TEST_F(FishPlayerTest, CameraZoomFollowsTheFishCountExceptDuringAMerge) {
    Player* player = SpawnPlayer({20, 0, 0});
    Grow(player, 2, PartnerType::middle);  // 21
    EventTap zoom(GameEvent::ChangeCameraSize);
    Frames(3);
    // One request goes out per frame, even when the level has not changed.
    EXPECT_EQ(zoom.count, 3);
    EXPECT_EQ(zoom.last.Int(0), 2);
    // Nine more beside the one small follower make ten, which starts the merge and its lock.
    Grow(player, 9);  // a merge starts
    ASSERT_EQ(player->evolveState, EvolveState::Evolution);
    const int before = zoom.count;
    Frames(3);
    EXPECT_EQ(zoom.count, before);
}

TEST_F(FishPlayerTest, KillsCountOnTheFishAndInTheStoredTaskCounter) {
    game::core::PrefsUtil::SetInt("KillNum", 4);
    Player* player = SpawnPlayer({20, 0, 0});
    EventTap eat(GameEvent::EatCountChange);
    EventTap task(GameEvent::TaskValueChange);
    EventMgr::Dispatch<GameEvent::KillEnemy>(std::string("Bot"));
    EXPECT_EQ(player->EatCount(), 1);
    EXPECT_EQ(eat.last.Int(0), 1);
    // The stored counter goes on from 4, while the fish's own count starts at 0 for this match.
    EXPECT_EQ(game::core::PrefsUtil::GetInt("KillNum", 0), 5);
    ASSERT_EQ(task.count, 1);
    EXPECT_EQ(task.last.Get<game::refdata::TaskType>(0), game::refdata::TaskType::KillNum);
}

TEST_F(FishPlayerTest, SkinInUseDressesTheFollowersAndChangesLive) {
    game::core::PrefsUtil::SetInt("UseItemID", 1005);
    Player* player = SpawnPlayer({20, 0, 0});
    Grow(player, 1);
    // The skin number is the item id less 1001, so 1005 gives 4 and 1008 gives 7.
    EXPECT_EQ(player->skinID, 4);
    auto modelOf = [](Partner* p) { return p->fishRoot()->GetChild(0)->gameObject()->name(); };
    for (Partner* p : Listed(player)) {
        ASSERT_EQ(p->fishRoot()->childCount(), 1);
        EXPECT_EQ(modelOf(p), "4(Clone)");
    }
    EventMgr::Dispatch<GameEvent::UseItemChange>(1008);
    EXPECT_EQ(player->skinID, 7);
    for (Partner* p : Listed(player)) {
        // Still exactly one model: the old one must be gone by the time the event returns, as no
        // frame has run since.
        ASSERT_EQ(p->fishRoot()->childCount(), 1);
        EXPECT_EQ(modelOf(p), "7(Clone)");
    }
    player->ShowFish(false);
    EXPECT_FALSE(Listed(player)[0]->fishRoot()->gameObject()->activeSelf());
    player->ShowFish(true);
    EXPECT_TRUE(Listed(player)[0]->fishRoot()->gameObject()->activeSelf());
}

TEST_F(FishPlayerTest, DeathInTheBaseStepEndsThatFramesOwnSteps) {
    Player* player = SpawnPlayer({20, 0, 0});
    player->OnStartClick({});
    // The last follower leaves while protected: the fish lives on until protection ends, then the
    // base step of a frame ends it.
    Partner* last = Listed(player)[0];
    last->LeaveLeader();
    last->Recycle();
    // With no followers left the fish stops, but protection keeps it from dying yet.
    EXPECT_EQ(player->GetMoveState(), MoveState::None);
    EventTap died(GameEvent::PlayerDie);
    EventTap zoom(GameEvent::ChangeCameraSize);
    Vector3 atDeath;
    // Taken inside the death event, because a later step of the same frame could still move the
    // fish before the test regains control.
    died.also = [&] { atDeath = player->transform()->position(); };
    ASSERT_TRUE(backend_.RunUntil([&] { return died.count > 0; }, 400));
    // Zoom requests must have gone out before the death, otherwise the comparison below would
    // prove nothing.
    ASSERT_FALSE(zoom.frames.empty());
    EXPECT_LT(zoom.frames.back(), died.frames.back());    // no zoom to 0 in the death frame
    EXPECT_EQ(player->transform()->position(), atDeath);  // nor a move
}

}  // namespace
}  // namespace fishtest
