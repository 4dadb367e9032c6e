/*
 * Checks the helper through which the game reads and writes its saved values. Values go straight
 * through to the engine's store under a text key, and an enumeration member is turned into its
 * name first, so both forms reach the same entry. Reads take a default that is used just when the
 * key was never written.
 */
#include "game/core/prefs_util.hpp"

#include <string_view>

#include "engine/platform/prefs_store.hpp"
#include "game/arena/game_hard_mgr.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/refdata/ref_task.hpp"
#include "support/test_engine.hpp"

using game::core::PrefsUtil;

namespace prefs_test {

// Stands in for an enumeration whose members name their counters.
enum class Counter { GainRank = 1, ClassicGameTimes = 4 };
// Lives in the namespace of the enumeration, so the helper's code can find it by
// argument-dependent lookup.
std::string_view EnumName(Counter c) {
    return c == Counter::GainRank ? "GainRank" : "ClassicGameTimes";
}

}  // namespace prefs_test

namespace {

using PrefsUtilTest = EngineTest;

TEST_F(PrefsUtilTest, BooleansReadTrueOnlyForTheStoredOne) {
    struct Case {
        int stored;
        bool want;
    };
    // The default passed is true, so a false result has to come from the stored number. Just 1
    // reads as true; 2 and -1 do not.
    for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        PrefsUtil::SetInt("Flag", c.stored);
        EXPECT_EQ(PrefsUtil::GetBool("Flag", true), c.want) << c.stored;
    }
    // Never written: the caller's default.
    EXPECT_TRUE(PrefsUtil::GetBool("Unset", true));
    EXPECT_FALSE(PrefsUtil::GetBool("Unset", false));

    PrefsUtil::SetBool("Sound", true);
    EXPECT_EQ(PrefsUtil::GetInt("Sound", 0), 1);
    PrefsUtil::SetBool("Sound", false);
    // The default 5 would show if false were saved by removing the key instead of writing 0.
    EXPECT_EQ(PrefsUtil::GetInt("Sound", 5), 0);
    EXPECT_FALSE(PrefsUtil::GetBool("Sound", true));
}

TEST_F(PrefsUtilTest, IntsAndTextsWriteThroughToTheStore) {
    EXPECT_EQ(PrefsUtil::GetInt("Gold", 100), 100);
    EXPECT_EQ(PrefsUtil::GetString("Name", "fish"), "fish");
    PrefsUtil::SetInt("Gold", 250);
    PrefsUtil::SetString("Name", "小丑鱼");
    // Read directly from the store, so a value merely kept inside the helper would not pass.
    auto& store = *E().platform.prefs;
    EXPECT_EQ(store.GetInt("Gold", 0), 250);
    EXPECT_EQ(store.GetString("Name", ""), "小丑鱼");
    EXPECT_EQ(PrefsUtil::GetInt("Gold", 0), 250);
    // An empty text is a value, not a missing key.
    PrefsUtil::SetString("Name", "");
    EXPECT_EQ(PrefsUtil::GetString("Name", "fish"), "");
}

TEST_F(PrefsUtilTest, EnumerationMembersUseTheirNamesAsKeys) {
    PrefsUtil::SetInt(prefs_test::Counter::ClassicGameTimes, 3);
    EXPECT_EQ(PrefsUtil::GetInt("ClassicGameTimes", 0), 3);
    PrefsUtil::SetInt("GainRank", 8);
    EXPECT_EQ(PrefsUtil::GetInt(prefs_test::Counter::GainRank, 0), 8);
    // Two counters were used, each through both forms, so more than two entries would mean the
    // forms had split.
    EXPECT_EQ(E().platform.prefs->values().size(), 2u);
}

TEST_F(PrefsUtilTest, EveryStoredEnumerationKeysByMemberName) {
    // The task counters, the game modes and the bot models each name their keys.
    int n = 0;
    // Writes by member and reads by name, then the other way round. The second value is 100
    // higher, so it cannot be mistaken for the first.
    auto check = [&](auto member, const char* name) {
        SCOPED_TRACE(name);
        ++n;
        PrefsUtil::SetInt(member, n);
        EXPECT_EQ(E().platform.prefs->GetInt(name, 0), n);
        PrefsUtil::SetInt(name, n + 100);
        EXPECT_EQ(PrefsUtil::GetInt(member, 0), n + 100);
    };
    using game::refdata::TaskType;
    check(TaskType::GainRank, "GainRank");
    check(TaskType::SignInDay, "SignInDay");
    check(TaskType::KillNum, "KillNum");
    check(TaskType::ClassicGameTimes, "ClassicGameTimes");
    check(TaskType::SoloGameTimes, "SoloGameTimes");
    check(TaskType::BattleGameTimes, "BattleGameTimes");
    check(game::arena::GameMode::SoloMode, "SoloMode");
    check(game::arena::HardModel::Hard, "Hard");
    // One entry per check means that no two members share a key.
    EXPECT_EQ(E().platform.prefs->values().size(), static_cast<size_t>(n));
}

TEST_F(PrefsUtilTest, AnEngineWithoutAStoreStillKeepsValuesForTheRun) {
    // With no store at all, a write must not crash and has to be readable again in the same run.
    E().platform.prefs.reset();
    PrefsUtil::SetInt("Level", 4);
    EXPECT_EQ(PrefsUtil::GetInt("Level", 0), 4);
}

}  // namespace
