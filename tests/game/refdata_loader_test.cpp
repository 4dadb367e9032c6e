/*
 * Checks the step from table text to typed rows, and the manager that loads the game's tables at
 * start-up. Fill runs a text through parser and row class into the static table of that class,
 * after which the tests look at the rows, their order and the exact log lines. A bad row costs
 * itself and not the load, and how bad a cell is depends on its type: a missing enum column fails
 * the row, a missing float column gives zero. The second fixture runs the manager's routine frame
 * by frame and reads the log to see when each table finished.
 */
#include <string>
#include <vector>

#include "game/core/co_delegator.hpp"
#include "game/refdata/ref_data_mgr.hpp"
#include "game/refdata/ref_default_ai.hpp"
#include "game/refdata/ref_easy_ai.hpp"
#include "game/refdata/ref_hard_ai.hpp"
#include "game/refdata/ref_language.hpp"
#include "game/refdata/ref_shop.hpp"
#include "game/refdata/ref_sign.hpp"
#include "game/refdata/ref_task.hpp"
#include "refdata_test_support.hpp"

using namespace game::refdata;

namespace {

class LoaderTest : public RefDataTest {};

// Lists the keys in the order the table iterates them, which is what the order tests compare.
template <typename T>
std::vector<int> KeysOf() {
    std::vector<int> out;
    for (const auto& e : T::Table()) out.push_back(e.key);
    return out;
}

// A free first line and the column names, to which each test appends its rows. The first appended
// row is therefore row 3.
const char* kShopHeader = "shop\nItemId\tUnLockType\tParam\tDesc\n";

TEST_F(LoaderTest, RowsKeepTheFileOrder) {
    // The keys are out of numeric order on purpose: a table sorted by key would give 1001 first.
    Fill<RefShop>(std::string(kShopHeader) + "1003\tGold\t100\tx\n1001\tNone\t0\ty\n1002\tTask\t1\tz\n");
    EXPECT_EQ(KeysOf<RefShop>(), (std::vector<int>{1003, 1001, 1002}));
    EXPECT_TRUE(Logged("LoadTable:<shop> end !!! cnt:3"));
}

TEST_F(LoaderTest, ABadIntKeyIsZero) {
    // The key cell cannot be read as a number, so the row is kept under 0 without an error.
    Fill<RefShop>(std::string(kShopHeader) + "abc\tGold\t100\tx\n");
    ASSERT_NE(RefShop::Table().Find(0), nullptr);
    EXPECT_EQ(RefShop::Table().Find(0)->itemId, 0);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(LoaderTest, ARepeatedKeyReplacesTheEarlierRowInItsPlace) {
    // The parser drops a repeated first cell by its text, and 01001 differs from 1001, so both
    // rows get through. Both then read as the number 1001, and the later one takes over the first
    // position, which leaves two rows.
    Fill<RefShop>(std::string(kShopHeader) +
                  "1001\tNone\t0\tfirst\n1002\tGold\t5\tb\n01001\tGold\t7\tsecond\n");
    EXPECT_EQ(KeysOf<RefShop>(), (std::vector<int>{1001, 1002}));
    EXPECT_EQ(RefShop::Get(1001)->desc, "second");
    EXPECT_EQ(RefShop::Get(1001)->unlockType, UnlockType::Gold);
    EXPECT_TRUE(Logged("LoadTable:<shop> end !!! cnt:2"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(LoaderTest, AMissingEnumColumnFailsEveryRowInTurn) {
    // Without a TaskType column no row can be built, yet the loader still tries every row and
    // reports each one.
    Fill<RefTask>("task\nTaskId\tCondition\n1\t3\n2\t4\n3\t5\n");
    EXPECT_TRUE(RefTask::Table().empty());
    EXPECT_TRUE(Logged("LoadTable:<task> end !!! cnt:0"));
    // Per row: the cell error, the failure itself, then the row error.
    const auto& lines = E().log.Captured();
    std::vector<std::pair<engine::LogLevel, std::string>> got;
    for (const auto& l : lines) {
        // Exception ranks above Error, so this filter keeps both kinds and drops the progress
        // lines.
        if (l.level >= engine::LogLevel::Error) got.emplace_back(l.level, l.text);
    }
    // Three rows with three entries each. Row 4, for example, owns entries 3 to 5.
    ASSERT_EQ(got.size(), 9u);
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(3 + i);
        EXPECT_EQ(got[3 * i].second, "表\"RefTask\"：第" + n + "行第TaskType列数据填写错误: ");
        EXPECT_EQ(got[3 * i + 1].first, engine::LogLevel::Exception);
        EXPECT_EQ(got[3 * i + 2].second,
                  "task表第" + n + "行解析错误 字段填写错误或是枚举不存在或是存在空行");
    }
    // The current row is static and shared by the cell readers, so it must be cleared even when
    // the last row failed. Otherwise a later reader could use a stale row.
    EXPECT_EQ(RefBase::curRow, nullptr);
}

TEST_F(LoaderTest, AFailedRowIsLeftOutAndTheOthersStay) {
    // The bad row fails on its key: a text table without a key column.
    Fill<RefLanguage>("language\nCN\tOther\n你好\tx\n再见\ty\n");
    EXPECT_TRUE(RefLanguage::Table().empty());
    EXPECT_EQ(LogCount("language表第3行解析错误"), 1);
    EXPECT_EQ(LogCount("language表第4行解析错误"), 1);
    EXPECT_EQ(Lines(engine::LogLevel::Exception).size(), 2u);
    EXPECT_TRUE(Logged("LoadTable:<language> end !!! cnt:0"));
}

TEST_F(LoaderTest, RowNumbersCountParsedRowsNotFileLines) {
    // The one-cell line is skipped by the parser, so the row after it is row 4 although it sits on
    // line 5 of the file.
    Fill<RefEasyAI>("ai\nEasyAI\tGrowNum\n1\t2\nskipped\n2\t3\n");
    EXPECT_EQ(RefEasyAI::Get(1)->lineIndex, 3);
    EXPECT_EQ(RefEasyAI::Get(2)->lineIndex, 4);
    EXPECT_EQ(RefEasyAI::Get(2)->growNum, 3);
    // The report for the skipped line says 4, and the next row is also 4, because skipping did not
    // advance the counter.
    EXPECT_TRUE(Logged("这是一个空行,表:easyai , 行:4"));
}

TEST_F(LoaderTest, AMissingFloatColumnGivesZeroAndOneErrorPerRow) {
    // FleeCD is absent from the header. Cells are found by column name, so the columns after the
    // gap still read correctly, and unlike a missing enum column this one does not cost the row.
    Fill<RefHardAI>(
        "ai\nHardAI\tGrowStartNum\tGrowNum\tSeekPlayerOdds\tSeekAIOdds\tFleeOdds\tDefaultSpeed\tOffsetSpeed\t"
        "SearchPlayerDis\tSeekTime\tSeekColdTime\tTimeOffset\n"
        "1\t10\t2\t50\t40\t0\t4.5\t0.5\t12\t4\t3\t1\n2\t11\t3\t60\t50\t100\t4.6\t0.5\t13\t5\t3\t1.5\n");
    ASSERT_EQ(RefHardAI::Table().size(), 2u);
    const RefHardAI* one = RefHardAI::Get(1);
    EXPECT_EQ(one->fleeCD, 0.0f);
    EXPECT_EQ(one->growStartNum, 10);
    EXPECT_EQ(one->fleeOdds, 0);
    EXPECT_FLOAT_EQ(one->defaultSpeed, 4.5f);
    EXPECT_FLOAT_EQ(one->timeOffset, 1.0f);
    EXPECT_EQ(RefHardAI::Get(2)->fleeOdds, 100);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"表\"RefHardAI\"：第3行第FleeCD列数据填写错误: ",
                                                  "表\"RefHardAI\"：第4行第FleeCD列数据填写错误: "}));
}

TEST_F(LoaderTest, RowClassesReadTheirColumns) {
    // Enum cells match whatever their letter case, as coin and task show here. The second row ends
    // in a tab, so its RewardNum cell exists but is empty and reads as 0 without an error.
    Fill<RefSign>("sign\nDay\tRewardType\tRewardNum\n3\tcoin\t50\n4\tItem\t\n");
    EXPECT_EQ(RefSign::Get(3)->rewardNum, 50);
    EXPECT_EQ(RefSign::Get(4)->rewardType, SignRewardType::Item);
    EXPECT_EQ(RefSign::Get(4)->rewardNum, 0);
    Fill<RefShop>(std::string(kShopHeader) + "1005\ttask\t2\tkey {0}\n");
    EXPECT_EQ(RefShop::Get(1005)->unlockType, UnlockType::Task);
    EXPECT_EQ(RefShop::Get(1005)->param, 2);
    // The loader leaves placeholders in a text untouched.
    EXPECT_EQ(RefShop::Get(1005)->desc, "key {0}");
    Fill<RefTask>("task\nTaskId\tTaskType\tCondition\n2\tKillNum\t20\n");
    EXPECT_EQ(RefTask::Get(2)->taskType, TaskType::KillNum);
    EXPECT_EQ(RefTask::Get(2)->condition, 20);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(LoaderTest, LookupsOfMissingKeysLogAndGiveNothing) {
    EXPECT_EQ(RefTask::Get(99), nullptr);
    EXPECT_EQ(RefSign::Get(-1), nullptr);
    EXPECT_EQ(RefShop::Get(1), nullptr);
    EXPECT_EQ(RefEasyAI::Get(2), nullptr);
    EXPECT_EQ(RefDefaultAI::Get(3), nullptr);
    EXPECT_EQ(RefHardAI::Get(4), nullptr);
    // Each failed lookup logs one error that names the class and the key, and the caller gets
    // null, so callers have to check the result.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"error RefTask key:99", "error RefSign key:-1",
                                                  "error RefShop key:1", "error RefEasyAI key:2",
                                                  "error RefDefaultAI key:3", "error RefHardAI key:4"}));
}

