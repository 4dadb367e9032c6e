#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/engine.hpp"
#include "engine/platform/device_info.hpp"
#include "engine/platform/prefs_store.hpp"
#include "game/progression/date_util.hpp"
#include "support/scratch_dir.hpp"

namespace {

// The headless runner started twice on one data folder: the second start reads back a player's
// saved progress and changes none of it (a same-day start counts no new day).
TEST(RunnerRestartTest, ASecondRunOnTheSameFolderKeepsEverySavedValue) {
    const ScratchDir scratch("fish_runner_restart");
    const std::filesystem::path& dir = scratch.path();
    std::string run = std::string(FISHSIM_PATH) + " --frames 30 --log-level error --data-dir " + dir.string();
    ASSERT_EQ(std::system(run.c_str()), 0);

    engine::Engine e;  // the store logs through the current engine
    std::string today = game::progression::DateUtil::ToText(engine::SystemToday());
    {
        auto prefs = engine::OpenPrefsStore(dir.string());
        EXPECT_EQ(prefs->GetInt("SignInDay", 0), 1);
        EXPECT_EQ(prefs->GetInt("UnLockItemId1001", 0), 1);
        prefs->SetInt("Gold", 777);
        prefs->SetInt("GainRank", 4);
        prefs->SetInt("CurEXP", 120);
        prefs->SetInt("UnLockItemId1002", 1);
        prefs->SetInt("UseItemID", 1002);
        prefs->SetInt("KillNum", 7);
        prefs->SetInt("SignInDay", 5);
        prefs->SetString("LastSignedTime", today);
        prefs->SetInt("OpenMusic", 0);
        prefs->SetInt("OpenVirate", 0);
        prefs->SetInt("Best_ScoreClassic", 99);
        prefs->SetString("PlayerName", "Nemo");
    }
    auto before = engine::OpenPrefsStore(dir.string())->values();
    ASSERT_EQ(std::system(run.c_str()), 0);
    auto after = engine::OpenPrefsStore(dir.string())->values();
    for (auto& [key, value] : before) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(after.count(key));
        // Only a run that began after midnight may count the new day.
        if (key == "SignInDay" || key == "LastSignedTime") {
            if (game::progression::DateUtil::ToText(engine::SystemToday()) != today) continue;
        }
        EXPECT_EQ(after.at(key), value);
    }
}

}  // namespace
