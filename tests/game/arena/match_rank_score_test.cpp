/*
 * Checks the ranking order and the score step that follows a match. The ranking tests place fish
 * with chosen scores and deaths in an arena; StartBattle fills the list from it, Sort orders the
 * list, and the ranks are read from the positions. The score tests post OverScore as the game over
 * does and follow the events and stored best scores that come out of it. Best scores are kept
 * under a key for each mode, so the mode has to be set before the score is posted.
 */
#include <gtest/gtest.h>

#include "e2e/match_harness.hpp"
#include "game/arena/fish_arena.hpp"
#include "game/arena/rank_mgr.hpp"
#include "game/arena/score_mgr.hpp"
#include "game/core/prefs_util.hpp"

namespace {

using game::arena::GameMode;
using game::arena::RankMgr;
using game::arena::ScoreMgr;
using game::core::PrefsUtil;
using matchtest::EventLog;

// Fish with chosen scores and deaths in the arena's list.
class RankingTest : public fishtest::FishArenaTest {
protected:
    fishtest::BasePlayer* Fish(int score, int deaths, bool own = false) {
        // Bots stand 3 units apart in a row at y = -10, away from the own fish at y = 3.
        fishtest::BasePlayer* f = own ? static_cast<fishtest::BasePlayer*>(SpawnPlayer({0, 3, 0}))
                                      : SpawnBot({static_cast<float>(3 * ++bots_), -10, 0});
        // A spawned fish already has a score, so it grows by the difference only.
        Grow(f, score - f->GetScore());
        f->SetDeathCount(deaths);
        return f;
    }
    std::vector<fishtest::BasePlayer*> Order() const {
        std::vector<fishtest::BasePlayer*> out;
        for (const auto& e : RankMgr::Instance().rankList) out.push_back(e->player.Get());
        return out;
    }
    int bots_ = 0;
};

TEST_F(RankingTest, HigherScoreFirstThenFewerDeathsThenStartOrder) {
    auto* a = Fish(30, 2);
    auto* b = Fish(30, 0);
    auto* c = Fish(12, 0);
    auto* d = Fish(12, 0);
    auto* e = Fish(45, 9);
    auto& rank = RankMgr::Instance();
    rank.StartBattle();
    EXPECT_EQ(Order(), (std::vector<fishtest::BasePlayer*>{a, b, c, d, e}));
    rank.Sort();
    // e leads on score despite its 9 deaths, and b passes a on fewer deaths. c and d tie on both,
    // so the sort has to be stable to keep their start order.
    EXPECT_EQ(Order(), (std::vector<fishtest::BasePlayer*>{e, b, a, c, d}));
    EXPECT_EQ(rank.rankList[0]->GetRank(), 1);
    EXPECT_EQ(rank.rankList[4]->GetRank(), 5);
    // An entry outside the list has no place.
    game::arena::RankEntry stray(a);
    // The entry wraps a, which is listed in third place, so the rank is found by the entry itself
    // and not by its fish.
    EXPECT_EQ(stray.GetRank(), 0);
}

TEST_F(RankingTest, PlayerRankIsItsPlaceAndZeroWithoutAnEntry) {
    auto& rank = RankMgr::Instance();
    Fish(5, 0);
    Fish(20, 0);
    rank.StartBattle();
    EXPECT_EQ(rank.GetPlayerRank(), 0);
    auto* own = Fish(9, 1, true);
    // The list is filled at the battle start only, so the newly added own fish needs another one.
    // Its 9 then falls between 20 and 5, which is rank 2.
    rank.StartBattle();
    rank.Sort();
    EXPECT_EQ(rank.GetPlayerRank(), 2);
    EXPECT_EQ(rank.rankList[1]->player.Get(), own);
}

TEST_F(RankingTest, AFishGoneFromTheMatchKeepsItsEntry) {
    auto* a = Fish(8, 0);
    auto* b = Fish(3, 0);
    RankMgr::Instance().StartBattle();
    // Out of the arena's list (eliminated), with its followers gone.
    game::arena::ArenaMgr::Instance().RemoveFish(a);
    // The score falls with the followers: a drops from 8 to 0 and so sorts behind b with 3, yet
    // stays in the list.
    for (auto* p : Listed(a)) p->gameObject()->SetActive(false);
    RankMgr::Instance().Sort();
    EXPECT_EQ(Order(), (std::vector<fishtest::BasePlayer*>{b, a}));
    EXPECT_EQ(a->GetScore(), 0);
}

class ScoreTest : public EngineTest {
protected:
    void SetUp() override {
        game::arena::MatchMgr::Instance().Init();
        ScoreMgr::Instance().Init();
        for (auto id : {matchtest::GameEvent::ScoreChange, matchtest::GameEvent::BestScoreChange,
                        matchtest::GameEvent::AddOverExp, matchtest::GameEvent::SwitchOver})
            log_.Watch(id);
    }
    void Over(int score) { matchtest::EventMgr::Dispatch(matchtest::GameEvent::OverScore, {score}); }
    void Mode(GameMode m) { game::arena::MatchMgr::Instance().SetGameMode(m); }
    EventLog log_;
};

TEST_F(ScoreTest, BestScoreIsKeptPerModeAndOnlyBeatenByMore) {
    auto& s = ScoreMgr::Instance();
    // Written after Init has run in SetUp, so the best score has to be read from the store when a
    // match ends and not cached at start-up.
    PrefsUtil::SetInt("Best_ScoreClassic", 40);
    struct Case {
        GameMode mode;
        int score;
        bool record;
        int classic, solo;
    };
    // An equal score is no record: 40 against 40 changes nothing, 41 does. SoloMode has no stored
    // best at first, so 5 is a record there although Classic stands at 41.
    for (const Case c : {Case{GameMode::Classic, 40, false, 40, 0}, Case{GameMode::Classic, 41, true, 41, 0},
                         Case{GameMode::SoloMode, 5, true, 41, 5}, Case{GameMode::Classic, 12, false, 41, 5},
                         Case{GameMode::SoloMode, 0, false, 41, 5}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " " << c.score);
        Mode(c.mode);
        log_.Clear();
        Over(c.score);
        EXPECT_EQ(s.score, c.score);
        EXPECT_EQ(s.isNewRecord, c.record);
        EXPECT_EQ(PrefsUtil::GetInt("Best_ScoreClassic", -1), c.classic);
        // The default is 0 because this key does not exist until the first SoloMode record.
        EXPECT_EQ(PrefsUtil::GetInt("Best_ScoreSoloMode", 0), c.solo);
        EXPECT_EQ(log_.Count(matchtest::GameEvent::BestScoreChange), c.record ? 1 : 0);
    }
    // A mode that was not played gets no key at all, so the default comes back.
    EXPECT_EQ(PrefsUtil::GetInt("Best_ScoreBattleRoyale", -1), -1);
}

TEST_F(ScoreTest, TheScoreStepPassesTheMatchOnToExperienceAndTheGameOverScreen) {
    Over(17);
    Over(9);
    using matchtest::GameEvent;
    // The first match sets a record and sends four events; the second, with 9 against 17, sends no
    // BestScoreChange and so three. SwitchOver closes each match, after the experience has been
    // passed on.
    EXPECT_EQ(log_.Order(),
              (std::vector<GameEvent>{GameEvent::ScoreChange, GameEvent::BestScoreChange,
                                      GameEvent::AddOverExp, GameEvent::SwitchOver, GameEvent::ScoreChange,
                                      GameEvent::AddOverExp, GameEvent::SwitchOver}));
    const auto changes = log_.Of(GameEvent::ScoreChange);
    EXPECT_EQ(changes[0]->args.Int(0), 17);
    EXPECT_EQ(changes[0]->args.Int(1), 17);
    // The first argument is the change from the previous match, 9 - 17 = -8, and the second is the
    // new score.
    EXPECT_EQ(changes[1]->args.Int(0), -8);
    EXPECT_EQ(changes[1]->args.Int(1), 9);
    // Experience is given the score of 9, not the change of -8.
    EXPECT_EQ(log_.Of(GameEvent::AddOverExp)[1]->args.Int(0), 9);
}

}  // namespace
