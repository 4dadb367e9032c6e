/*
 * Checks the life of a match: the stored mode and counters, the countdown, the ways a match can
 * end and what the end sets off. The first group runs the match manager alone and feeds it events.
 * The second plays real matches in a booted game, returning to the home screen between cases so
 * that one boot serves them all. A match end goes through EndMatch, which sorts the ranking, sets
 * the end flag and posts the game over; the score, difficulty and game state steps follow from
 * that. The last test creates several engines to show that manager state belongs to one engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "e2e/match_harness.hpp"
#include "engine/platform/haptics.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/arena/battle_time_mgr.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/arena/rank_mgr.hpp"
#include "game/arena/score_mgr.hpp"
#include "game/core/game_state_mgr.hpp"
#include "game/core/prefs_util.hpp"
#include "game/refdata/ref_task.hpp"
#include "support/match_mgr_test_access.hpp"

namespace {

using game::arena::GameMode;
using game::arena::MatchMgr;
using game::arena::MatchMgrTestAccess;
using game::arena::MatchState;
using game::arena::RankMgr;
using game::core::PrefsUtil;
using matchtest::EventLog;
using matchtest::EventMgr;
using matchtest::GameEvent;

// The match manager alone, with its listeners.
class MatchMgrTest : public EngineTest {
protected:
    MatchMgr& Init() {
        // Init is what loads the stored mode, counters and badge, so a test that needs stored
        // values writes them before it calls this.
        MatchMgr::Instance().Init();
        return MatchMgr::Instance();
    }
    EventLog log_;
};

TEST_F(MatchMgrTest, KillStreakTitlesClimbToLegendaryAndRestartAfterADeath) {
    auto& m = Init();
    log_.Watch(GameEvent::ShowKillTip);
    const char* titles[] = {"First Kill", "Double kill", "Triple kill", "Killing Spring",
                            "Ultra Kill", "Rampage",     "Mega Kill",   "No Mercy",
                            "God Like",   "Legendary",   "Legendary"};
    for (int i = 0; i < 11; ++i) EventMgr::Dispatch<GameEvent::KillEnemy>(std::string("Zoe"));
    auto tips = log_.Of(GameEvent::ShowKillTip);
    ASSERT_EQ(tips.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tips[i]->args.String(0), "Zoe");
        EXPECT_EQ(tips[i]->args.String(1), titles[i]);
        // The index stops at 9, the last title, so the eleventh kill (i = 10) still reports 9 and
        // \"Legendary\".
        EXPECT_EQ(tips[i]->args.Int(2), std::min(i, 9));
    }
    // The streak itself has no such cap and goes on to 11.
    EXPECT_EQ(m.KillStreak(), 11);

    // The reset must not need the dead fish, so a null one is sent. The cast gives the argument
    // the pointer type that the event carries; a bare nullptr would have a type of its own.
    EventMgr::Dispatch<GameEvent::PlayerDie>(static_cast<game::arena::BasePlayer*>(nullptr));
    EventMgr::Dispatch<GameEvent::KillEnemy>(std::string("Emma"));
    EXPECT_EQ(log_.Of(GameEvent::ShowKillTip).back()->args.String(1), "First Kill");
    EXPECT_EQ(log_.Of(GameEvent::ShowKillTip).back()->args.Int(2), 0);
}

TEST_F(MatchMgrTest, ModeIsStoredByNameAndReadBackAtStartUp) {
    Init();
    EventMgr::Dispatch<GameEvent::GameModelChange>(GameMode::SoloMode);
    EXPECT_EQ(MatchMgr::Instance().GetGameMode(), GameMode::SoloMode);
    EXPECT_EQ(PrefsUtil::GetString("Game_Model", ""), "SoloMode");

    auto prefs = E().platform.prefs;
    // The newest engine becomes the current one, so Instance() now gives a fresh manager. The two
    // share nothing but the prefs store, so SoloMode can only have come from there.
    engine::Engine next({.seed = 1});
    next.platform.prefs = prefs;
    MatchMgr::Instance().Init();
    EXPECT_EQ(MatchMgr::Instance().GetGameMode(), GameMode::SoloMode);
}

TEST_F(MatchMgrTest, UnreadableStoredModeIsLoggedAndReadAsClassicWithoutLosingTheText) {
    // Names are matched exactly, including case. \"2\" is the numeric value of BattleRoyale, but a
    // number is not accepted in place of a name.
    for (const char* stored : {"Arcade", "", "soloMode", "2"}) {
        SCOPED_TRACE(stored);
        PrefsUtil::SetString("Game_Model", stored);
        // Starting from another mode shows that Init writes Classic itself and does not just leave
        // a default untouched.
        MatchMgrTestAccess::ForceMode(GameMode::BattleRoyale);
        E().log.ClearCaptured();
        MatchMgr::Instance().Init();
        EXPECT_EQ(MatchMgr::Instance().GetGameMode(), GameMode::Classic);
        EXPECT_TRUE(Logged("is no mode; Classic is used"));
        // The text stays in the store as it was; the fallback to Classic applies in memory only.
        EXPECT_EQ(PrefsUtil::GetString("Game_Model", "x"), stored);
    }
}

TEST_F(MatchMgrTest, EveryModeIsStoredUnderTheNamePlayersHaveSaved) {
    Init();
    const std::pair<GameMode, const char*> stored[] = {{GameMode::Classic, "Classic"},
                                                       {GameMode::SoloMode, "SoloMode"},
                                                       {GameMode::BattleRoyale, "BattleRoyale"}};
    // A mode added to the table fails here until its stored name is listed too. The names are a
    // save format: after a rename, a player's stored mode would no longer be recognised and would
    // be read as Classic.
    ASSERT_EQ(std::size(stored), game::arena::kModeTable.size());
    for (const auto& [mode, name] : stored) {
        SCOPED_TRACE(name);
        EventMgr::Dispatch(GameEvent::GameModelChange, {mode});
        EXPECT_EQ(PrefsUtil::GetString("Game_Model", "x"), name);
        EXPECT_EQ(game::arena::GameModeFromName(name), mode);
    }
}

TEST_F(MatchMgrTest, AModeChangeOutsideTheTableIsLoggedAndChangesNothing) {
    Init();
    EventMgr::Dispatch(GameEvent::GameModelChange, {GameMode::SoloMode});
    // The table has three modes, so the values tried are -1, 3 and 10: just below, just past and
    // well past the valid range.
    const int past = static_cast<int>(game::arena::kModeTable.size());
    for (int n : {-1, past, past + 7}) {
        SCOPED_TRACE(n);
        E().log.ClearCaptured();
        EventMgr::Dispatch(GameEvent::GameModelChange, {static_cast<GameMode>(n)});
        EXPECT_TRUE(Logged("is no mode; the mode stays SoloMode"));
        EXPECT_EQ(MatchMgr::Instance().GetGameMode(), GameMode::SoloMode);
        EXPECT_EQ(PrefsUtil::GetString("Game_Model", "x"), "SoloMode");
        // The lookup is called directly with the bad value, so it needs a range check of its own
        // and cannot lean on the one in the event handler.
        EXPECT_STREQ(game::arena::GameModeName(static_cast<GameMode>(n)), "");
    }
}

TEST_F(MatchMgrTest, NewModeBadgeIsSetByAnUnlockAndClearedByTheModeButton) {
    auto& m = Init();
    EXPECT_FALSE(m.IsNewModel());
    EventMgr::Dispatch<GameEvent::NewModelUnLock>();
    EXPECT_TRUE(m.IsNewModel());
    // The default is the opposite of the expected value, here and after the click, so a key that
    // was never written fails the check.
    EXPECT_EQ(PrefsUtil::GetInt("New_Model", 0), 1);
    EventMgr::Dispatch<GameEvent::ModelClick>();
    EXPECT_FALSE(m.IsNewModel());
    EXPECT_EQ(PrefsUtil::GetInt("New_Model", 1), 0);
}

TEST_F(MatchMgrTest, StoredCountersAndBadgeAreLoaded) {
    PrefsUtil::SetInt("ClassicGameTimes", 4);
    PrefsUtil::SetInt("SoloGameTimes", 2);
    PrefsUtil::SetInt("BattleGameTimes", 7);
    PrefsUtil::SetInt("New_Model", 1);
    auto& m = Init();
    EXPECT_EQ(m.ClassicTimes(), 4);
    EXPECT_EQ(m.SoloTimes(), 2);
    EXPECT_EQ(m.BattleTimes(), 7);
    EXPECT_TRUE(m.IsNewModel());
}

// The real game on its home screen.
class MatchFlowTest : public matchtest::BootedGameTest {
protected:
    void SetUp() override { Boot(); }
    EventLog log_;
};

TEST_F(MatchFlowTest, WaitCountsDownThreeSecondsThenStartsPlayOnce) {
    log_.Watch(GameEvent::StartClick);
    log_.Watch(GameEvent::WaitTimeChange);
    log_.Watch(GameEvent::StartGame);
    driver_.StartMatch(GameMode::Classic);
    EXPECT_EQ(MatchMgr::Instance().State(), MatchState::Wait);
    EXPECT_EQ(log_.Count(GameEvent::StartClick), 1);
    // 200 frames run past the countdown's 180, so the remaining 20 or so would show a second start
    // of play.
    Frames(200);
    EXPECT_EQ(log_.Count(GameEvent::StartGame), 1);
    const auto waits = log_.Of(GameEvent::WaitTimeChange);
    // Three seconds at 60 frames per second make 180 changes, with one frame of slack for rounding
    // in the summed frame times.
    EXPECT_NEAR(static_cast<int>(waits.size()), 180, 1);
    EXPECT_LE(waits.back()->args.Float(0), 0.001f);
    EXPECT_GT(waits.front()->args.Float(0), 2.9f);
    // The last countdown and the start of play come in the same frame.
    EXPECT_EQ(waits.back()->frame, log_.Of(GameEvent::StartGame)[0]->frame);
    EXPECT_EQ(MatchMgr::Instance().State(), MatchState::Game);
}

TEST_F(MatchFlowTest, GameOverStepsTheDifficultyByThePlayersRank) {
    struct Case {
        const char* what;
        int playerPlace;  // index the own fish's entry is moved to; -1 removes it
        GameEvent expected;
    };
    log_.Watch(GameEvent::AddGameHard);
    log_.Watch(GameEvent::MinusGameHard);
    // Without an entry the rank is 0. That must not be taken for better than first place, so the
    // difficulty goes down as it does for the fourth.
    for (const Case c :
         {Case{"first", 0, GameEvent::AddGameHard}, Case{"fourth", 3, GameEvent::MinusGameHard},
          Case{"no entry", -1, GameEvent::MinusGameHard}}) {
        SCOPED_TRACE(c.what);
        E().log.ClearCaptured();
        // A fatal assertion inside a helper returns from that helper only. The wrapper passes the
        // failure on, so the loop does not go on without a running match.
        ASSERT_NO_FATAL_FAILURE(StartAndPlay(GameMode::Classic));
        auto& list = RankMgr::Instance().rankList;
        ASSERT_EQ(list.size(), 12u);
        auto it = std::find_if(list.begin(), list.end(), [](const auto& e) {
            return e->player && e->player->baseType == game::arena::BaseType::Player;
        });
        ASSERT_NE(it, list.end());
        // The entry is moved out before the erase so that it survives to be put back. Index 3
        // makes it rank 4; with -1 it stays out of the list and the rank is -1 + 1 = 0.
        auto entry = std::move(*it);
        list.erase(it);
        if (c.playerPlace >= 0) list.insert(list.begin() + c.playerPlace, std::move(entry));
        EXPECT_EQ(RankMgr::Instance().GetPlayerRank(), c.playerPlace + 1);
        log_.Clear();
        // The event is posted directly instead of through EndMatch, which would sort the ranking
        // first and undo the place set above.
        EventMgr::Dispatch<GameEvent::GameOver>();
        // Both difficulty events are watched, so a single call means that exactly one of them was
        // sent.
        ASSERT_EQ(log_.calls.size(), 1u);
        EXPECT_EQ(log_.calls[0].id, c.expected);
        EventMgr::Dispatch<GameEvent::BackMenu>();
        ASSERT_TRUE(driver_.BootToMain());
    }
}

TEST_F(MatchFlowTest, EachGameOverCountsOneMatchOfItsModeAndStoresIt) {
    struct Case {
        GameMode mode;
        const char* key;
        game::refdata::TaskType task;
    };
    using game::refdata::TaskType;
    log_.Watch(GameEvent::TaskValueChange);
    for (const Case c : {Case{GameMode::Classic, "ClassicGameTimes", TaskType::ClassicGameTimes},
                         Case{GameMode::SoloMode, "SoloGameTimes", TaskType::SoloGameTimes},
                         Case{GameMode::BattleRoyale, "BattleGameTimes", TaskType::BattleGameTimes}}) {
        SCOPED_TRACE(c.key);
        const auto& m = MatchMgr::Instance();
        const int before[] = {m.ClassicTimes(), m.SoloTimes(), m.BattleTimes()};
        ASSERT_NO_FATAL_FAILURE(StartAndPlay(c.mode));
        log_.Clear();
        ASSERT_TRUE(MatchMgr::Instance().EndMatch());
        const int after[] = {m.ClassicTimes(), m.SoloTimes(), m.BattleTimes()};
        // The mode's numeric value is the index, so both arrays must keep the order Classic,
        // SoloMode, BattleRoyale. For SoloMode only entry 1 may rise by one.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(after[i], before[i] + (i == static_cast<int>(c.mode) ? 1 : 0));
        EXPECT_EQ(PrefsUtil::GetInt(c.key, -1), after[static_cast<int>(c.mode)]);
        // Further task changes are allowed, but the one for the match count has to come first.
        ASSERT_GE(log_.Count(GameEvent::TaskValueChange), 1);
        EXPECT_EQ(log_.Of(GameEvent::TaskValueChange)[0]->args.Get<TaskType>(0), c.task);
        EXPECT_EQ(game::core::GameStateMgr::Instance().curState, game::core::GameState::GameOver);
        EventMgr::Dispatch<GameEvent::BackMenu>();
        ASSERT_TRUE(driver_.BootToMain());
    }
}

TEST_F(MatchFlowTest, AMatchEndsOnceHoweverManyEndsArrive) {
    ASSERT_NO_FATAL_FAILURE(StartAndPlay(GameMode::BattleRoyale));
    for (GameEvent id : {GameEvent::GameOver, GameEvent::OverScore, GameEvent::SwitchOver,
                         GameEvent::AddGameHard, GameEvent::MinusGameHard})
        log_.Watch(id);
    const int battles = MatchMgr::Instance().BattleTimes();
    E().log.ClearCaptured();

    EXPECT_TRUE(MatchMgr::Instance().EndMatch());
    // The clock's end in the same frame, a direct second post, and deaths after the end.
    EXPECT_FALSE(MatchMgr::Instance().EndMatch());
    EventMgr::Dispatch<GameEvent::GameOver>();
    auto& arena = game::arena::ArenaMgr::Instance();
    // The loop runs over a copy, because a listener that takes a fish out of the arena's list
    // would invalidate iterators into it.
    for (const auto& fish : std::vector(arena.fishList())) {
        if (fish && fish->baseType == game::arena::BaseType::Enemy)
            EventMgr::Dispatch<GameEvent::EnemyDie>(fish.Get());
    }
    EventMgr::Dispatch<GameEvent::PlayerDie>(static_cast<game::arena::BasePlayer*>(arena.player().Get()));
    // A few frames let anything that was put off to a later frame show up in the counts.
    Frames(5);

    EXPECT_EQ(MatchMgr::Instance().BattleTimes(), battles + 1);
    // Which of the two is sent depends on the player's rank, so only their sum is fixed.
    EXPECT_EQ(log_.Count(GameEvent::AddGameHard) + log_.Count(GameEvent::MinusGameHard), 1);
    EXPECT_EQ(log_.Count(GameEvent::OverScore), 1);
    EXPECT_EQ(log_.Count(GameEvent::SwitchOver), 1);
    EXPECT_FALSE(Logged("The Same State, Please Check Code"));
    EXPECT_EQ(game::core::GameStateMgr::Instance().curState, game::core::GameState::GameOver);
}

// What the first listener of the game over sees: the end flag, and whether the ranking is in its
// final order (higher score first, on equal score fewer deaths).
struct GameOverProbe {
    // The dispatcher holds a pointer to the probe, so the destructor has to take the listener out
    // again before the stack object goes.
    GameOverProbe() { EventMgr::AddListener(GameEvent::GameOver, this, &GameOverProbe::On); }
    ~GameOverProbe() { EventMgr::RemoveListener(GameEvent::GameOver, this, &GameOverProbe::On); }
    void On(const game::core::EventArgs&) {
        ++count;
        // Read inside the callback, so it proves that the flag is set before the event goes out
        // and not just after it.
        ended = MatchMgr::Instance().MatchEnded();
        const auto& list = RankMgr::Instance().rankList;
        sorted = true;
        // Writing i + 1 < size() avoids size() - 1, which would wrap around on an empty list; an
        // empty list counts as sorted.
        for (size_t i = 0; i + 1 < list.size(); ++i) {
            const auto* a = list[i]->player.Get();
            const auto* b = list[i + 1]->player.Get();
            // An entry can outlive its fish. Such a pair has no scores to compare and is skipped.
            if (!a || !b) continue;
            if (a->GetScore() < b->GetScore() ||
                (a->GetScore() == b->GetScore() && a->DeathCount() > b->DeathCount()))
                sorted = false;
        }
    }
    int count = 0;
    bool ended = false;
    bool sorted = false;
};

TEST_F(MatchFlowTest, EveryEndTakesTheOnePathWithTheRankingSortedFirst) {
    using game::arena::ArenaMgr;
    using game::arena::BasePlayer;
    using game::arena::BaseType;
    auto ownDeath = [] {
        EventMgr::Dispatch<GameEvent::PlayerDie>(
            static_cast<BasePlayer*>(ArenaMgr::Instance().player().Get()));
    };
    // Reports every bot as dead, one after the other; in BattleRoyale the last report is the one
    // that ends the match.
    auto lastBot = [] {
        for (const auto& fish : std::vector(ArenaMgr::Instance().fishList())) {
            if (fish && fish->baseType == BaseType::Enemy)
                EventMgr::Dispatch<GameEvent::EnemyDie>(fish.Get());
        }
    };
    auto clock = [this] {
        // One millisecond is left on the clock, and a single frame of about 16.7 ms carries it
        // over the limit.
        game::arena::BattleTimeMgr::Instance().elapsed = game::arena::BattleTimeMgr::kMatchTime - 0.001f;
        Frames(1);
    };
    struct Case {
        const char* what;
        GameMode mode;
        std::function<void()> end;
    };
    for (const Case& c :
         {Case{"clock", GameMode::Classic, clock}, Case{"own death", GameMode::BattleRoyale, ownDeath},
          Case{"last bot", GameMode::BattleRoyale, lastBot}}) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(StartAndPlay(c.mode));
        EXPECT_FALSE(MatchMgr::Instance().MatchEnded());
        // The lowest fish first with many deaths: out of order until the final sort.
        auto& list = RankMgr::Instance().rankList;
        auto low = std::min_element(list.begin(), list.end(), [](const auto& a, const auto& b) {
            return a->player->GetScore() < b->player->GetScore();
        });
        // This moves one entry to the front and keeps the others in order: a, b, low, c becomes
        // low, a, b, c.
        std::rotate(list.begin(), low, low + 1);
        // If all scores were equal, the lowest fish could stand first in a sorted list. The 99
        // deaths put it out of order in that case too.
        list.front()->player->SetDeathCount(99);
        // Created after the start and destroyed with each round, so its count belongs to this
        // match alone.
        GameOverProbe probe;
        c.end();
        ASSERT_EQ(probe.count, 1);
        EXPECT_TRUE(probe.ended);
        EXPECT_TRUE(probe.sorted);
        EXPECT_EQ(MatchMgr::Instance().State(), MatchState::GameOver);
        // The other senders after the end post nothing.
        ownDeath();
        lastBot();
        EXPECT_FALSE(MatchMgr::Instance().EndMatch());
        Frames(3);
        // Still one after the late deaths, the second EndMatch and three more frames.
        EXPECT_EQ(probe.count, 1);
        EventMgr::Dispatch<GameEvent::BackMenu>();
        ASSERT_TRUE(driver_.BootToMain());
    }
}

TEST_F(MatchFlowTest, PlayStartsWithAVibrationAndEndsWithTheEndSoundAndAnother) {
    auto* haptics = dynamic_cast<engine::RecordingHaptics*>(E().platform.haptics.get());
    ASSERT_NE(haptics, nullptr);
    // The sound is checked by counting log lines, so the log has to let Debug entries through.
    E().log.SetThreshold(engine::LogLevel::Debug);
    haptics->played.clear();
    ASSERT_NO_FATAL_FAILURE(StartAndPlay(GameMode::Classic));
    EXPECT_EQ(haptics->played, std::vector<engine::HapticKind>{engine::HapticKind::Plain});
    E().log.ClearCaptured();
    ASSERT_TRUE(MatchMgr::Instance().EndMatch());
    EXPECT_EQ(LogCount("PlaySound End"), 1);
    // The list was not cleared after the start, so it holds the start's vibration and the one from
    // the end.
    EXPECT_EQ(haptics->played.size(), 2u);
    // Switched off, neither comes.
    EventMgr::Dispatch<GameEvent::BackMenu>();
    ASSERT_TRUE(driver_.BootToMain());
    // The settings change while the game is already running on its home screen, so they have to be
    // honoured without another boot.
    PrefsUtil::SetBool("OpenMusic", false);
    PrefsUtil::SetBool("OpenVirate", false);
    haptics->played.clear();
    ASSERT_NO_FATAL_FAILURE(StartAndPlay(GameMode::Classic));
    E().log.ClearCaptured();
    ASSERT_TRUE(MatchMgr::Instance().EndMatch());
    EXPECT_EQ(LogCount("PlaySound End"), 0);
    EXPECT_TRUE(haptics->played.empty());
}

TEST_F(MatchFlowTest, NoMatchEndOutsidePlay) {
    log_.Watch(GameEvent::GameOver);
    EXPECT_FALSE(MatchMgr::Instance().EndMatch());  // home screen
    driver_.StartMatch(GameMode::Classic);
    EXPECT_FALSE(MatchMgr::Instance().EndMatch());  // wait
    EXPECT_EQ(log_.Count(GameEvent::GameOver), 0);
    // A refused end must not disturb the countdown, so the state is still Wait.
    EXPECT_EQ(MatchMgr::Instance().State(), MatchState::Wait);
}

}  // namespace

namespace {

TEST(MatchMgrPerEngine, EachEngineHasItsOwnManagersWhileTheOtherLives) {
    auto quiet = [](engine::Engine& e) {
        // Each engine gets a silent log and a memory store of its own, so no stored data passes
        // between them.
        e.log.SetSink([](const engine::LogEntry&) {});
        e.platform.prefs = std::make_shared<engine::MemoryPrefsStore>();
    };
    // Held by pointer so that it can be destroyed in the middle of the test, before the loop
    // below.
    auto outer = std::make_unique<engine::Engine>(engine::EngineOptions{.seed = 1});
    quiet(*outer);
    MatchMgr* first = &MatchMgr::Instance();
    // 4 serves as a mark: a new manager has a streak of 0, so finding 4 again later proves that
    // this one was kept.
    MatchMgrTestAccess::ForceKillStreak(4);  // the outer engine's manager
    {
        engine::Engine inner({.seed = 2});
        quiet(inner);
        EXPECT_NE(&MatchMgr::Instance(), first);
        EXPECT_EQ(MatchMgr::Instance().KillStreak(), 0);
    }
    // The inner engine is gone; the outer one is current again, with its manager.
    EXPECT_EQ(&MatchMgr::Instance(), first);
    EXPECT_EQ(MatchMgr::Instance().KillStreak(), 4);
    outer.reset();
    for (int i = 0; i < 3; ++i) {
        // Engines made one after another (often at the same address) start from fresh managers.
        engine::Engine e({.seed = 3});
        quiet(e);
        EXPECT_EQ(MatchMgr::Instance().KillStreak(), 0);
        // Leaves a mark for the next round. If managers were looked up by engine address and
        // outlived their engine, a new engine at the same address would start with 9.
        MatchMgrTestAccess::ForceKillStreak(9);
    }
}

}  // namespace