TEST_F(LoaderTest, KeyColumnsAreNamedPerClass) {
    EXPECT_EQ(RefBase().GetKeyName(), "refbase");
    EXPECT_EQ(RefSign().GetKeyName(), "Day");
    EXPECT_EQ(RefShop().GetKeyName(), "ItemId");
    EXPECT_EQ(RefTask().GetKeyName(), "TaskId");
    EXPECT_EQ(RefEasyAI().GetKeyName(), "EasyAI");
    EXPECT_EQ(RefDefaultAI().GetKeyName(), "DefaultAI");
    EXPECT_EQ(RefHardAI().GetKeyName(), "HardAI");
    EXPECT_EQ(RefLanguage().GetKeyName(), "Key");
}

// Runs the table manager's start-up routine frame by frame; the frame in which each table's end
// line appeared.
class TableManagerTest : public RefDataTest {
protected:
    std::vector<int> RunInit() {
        const char* names[] = {"sign", "shop", "task", "language", "easyai", "defaultai", "hardai"};
        // Minus one means not seen yet. The captured log keeps old lines, so without this mark
        // every later pass would overwrite the frame with its own number.
        std::vector<int> frameOf(7, -1);
        auto& mgr = RefDataMgr::Instance();
        mgr.PreInit();
        engine::RoutineHandle h = game::core::CoDelegator::Run(mgr.Init());
        // The limit lets a routine that never finishes fail the check below instead of looping
        // forever.
        for (int frame = 0; frame < 30; ++frame) {
            for (int i = 0; i < 7; ++i) {
                if (frameOf[i] < 0 && Logged(std::string("LoadTable:<") + names[i] + "> end !!! cnt:")) {
                    frameOf[i] = frame;
                }
            }
            // Tested after the scan, so that a table finishing together with the routine still
            // gets its frame recorded.
            if (h.Done()) break;
            Frames(1);
        }
        EXPECT_TRUE(h.Done());
        return frameOf;
    }
};

