#include <filesystem>
#include <functional>
#include <set>
#include <tuple>

#include "engine/platform/prefs_store.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/game_state_mgr.hpp"
#include "game/progression/gold_mgr.hpp"
#include "game/progression/grade_mgr.hpp"
#include "game/progression/pref_keys.hpp"
#include "game/progression/setting_mgr.hpp"
#include "game/progression/shop_mgr.hpp"
#include "game/progression/sign_mgr.hpp"
#include "game/progression/task_mgr.hpp"
#include "game/refdata/ref_shop.hpp"
#include "game/refdata/ref_task.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_engine.hpp"

using game::core::GameState;
using game::core::GameStateMgr;
using game::progression::GoldMgr;
using game::progression::GradeMgr;
using game::progression::PrefKeys;
using game::progression::SettingMgr;
using game::progression::ShopMgr;
using game::progression::SignMgr;
using game::progression::TaskMgr;
using game::progression::TaskState;
using game::refdata::RefShop;
using game::refdata::RefTask;
using game::refdata::TaskType;
using game::refdata::UnlockType;

namespace {

// Boots the shipped game from the scene "Main" on a preference file in a folder of its own.
class PersistedStateTest : public ::testing::Test {
protected:
    void Boot(engine::LocalDate today, std::function<engine::LocalDate()> clock = nullptr) {
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{.seed = 7});
        engine_->log.SetCapture(true);
        engine_->log.SetSink([](const engine::LogEntry&) {});
        engine_->platform.device.today = today;
        engine_->platform.device.clock = std::move(clock);
        engine_->platform.prefs = engine::OpenPrefsStore(dir.string());
        ASSERT_TRUE(engine_->LoadSceneImmediate("Main"));
        engine::HeadlessBackend backend(*engine_);
        ASSERT_TRUE(
            backend.RunUntil([] { return GameStateMgr::Instance().curState == GameState::Main; }, 600));
    }
    std::set<std::string> Keys() const {
        std::set<std::string> out;
        for (auto& [k, v] : engine_->platform.prefs->values()) out.insert(k);
        return out;
    }

    ScratchDir scratch_{"fish_prefs"};
    std::filesystem::path dir = scratch_.path();
    std::unique_ptr<engine::Engine> engine_;  // goes, with its store's last save, before the folder
};

// The counters as a fresh install leaves them once the home screen is entered: one counted day.
int FreshCounter(TaskType t) {
    return t == TaskType::SignInDay ? 1 : 0;
}

TEST_F(PersistedStateTest, AFreshStartWritesExactlyTheKeysTheTablesCallFor) {
    Boot({2026, 5, 17});
    std::set<std::string> expected = {"SignInDay", "LastSignedTime"};
    std::set<int> completed;
    for (auto& [id, task] : RefTask::Table()) {
        if (FreshCounter(task->taskType) >= task->condition) {
            expected.insert(PrefKeys::TaskComplete(id));
            completed.insert(id);
        }
    }
    for (auto& [id, item] : RefShop::Table()) {
        // Free skins are owned at once; a task skin whose task the first counted day completes is
        // given then (a task already met while the tables load is unlocked from the shop only).
        bool wonByFirstDay = item->unlockType == UnlockType::Task && completed.count(item->param) &&
                             RefTask::Table().Find(item->param)->taskType == TaskType::SignInDay;
        if (item->unlockType == UnlockType::None || wonByFirstDay) expected.insert(PrefKeys::UnlockItem(id));
    }
    auto keys = Keys();
    // The own fish saves the name it has just read whenever it is created; when it already exists
    // on the home screen, that is the default name.
    if (keys.erase("PlayerName")) {
        EXPECT_EQ(engine_->platform.prefs->GetString("PlayerName", ""), "_player");
    }
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(engine_->platform.prefs->GetString("LastSignedTime", ""), "2026-05-17");
    EXPECT_EQ(SignMgr::Instance().GetSignedDays(), 1);
    EXPECT_EQ(GradeMgr::Instance().GetLevel(), 1);
    EXPECT_EQ(GoldMgr::Instance().GetGold(), 0);
    EXPECT_EQ(ShopMgr::Instance().GetUsedItemId(), 1001);
    EXPECT_TRUE(SettingMgr::Instance().IsMusicOn());
    EXPECT_TRUE(SettingMgr::Instance().IsVibrateOn());
}

