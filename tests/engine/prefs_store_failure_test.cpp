// Saves that cannot be written: each step of a write failing, a data path that runs through a
// regular file (at start-up and later), and the crash tests' kill points.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/platform/prefs_store.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_engine.hpp"

namespace fs = std::filesystem;
using engine::FilePrefsStore;
using SaveStep = FilePrefsStore::SaveStep;

namespace {

// The two atomics steer the save hook while a store is alive. They are atomic because the store
// writes on a thread of its own, so the hook can read them while the test body changes them.
class PrefsStoreFailureTest : public EngineTest {
protected:
    int FailureLines() const { return LogCount("Cannot save preferences"); }
    fs::path Dir() const { return root / "fishgame"; }
    fs::path File() const { return Dir() / FilePrefsStore::kFileName; }

    // A writer that fails the step `failStep` with `failErrno`; -1: every step succeeds.
    FilePrefsStore::Options FailingWriter() {
        // With an interval of 0 no save is held back by pacing. The hook's result stands for the
        // step's errno, and 0 lets the step go ahead.
        return {.minInterval = 0, .beforeStep = [this](int, SaveStep step) {
                    return failStep.load() == static_cast<int>(step) ? failErrno.load() : 0;
                }};
    }
    std::atomic<int> failStep{-1};
    std::atomic<int> failErrno{0};
    ScratchDir scratch{"prefs_failure"};
    const fs::path root = scratch.path();
};

TEST_F(PrefsStoreFailureTest, EachFailedStepIsReportedKeepsAWholeFileAndTheNextSaveTriesAgain) {
    struct Case {
        SaveStep step;
        int err;
        const char* logged;  // how the log line names the step
        bool renamed;        // the new file is in place although the save failed
    };
    // In the order a save takes them. The folder flush comes after the rename, so it is the one
    // failure that leaves the new contents in place.
    const Case cases[] = {
        {SaveStep::Open, EACCES, "open ", false},
        {SaveStep::Write, ENOSPC, "write ", false},
        {SaveStep::Sync, EIO, "flush ", false},
        {SaveStep::Rename, EXDEV, "rename to ", false},
        {SaveStep::FolderFlush, EIO, "flush folder ", true},
    };
    // Keeps growing across the cases, because setting an unchanged value would cause no save. The
    // first case saves 1, fails with 2 and ends with 2 on disk; the second loads that 2, saves 3
    // and fails with 4.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        E().log.ClearCaptured();
        FilePrefsStore s(Dir().string(), FailingWriter());
        s.SetInt("n", ++n);
        s.Flush();
        ASSERT_EQ(s.failedSaves(), 0);
        // Taken after a good save, so it is the exact text that a failure before the rename must
        // leave untouched.
        const std::string before = ReadWholeFile(File());

        failStep = static_cast<int>(c.step);
        failErrno = c.err;
        s.SetInt("n", ++n);
        s.Flush();
        s.SetInt("later", n);  // a second failure in a row is counted, not logged again
        s.Flush();
        EXPECT_EQ(s.failedSaves(), 2);
        EXPECT_EQ(FailureLines(), 1);
        EXPECT_TRUE(Logged(std::string(c.logged) + (c.renamed ? Dir().string() : File().string())));
        EXPECT_TRUE(Logged(std::strerror(c.err)));
        // A failed save must not leave its temporary file behind, whichever step failed.
        EXPECT_FALSE(fs::exists(Dir() / "prefs.json.tmp"));
        EXPECT_TRUE(FilePrefsStore::Parse(ReadWholeFile(File())).has_value());
        if (!c.renamed) {
            EXPECT_EQ(ReadWholeFile(File()), before);
        }
        EXPECT_TRUE(s.dirty()) << "a failed save stays to be saved";

        failStep = -1;
        s.EndFrame();  // nothing changed since: the failure alone makes this save
        s.Flush();
        // The count is a running total: a save that works leaves it at 2 and does not reset it.
        EXPECT_EQ(s.failedSaves(), 2);
        EXPECT_TRUE(Logged("Preferences saved again"));
        EXPECT_FALSE(s.dirty());
        FilePrefsStore reread(Dir().string());
        EXPECT_EQ(reread.GetInt("n", 0), n);
        EXPECT_EQ(reread.GetInt("later", 0), n);
    }
}