TEST_F(TableManagerTest, LoadsTheSevenTablesInOrderOnePerFrame) {
    auto frames = RunInit();
    EXPECT_EQ(frames[0], 0);  // the first table loads as the routine starts
    // Strictly greater, so two tables finishing in the same frame would fail.
    for (int i = 1; i < 7; ++i) EXPECT_GT(frames[i], frames[i - 1]) << "table " << i;
    const char* order[] = {"RefDataMgr Init Start!!!",
                           "LoadTable:<sign> end !!! cnt:",
                           "LoadTable:<shop> end !!! cnt:",
                           "LoadTable:<task> end !!! cnt:",
                           "LoadTable:<language> end !!! cnt:",
                           "LoadTable:<easyai> end !!! cnt:",
                           "LoadTable:<defaultai> end !!! cnt:",
                           "LoadTable:<hardai> end !!! cnt:",
                           "RefDataMgr Init End!!!"};
    // Each line has to appear after the one before it, so this also proves that one table ends
    // before the next one does.
    int last = -1;
    for (const char* line : order) {
        int at = IndexOf(line);
        EXPECT_GT(at, last) << line;
        last = at;
    }
    EXPECT_TRUE(RefDataMgr::Instance().loaded);
    EXPECT_EQ(RefDataMgr::Instance().pendingLoads, 0);
    EXPECT_FALSE(RefHardAI::Table().empty());
    // The routine does not log a start line. The direct load tested at the end of this group does.
    EXPECT_FALSE(Logged("LoadTable:<sign> start"));
}