TEST_F(PersistedStateTest, ARestartWithTheSameFolderReadsEverythingBack) {
    Boot({2026, 5, 17});
    int goldSkin = 0;
    for (auto& [id, item] : RefShop::Table()) {
        if (item->unlockType == UnlockType::Gold && !goldSkin) goldSkin = id;
    }
    int killTask = 0, killTarget = 0;
    for (auto& [id, task] : RefTask::Table()) {
        if (task->taskType == TaskType::KillNum && !killTask)
            std::tie(killTask, killTarget) = std::pair(id, task->condition);
    }
    ASSERT_NE(goldSkin, 0);
    ASSERT_NE(killTask, 0);
    // A run's worth of progress, through the managers that own it.
    GoldMgr::Instance().SetGold(RefShop::Get(goldSkin)->param + 77);
    GradeMgr::Instance().SetExp(GradeMgr::Instance().GetNeed() + 30);  // level 2, 30 of 300
    ASSERT_EQ(ShopMgr::Instance().GetItem(goldSkin)->OnClick(), game::progression::UnlockResult::Success);
    SettingMgr::Instance().SetMusicOn(false);
    auto& prefs = *engine_->platform.prefs;
    prefs.SetInt("KillNum", killTarget + 5);
    prefs.SetInt("Best_ScoreClassic", 321);
    prefs.SetString("PlayerName", "Nemo");
    int goldAfter = GoldMgr::Instance().GetGold();
    auto before = prefs.values();

    Boot({2026, 5, 17});
    EXPECT_EQ(GoldMgr::Instance().GetGold(), goldAfter);
    EXPECT_EQ(GradeMgr::Instance().GetLevel(), 2);
    EXPECT_EQ(GradeMgr::Instance().GetExp(), 30);
    EXPECT_EQ(GoldMgr::Instance().GetGold(), 77);
    EXPECT_EQ(ShopMgr::Instance().GetUsedItemId(), goldSkin);
    EXPECT_EQ(ShopMgr::Instance().GetItem(goldSkin)->state, game::progression::ItemState::InUse);
    EXPECT_FALSE(SettingMgr::Instance().IsMusicOn());
    EXPECT_EQ(SignMgr::Instance().GetSignedDays(), 1);  // same day: not counted again
    for (auto& t : TaskMgr::Instance().tasks) {
        if (t->refTask->taskType == TaskType::KillNum) {
            EXPECT_EQ(t->GetProgress(), killTarget + 5);
        }
    }
    // The kill counter was met before the restart: the task completes while the tables load.
    EXPECT_EQ(TaskMgr::Instance().GetTask(killTask)->state, TaskState::Complete);
    auto after = engine_->platform.prefs->values();
    for (auto& [k, v] : before) {
        ASSERT_TRUE(after.count(k)) << k;
        EXPECT_EQ(after.at(k), v) << k;
    }

    Boot({2026, 5, 18});
    EXPECT_EQ(SignMgr::Instance().GetSignedDays(), 2);
}

// The date is read from the device's clock whenever it is needed: a game left open over midnight
// counts the new day at its next entry of the home screen, not before.
TEST_F(PersistedStateTest, AGameLeftOpenPastMidnightCountsTheNewDayAtTheNextHomeEntry) {
    engine::LocalDate clock{2026, 5, 17};
    Boot({2000, 1, 1}, [&clock] { return clock; });
    EXPECT_EQ(SignMgr::Instance().GetSignedDays(), 1);
    EXPECT_EQ(engine_->platform.prefs->GetString("LastSignedTime", ""), "2026-05-17");

    clock = {2026, 5, 18};
    engine::HeadlessBackend backend(*engine_);
    backend.RunFrames(120);  // staying on the home screen counts nothing
    EXPECT_EQ(SignMgr::Instance().GetSignedDays(), 1);

    // Back to the home screen, as after a match.
    game::core::EventMgr::Dispatch<game::core::GameEvent::BackMenu>();
    ASSERT_TRUE(backend.RunUntil([] { return SignMgr::Instance().GetSignedDays() == 2; }, 600));
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
    EXPECT_EQ(engine_->platform.prefs->GetString("LastSignedTime", ""), "2026-05-18");
    game::core::EventMgr::Dispatch<game::core::GameEvent::BackMenu>();
    backend.RunFrames(120);
    EXPECT_EQ(SignMgr::Instance().GetSignedDays(), 2);  // the same day once only
}

}  // namespace