TEST_F(PrefsStoreFailureTest, ADataPathThroughAFileAtStartUpIsTriedAgainAtEverySave) {
    // A regular file now stands where the parent folder of the data path should be, so the folder
    // cannot be created and the store starts out unwritable.
    BlockWithAFile(Dir());
    const fs::path nested = Dir() / "sub";
    FilePrefsStore s(nested.string(), FailingWriter());
    EXPECT_FALSE(s.writable());
    EXPECT_EQ(s.failedSaves(), 1) << "start-up counts as a failed save";
    EXPECT_TRUE(Logged("Not a directory"));

    s.SetInt("gold", 5);
    s.Flush();
    EXPECT_EQ(s.failedSaves(), 2);
    // The start-up failure was already logged, so the failed save after it adds to the count but
    // not to the log.
    EXPECT_EQ(FailureLines(), 1);
    EXPECT_TRUE(fs::is_regular_file(Dir())) << "nothing written over the file in the way";

    // The path is mended, and meanwhile a file the store never read turned up there: it is kept.
    fs::remove(Dir());
    fs::create_directories(nested);
    std::ofstream(nested / FilePrefsStore::kFileName) << "{\"int\": {\"gold\": 40}}";
    s.SetInt("gold", 6);
    s.Flush();
    EXPECT_TRUE(s.writable());
    EXPECT_EQ(s.failedSaves(), 2);
    EXPECT_TRUE(Logged("Preferences saved again"));
    // The save found a file it had not loaded and moved it aside first: 6 from memory becomes the
    // saved value, and the text holding 40 survives under the other name.
    ASSERT_FALSE(s.setAsidePath().empty());
    EXPECT_EQ(FilePrefsStore(nested.string()).GetInt("gold", 0), 6);
    EXPECT_EQ(ReadWholeFile(s.setAsidePath()), "{\"int\": {\"gold\": 40}}");
}

TEST_F(PrefsStoreFailureTest, AFolderReplacedByAFileLaterFailsTheSavesUntilItIsBack) {
    FilePrefsStore s(Dir().string(), FailingWriter());
    s.SetInt("gold", 1);
    s.Flush();
    // The store was opened while the folder was good, so this failure first appears in a save and
    // not at start-up.
    BlockWithAFile(Dir());
    s.SetInt("gold", 2);
    s.Flush();
    EXPECT_EQ(s.failedSaves(), 1);
    EXPECT_TRUE(Logged("Not a directory"));

    fs::remove(Dir());
    fs::create_directory(Dir());
    // Gold is still 2 and nothing new is set; the change left over from the failed save is what
    // gets written.
    s.EndFrame();
    s.Flush();
    EXPECT_EQ(s.failedSaves(), 1);
    EXPECT_EQ(FilePrefsStore(Dir().string()).GetInt("gold", 0), 2);
}

// Runs `hook(save, step)` in a child process; true when SIGKILL ended the child.
bool KillsTheProcess(const FilePrefsStore::StepHook& hook, int save, SaveStep step) {
    // The hook is meant to kill the process that calls it, so it runs in a child and the test
    // process lives on to read the result.
    pid_t pid = ::fork();
    if (pid == 0) {
        // If the hook returns, the child leaves with status 0 through _exit, which skips the exit
        // handlers inherited from the test process; the caller then sees false.
        hook(save, step);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // WTERMSIG has a meaning only when WIFSIGNALED holds, so the order of the two tests matters.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST_F(PrefsStoreFailureTest, AKillPointStopsTheProcessAtItsStepOfItsSaveOnly) {
    const std::pair<const char*, SaveStep> good[] = {
        {"1:open", SaveStep::Open},      {"3:write", SaveStep::Write},        {"2:sync", SaveStep::Sync},
        {"12:rename", SaveStep::Rename}, {"4:folder", SaveStep::FolderFlush},
    };
    for (const auto& [point, step] : good) {
        SCOPED_TRACE(point);
        auto hook = engine::KillAtSaveStep(point);
        ASSERT_TRUE(hook);
        // atoi stops at the colon, so "12:rename" gives save 12.
        const int save = std::atoi(point);
        // These two calls run in the test process itself, so a hook that fired at the wrong save
        // or step would end the whole run.
        EXPECT_EQ(hook(save + 1, step), 0);
        // Picks a step other than the one named: Open for most points, FolderFlush when the point
        // is Open itself.
        EXPECT_EQ(hook(save, step == SaveStep::Open ? SaveStep::FolderFlush : SaveStep::Open), 0);
        EXPECT_TRUE(KillsTheProcess(hook, save, step));
    }
    // Covers a missing number or step, numbers below 1, a number too large for a 32-bit int, and
    // names that differ by case, a trailing space or an extra letter. The step name has to match
    // exactly.
    for (const char* bad : {"", "3", "3:", ":write", "0:write", "-1:open", "2:Write", "2:write ", "x:open",
                            "2:folders", "99999999999:open"}) {
        SCOPED_TRACE(bad);
        E().log.ClearCaptured();
        EXPECT_FALSE(engine::KillAtSaveStep(bad));
        EXPECT_TRUE(Logged("Save kill point"));
    }
}

}  // namespace