TEST_F(TableManagerTest, AMissingTableStaysEmptyAndTheOthersLoad) {
    CopyTables();
    RemoveTable("hardai");
    RunInit();
    // A missing file is logged and still ends with a count of 0, so the routine goes on to its end
    // line.
    EXPECT_TRUE(Logged("Failed Load_RefData from refdata/hardai"));
    EXPECT_TRUE(Logged("LoadTable:<hardai> end !!! cnt:0"));
    EXPECT_TRUE(RefHardAI::Table().empty());
    EXPECT_FALSE(RefEasyAI::Table().empty());
    EXPECT_FALSE(RefLanguage::Table().empty());
    EXPECT_TRUE(Logged("RefDataMgr Init End!!!"));
}

TEST_F(TableManagerTest, AnUnreadableTableNeverStopsTheStartUp) {
    CopyTables();
    // The length is given because the text contains a zero byte: without it the string would stop
    // after two bytes. The count is 3 leading bytes, 7 letters and 4 tabs and line feeds.
    WriteTable("shop", std::string("\xFF\xFE\x00garbage\t\t\n\t\n", 14));
    // An empty file, and below it a file with a first line but no header. Both load as empty
    // tables.
    WriteTable("task", "");
    WriteTable("language", "only a comment");
    RunInit();
    EXPECT_TRUE(RefShop::Table().empty());
    EXPECT_TRUE(RefTask::Table().empty());
    EXPECT_TRUE(RefLanguage::Table().empty());
    EXPECT_FALSE(RefSign::Table().empty());
    EXPECT_TRUE(Logged("RefDataMgr Init End!!!"));
}

TEST_F(TableManagerTest, TheDirectLoadFillsATableAtOnce) {
    // No frames are run here: the direct load finishes before it returns. The count of 7 depends
    // on the rows in the game's own sign table.
    RefDataMgr::LoadTable<RefSign>();
    EXPECT_TRUE(Logged("LoadTable:<sign> start ..."));
    EXPECT_TRUE(Logged("LoadTable:<sign> end !!! cnt:7"));
    EXPECT_EQ(RefDataMgr::Instance().pendingLoads, 0);
}

}  // namespace
