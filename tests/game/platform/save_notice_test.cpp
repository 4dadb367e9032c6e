// A save that cannot be written is told to the player once per run, in their language, through
// the toast the desktop host draws.
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/desktop_host.hpp"
#include "engine/platform/prefs_store.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_state_mgr.hpp"
#include "game/core/save_notice.hpp"
#include "game/refdata/ref_language.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_engine.hpp"

namespace fs = std::filesystem;
using engine::FilePrefsStore;
using game::core::SaveNotice;

namespace {

// Boot fills in the store and the desktop, so a test calls it before Save or ToastText, which use
// them without a null check.
class SaveNoticeTest : public EngineTest {
protected:
    // The whole game on a file store in `dir` whose writer fails the rename while `failRename`.
    void Boot(const fs::path& dir, engine::SystemLanguage language = engine::SystemLanguage::English) {
        // The hook gives back an error number, with 0 letting the step go on. It reads failRename
        // afresh on each call, so a test can switch failure on and off after Boot without making a
        // new store.
        FilePrefsStore::Options o{.minInterval = 0, .beforeStep = [this](int, FilePrefsStore::SaveStep step) {
                                      return failRename && step == FilePrefsStore::SaveStep::Rename ? EIO : 0;
                                  }};
        store = std::make_shared<FilePrefsStore>(dir.string(), std::move(o));
        // Store, language and host are all in place before the Main scene loads, because start-up
        // already saves, picks a language and may show the toast.
        E().platform.prefs = store;
        E().platform.device.language = language;
        engine::DesktopHost::Options h;
        h.translate = [](const std::string& key) { return game::refdata::RefLanguage::Get(key); };
        desktop = std::make_shared<engine::DesktopHost>(h);
        E().platform.host = desktop;
        ASSERT_TRUE(E().LoadSceneImmediate("Main"));
        using game::core::GameState;
        using game::core::GameStateMgr;
        // A failed ASSERT inside a helper leaves just the helper, so the test that called Boot
        // would still run on.
        ASSERT_TRUE(
            backend_.RunUntil([] { return GameStateMgr::Instance().curState == GameState::Main; }, 600));
    }
    // A change saved at once; the outcome reaches the game in the next frame.
    void Save(int gold) {
        store->SetInt("Gold", gold);
        store->Flush();
        Frames(2);
    }
    // Gives a marker text when there is no toast or no Text child, so a missing toast shows up as
    // a readable mismatch instead of a crash.
    std::string ToastText() const {
        engine::GameObject* t = desktop->toast() ? desktop->toast()->Find("Text") : nullptr;
        auto* text = t ? t->GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->text() : "<no toast>";
    }
    // Counted from the log, so a toast that has already left the screen still counts.
    int Toasts() const { return LogCount("ShowToast"); }

    ScratchDir scratch{"save_notice"};
    // Initialised from scratch, so it has to stay declared after it.
    const fs::path root = scratch.path();
    std::atomic<bool> failRename{false};
    std::shared_ptr<FilePrefsStore> store;
    std::shared_ptr<engine::DesktopHost> desktop;
};

struct Shown {
    engine::SystemLanguage language;
    const char* text;
};

class SaveNoticeLanguageTest : public SaveNoticeTest, public ::testing::WithParamInterface<Shown> {};

// A plain file stands where the data path needs a folder, so the store cannot make its directory.
// The toast is expected straight after Boot, before the test has saved anything itself.
TEST_P(SaveNoticeLanguageTest, ADataPathThroughAFileIsToldAtStartUpOnceInThePlayersLanguage) {
    const fs::path blocked = root / "file";
    BlockWithAFile(blocked);
    Boot(blocked / "fishgame", GetParam().language);
    EXPECT_EQ(ToastText(), GetParam().text);
    EXPECT_EQ(Toasts(), 1);

    Save(10);  // still failing: nothing more is said
    // With the file gone the folder can be made, and the running store recovers at its next save
    // without a restart.
    fs::remove(blocked);
    Save(11);  // saved: nothing more either
    EXPECT_TRUE(store->writable());
    // A second store on the same folder reads what is on disk, so 11 cannot come from the first
    // store's memory.
    EXPECT_EQ(FilePrefsStore((blocked / "fishgame").string()).GetInt("Gold", 0), 11);
    Frames(200);
    EXPECT_EQ(desktop->toast(), nullptr) << "the toast goes";
    EXPECT_EQ(Toasts(), 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, SaveNoticeLanguageTest,
                         ::testing::Values(Shown{engine::SystemLanguage::English,
                                                 "Your progress cannot be saved right now"},
                                           Shown{engine::SystemLanguage::Chinese, "当前无法保存游戏进度"}));

// The notice stays quiet while saves work, speaks at the first failure (gold 2) and stays silent
// for the later failures (gold 3 and 5), even though gold 4 was saved in between.
TEST_F(SaveNoticeTest, ASaveFailingLaterIsToldOnceAndTheGameKeepsTrying) {
    Boot(root / "fishgame");
    Save(1);
    EXPECT_EQ(Toasts(), 0);
    EXPECT_FALSE(SaveNotice::Instance().told());

    failRename = true;
    Save(2);
    EXPECT_EQ(ToastText(), "Your progress cannot be saved right now");
    Save(3);
    EXPECT_EQ(Toasts(), 1);

    failRename = false;
    Save(4);
    failRename = true;  // failing again after a success: still nothing more is said
    Save(5);
    Frames(200);
    EXPECT_EQ(Toasts(), 1);
    // The saves of 2, 3 and 5 fail, which makes three; further tries during the 200 frames may add
    // to that, hence no exact count.
    EXPECT_GE(store->failedSaves(), 3);
    failRename = false;
    Save(6);
    EXPECT_EQ(FilePrefsStore((root / "fishgame").string()).GetInt("Gold", 0), 6);
}

}  // namespace
