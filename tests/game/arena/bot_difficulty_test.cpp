/*
 * Drives the bot difficulty manager through its inputs, the win and loss events and the start of a
 * battle, and checks what it then holds and stores. The ladder tests dispatch events and compare
 * the live model and counters with the saved preferences. The table tests fill or load the
 * per-model tables, choose a model and a player level, call StartBattle and look at the tuning it
 * copied. Stored values have to be written before Init, which reads them, and events are sent only
 * after it.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/arena/game_hard_mgr.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/prefs_util.hpp"
#include "game/progression/grade_mgr.hpp"
#include "game/refdata/ref_data_mgr.hpp"
#include "game/refdata/ref_default_ai.hpp"
#include "game/refdata/ref_easy_ai.hpp"
#include "game/refdata/ref_hard_ai.hpp"
#include "support/test_engine.hpp"

using game::arena::GameHardMgr;
using game::arena::HardModel;
using game::core::EventMgr;
using game::core::GameEvent;
using game::core::PrefsUtil;

namespace {

// Each row carries its key in every column, offset per table, so a test can tell which row of
// which table was copied.
template <typename Ref>
void FillTable(const std::vector<int>& keys, int tableMark) {
    // Key 3 with mark 300 gives growStartNum 303, growNum 3, seekPlayerOdds 4 and defaultSpeed
    // 3.5. No two columns of a row share a value, so a copy into the wrong field shows up.
    for (int k : keys) {
        auto row = std::make_unique<Ref>();
        row->growStartNum = tableMark + k;
        row->growNum = k;
        row->seekPlayerOdds = k + 1;
        row->seekAIOdds = k + 2;
        row->fleeOdds = k + 3;
        row->defaultSpeed = k + 0.5f;
        row->offsetSpeed = k + 0.25f;
        row->searchPlayerDis = k + 4.f;
        row->seekTime = k + 5.f;
        row->seekColdTime = k + 6.f;
        row->fleeCD = k + 7.f;
        row->timeOffset = k + 0.125f;
        // The table takes ownership here and leaves row empty, so every column must be set before
        // this call.
        Ref::Table().Put(k, std::move(row));
    }
}

// Gives the gapless keys 1 to n, where the row count is also the highest key; n below 1 gives an
// empty list.
std::vector<int> KeysTo(int n) {
    std::vector<int> keys;
    for (int k = 1; k <= n; ++k) keys.push_back(k);
    return keys;
}

class BotDifficultyTest : public EngineTest {
protected:
    GameHardMgr& Mgr() { return GameHardMgr::Instance(); }
    // Going through the event rather than calling the manager also tests the listener that Init
    // registers.
    static void Win() { EventMgr::Dispatch<GameEvent::AddGameHard>(); }
    static void Lose() { EventMgr::Dispatch<GameEvent::MinusGameHard>(); }
    // The fallback text tells a key that was never written from a stored model name.
    static std::string StoredModel() { return PrefsUtil::GetString("HARD_MODEL", "<none>"); }
};

TEST_F(BotDifficultyTest, WinsClimbTheLadderAndStopAtHard) {
    Mgr().Init();
    ASSERT_EQ(Mgr().GetHardModel(), HardModel::Easy);
    ASSERT_EQ(Mgr().GetHardLevel(), 1);
    struct Step {
        HardModel model;
        const char* stored;
        int hardLevel;
    };
    // The third win finds the model already at Hard: the model stays, but the level still rises
    // from 3 to 4.
    const Step steps[] = {
        {HardModel::Default, "Default", 2}, {HardModel::Hard, "Hard", 3}, {HardModel::Hard, "Hard", 4}};
    for (const Step& s : steps) {
        // Makes the counter non-zero first; otherwise the check for 0 after the win would pass
        // even if nothing reset it.
        Mgr().SetHardTimes(Mgr().GetHardTimes() + 3);
        Win();
        EXPECT_EQ(Mgr().GetHardModel(), s.model);
        EXPECT_EQ(StoredModel(), s.stored);
        EXPECT_EQ(Mgr().GetHardLevel(), s.hardLevel);
        // The default of -1 matches no expected value, so a missing preference fails the check.
        EXPECT_EQ(PrefsUtil::GetInt("HardLevel", -1), s.hardLevel);
        EXPECT_EQ(Mgr().GetHardTimes(), 0);
        EXPECT_EQ(PrefsUtil::GetInt("HardTimes", -1), 0);
        EXPECT_EQ(PrefsUtil::GetInt("WinTimes", -1), 0);
    }
}

TEST_F(BotDifficultyTest, LossesStepDownToEasyAndLeaveTheCountersAlone) {
    PrefsUtil::SetString("HARD_MODEL", "Hard");
    // Level 6 and count 2 differ from a fresh start, so a loss that reset or lowered either would
    // be noticed.
    PrefsUtil::SetInt("HardLevel", 6);
    PrefsUtil::SetInt("HardTimes", 2);
    Mgr().Init();
    ASSERT_EQ(Mgr().GetHardModel(), HardModel::Hard);
    ASSERT_EQ(Mgr().GetHardTimes(), 2);
    const std::pair<HardModel, const char*> steps[] = {
        {HardModel::Default, "Default"}, {HardModel::Easy, "Easy"}, {HardModel::Easy, "Easy"}};
    for (const auto& [model, stored] : steps) {
        Lose();
        EXPECT_EQ(Mgr().GetHardModel(), model);
        EXPECT_EQ(StoredModel(), stored);
        EXPECT_EQ(Mgr().GetHardLevel(), 6);
        EXPECT_EQ(Mgr().GetHardTimes(), 2);
    }
}

TEST_F(BotDifficultyTest, SecondInitAddsNoSecondListener) {
    Mgr().Init();
    Mgr().Init();
    Win();
    // With two listeners a single win would count twice and end at Hard, level 3.
    EXPECT_EQ(Mgr().GetHardModel(), HardModel::Default);
    EXPECT_EQ(Mgr().GetHardLevel(), 2);
}

TEST_F(BotDifficultyTest, UnknownStoredModelPlaysEasyAndKeepsTheStoredText) {
    PrefsUtil::SetString("HARD_MODEL", "Medium");
    Mgr().Init();
    EXPECT_EQ(Mgr().GetHardModel(), HardModel::Easy);
    EXPECT_TRUE(Logged("\"Medium\""));
    // The fallback to Easy lives in memory only; the stored text changes at the next win, which
    // steps up from Easy to Default.
    EXPECT_EQ(StoredModel(), "Medium");
    Win();
    EXPECT_EQ(StoredModel(), "Default");
}

TEST_F(BotDifficultyTest, RowIsTheLevelCappedAtTheTablesLastKey) {
    FillTable<game::refdata::RefEasyAI>(KeysTo(20), 100);
    FillTable<game::refdata::RefDefaultAI>(KeysTo(20), 200);
    FillTable<game::refdata::RefHardAI>(KeysTo(20), 300);
    Mgr().Init();
    // Init alone copies no row: the tuning stays zero until the first StartBattle.
    EXPECT_EQ(Mgr().botTuning.growNum, 0);
    EXPECT_EQ(Mgr().botTuning.fleeCD, 0.f);

    struct Case {
        const char* model;
        int level;
        int growStartNum;
    };
    // Easy at level 50 is capped to key 20, so growStartNum is 100 + 20 = 120.
    const Case cases[] = {{"Easy", 1, 101},     {"Easy", 7, 107},     {"Easy", 50, 120},
                          {"Default", 20, 220}, {"Default", 21, 220}, {"Hard", 3, 303}};
    for (const Case& c : cases) {
        // The result is dereferenced unchecked, so the cases may only use names that
        // HardModelFromName knows.
        Mgr().SetHardModel(*game::arena::HardModelFromName(c.model));
        game::progression::GradeMgr::Instance().SetLevel(c.level);
        Mgr().StartBattle();
        EXPECT_EQ(Mgr().botTuning.growStartNum, c.growStartNum) << c.model << " level " << c.level;
    }
    // Every column lands in its own field.
    const auto& t = Mgr().botTuning;
    // These values come from the last case above, Hard at level 3, so reordering the cases changes
    // them.
    EXPECT_EQ(t.growNum, 3);
    EXPECT_EQ(t.seekPlayerOdds, 4);
    EXPECT_EQ(t.seekAIOdds, 5);
    EXPECT_EQ(t.fleeOdds, 6);
    EXPECT_FLOAT_EQ(t.defaultSpeed, 3.5f);
    EXPECT_FLOAT_EQ(t.offsetSpeed, 3.25f);
    EXPECT_FLOAT_EQ(t.searchPlayerDis, 7.f);
    EXPECT_FLOAT_EQ(t.seekTime, 8.f);
    EXPECT_FLOAT_EQ(t.seekColdTime, 9.f);
    EXPECT_FLOAT_EQ(t.fleeCD, 10.f);
    EXPECT_FLOAT_EQ(t.timeOffset, 3.125f);
    // Capping a level above the last key is normal and leaves no log line.
    EXPECT_TRUE(engine_->log.Captured().empty());
}

TEST_F(BotDifficultyTest, BrokenTablesStillGiveARowWithALogLine) {
    // Three rows, but no key 3: the highest key stands in as the last one.
    FillTable<game::refdata::RefEasyAI>({1, 2, 5}, 100);
    Mgr().Init();
    struct Case {
        int level;
        int growStartNum;
        const char* logged;
    };
    // Level 9 is capped to the highest key, 5, giving 105. Level 4 lies below that cap but has no
    // row, so key 2 gives 102.
    const Case cases[] = {
        {9, 105, "no row keyed 3"},
        {4, 102, "error RefEasyAI key:4"},  // missing: the nearest lower row applies
        {0, 101, "error RefEasyAI key:0"},  // below every key: the lowest row
    };
    for (const Case& c : cases) {
        // Cleared per case so that a message from an earlier level cannot satisfy this one.
        engine_->log.ClearCaptured();
        game::progression::GradeMgr::Instance().SetLevel(c.level);
        Mgr().StartBattle();
        EXPECT_EQ(Mgr().botTuning.growStartNum, c.growStartNum) << "level " << c.level;
        EXPECT_TRUE(Logged(c.logged)) << c.logged;
    }

    // An empty table keeps the previous tuning.
    Mgr().SetHardModel(HardModel::Hard);
    engine_->log.ClearCaptured();
    Mgr().StartBattle();
    // 101 is left over from the level 0 case, which used the row with key 1.
    EXPECT_EQ(Mgr().botTuning.growStartNum, 101);
    EXPECT_TRUE(Logged("RefHardAI has no rows"));
}

template <typename Ref>
void ExpectLevelsCovered(GameHardMgr& mgr, HardModel model) {
    const int rows = static_cast<int>(Ref::Table().size());
    // A failed ASSERT leaves only this helper, so the calling test goes on to the next table.
    ASSERT_GT(rows, 0) << Ref::kClassName;
    mgr.SetHardModel(model);
    // Covers the first row, the last, one past it and far past it. With 20 rows, levels 20, 21 and
    // 1000 must all give row 20.
    for (int level : {1, rows, rows + 1, 1000}) {
        game::progression::GradeMgr::Instance().SetLevel(level);
        mgr.StartBattle();
        // Using the row count as a key requires the shipped keys to run from 1 without gaps.
        const Ref* row = Ref::Table().Find(std::min(level, rows));
        ASSERT_NE(row, nullptr) << Ref::kClassName << " level " << level;
        EXPECT_EQ(mgr.botTuning, game::arena::BotTuning::From(*row)) << Ref::kClassName << " level " << level;
    }
}

TEST_F(BotDifficultyTest, ShippedTablesGiveARowForEveryLevel) {
    using game::refdata::RefDataMgr;
    RefDataMgr::LoadTable<game::refdata::RefEasyAI>();
    RefDataMgr::LoadTable<game::refdata::RefDefaultAI>();
    RefDataMgr::LoadTable<game::refdata::RefHardAI>();
    // The rows are there only once no load is pending; checking earlier could find empty tables.
    backend_.RunUntil([] { return RefDataMgr::Instance().pendingLoads == 0; }, 30);
    Mgr().Init();
    // Drops what loading and Init logged, so the loop at the end judges only the battle starts.
    engine_->log.ClearCaptured();
    ExpectLevelsCovered<game::refdata::RefEasyAI>(Mgr(), HardModel::Easy);
    ExpectLevelsCovered<game::refdata::RefDefaultAI>(Mgr(), HardModel::Default);
    ExpectLevelsCovered<game::refdata::RefHardAI>(Mgr(), HardModel::Hard);
    for (const auto& line : engine_->log.Captured()) {
        EXPECT_LT(line.level, engine::LogLevel::Error) << line.text;
    }
}

}  // namespace
