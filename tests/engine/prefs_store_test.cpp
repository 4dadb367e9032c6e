#include "engine/platform/prefs_store.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "engine/platform/stop_request.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_engine.hpp"

namespace fs = std::filesystem;
using engine::FilePrefsStore;
using engine::MemoryPrefsStore;
using engine::PrefsStore;

namespace {

void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << text;
}

std::vector<fs::path> SetAsideFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir)) {
        if (e.path().filename().string().rfind("prefs.json.bad-", 0) == 0) out.push_back(e.path());
    }
    return out;
}

class PrefsStoreTest : public EngineTest {
protected:
    fs::path File() const { return dir / FilePrefsStore::kFileName; }
    ScratchDir scratch{"prefs"};
    const fs::path dir = scratch.path();
};

// Both back ends keep the same rules for kinds, defaults and deletion.
void CheckStoreRules(PrefsStore& s) {
    EXPECT_EQ(s.GetInt("missing", 7), 7);
    EXPECT_FALSE(s.HasKey("missing"));
    s.SetInt("level", 12);
    s.SetFloat("volume", 0.25f);
    s.SetString("name", "小鱼 \"quoted\"\n");
    EXPECT_EQ(s.GetInt("level", 0), 12);
    EXPECT_FLOAT_EQ(s.GetFloat("volume", 1), 0.25f);
    EXPECT_EQ(s.GetString("name", ""), "小鱼 \"quoted\"\n");
    // A key read as another kind than it holds gives the default.
    EXPECT_EQ(s.GetInt("name", -1), -1);
    EXPECT_EQ(s.GetString("level", "d"), "d");
    // A key takes the kind of its latest value.
    s.SetString("level", "twelve");
    EXPECT_EQ(s.GetInt("level", -2), -2);
    EXPECT_EQ(s.GetString("level", ""), "twelve");
    s.DeleteKey("level");
    EXPECT_FALSE(s.HasKey("level"));
    EXPECT_TRUE(s.HasKey("volume"));
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("volume"));
    EXPECT_FALSE(s.HasKey("name"));
}

TEST_F(PrefsStoreTest, MemoryAndFileStoresFollowTheSameRules) {
    MemoryPrefsStore mem;
    CheckStoreRules(mem);
    FilePrefsStore file(dir.string());
    CheckStoreRules(file);
}

TEST_F(PrefsStoreTest, FileStoreKeepsEveryWriteAcrossReopening) {
    {
        FilePrefsStore s(dir.string());
        s.SetInt("gold", 2147483647);
        s.SetInt("neg", -5);
        s.SetFloat("f", 0.1f);
        s.SetString("lang", "中文");
        s.SetInt("gone", 1);
        s.DeleteKey("gone");
    }
    {
        FilePrefsStore s(dir.string());
        EXPECT_EQ(s.GetInt("gold", 0), 2147483647);
        EXPECT_EQ(s.GetInt("neg", 0), -5);
        EXPECT_EQ(s.GetFloat("f", 0), 0.1f);  // exact: floats survive the round trip
        EXPECT_EQ(s.GetString("lang", ""), "中文");
        EXPECT_FALSE(s.HasKey("gone"));
        s.DeleteAll();
    }
    FilePrefsStore s(dir.string());
    EXPECT_TRUE(s.values().empty());
    EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
    EXPECT_FALSE(Logged("Preference file"));
}

TEST_F(PrefsStoreTest, CreatesMissingDataFolders) {
    fs::path nested = dir / "a" / "b" / "fishgame";
    FilePrefsStore s(nested.string());
    s.SetInt("x", 1);
    s.Flush();
    EXPECT_TRUE(s.writable());
    EXPECT_EQ(FilePrefsStore(nested.string()).GetInt("x", 0), 1);
}

TEST_F(PrefsStoreTest, UnparseableFileIsKeptAsideAndTheGameStartsFromDefaults) {
    const std::vector<std::string> bad = {
        "{\"int\": {\"gold\": 5",  // cut short
        "",                        // empty
        "[1, 2, 3]",               // not an object
        "{\"int\": 5}",            // a section of the wrong shape
        std::string("\x00\xff\xfe garbage", 12),
    };
    for (const auto& text : bad) {
        SCOPED_TRACE(testing::PrintToString(text));
        for (auto& f : SetAsideFiles(dir)) fs::remove(f);
        WriteFile(File(), text);
        E().log.ClearCaptured();

        FilePrefsStore s(dir.string());
        EXPECT_TRUE(s.values().empty());
        ASSERT_FALSE(s.setAsidePath().empty());
        EXPECT_EQ(ReadWholeFile(s.setAsidePath()), text);  // the player's file is kept byte for byte
        EXPECT_TRUE(Logged("kept as " + s.setAsidePath()));
        EXPECT_TRUE(s.writable());

        // Saving afterwards makes a fresh file and leaves the kept one alone.
        s.SetInt("gold", 9);
        s.Flush();
        EXPECT_EQ(FilePrefsStore(dir.string()).GetInt("gold", 0), 9);
        EXPECT_EQ(ReadWholeFile(s.setAsidePath()), text);
        fs::remove(File());
    }
}

TEST_F(PrefsStoreTest, SetAsideNeverOverwritesAnEarlierOne) {
    // Two bad files within the same second get distinct names.
    WriteFile(File(), "first bad");
    FilePrefsStore a(dir.string());
    WriteFile(File(), "second bad");
    FilePrefsStore b(dir.string());
    ASSERT_FALSE(a.setAsidePath().empty());
    ASSERT_FALSE(b.setAsidePath().empty());
    EXPECT_NE(a.setAsidePath(), b.setAsidePath());
    EXPECT_EQ(ReadWholeFile(a.setAsidePath()), "first bad");
    EXPECT_EQ(ReadWholeFile(b.setAsidePath()), "second bad");
    EXPECT_EQ(SetAsideFiles(dir).size(), 2u);
}

TEST_F(PrefsStoreTest, UnreadableFileIsMovedAsideToo) {
    // A folder where the file should be cannot be read as a file.
    fs::create_directory(File());
    WriteFile(File() / "inside", "keep me");
    FilePrefsStore s(dir.string());
    ASSERT_FALSE(s.setAsidePath().empty());
    EXPECT_TRUE(Logged("cannot be read"));
    EXPECT_EQ(ReadWholeFile(fs::path(s.setAsidePath()) / "inside"), "keep me");
    s.SetInt("x", 3);
    s.Flush();
    EXPECT_EQ(FilePrefsStore(dir.string()).GetInt("x", 0), 3);
}

TEST_F(PrefsStoreTest, BadEntriesAreSkippedAndTheRestKept) {
    const std::string text = R"({"int": {"ok": 4, "text": "x", "huge": 99999999999, "frac": 1.5},
                         "float": {"f": 2, "s": "no", "big": 1e300},
                         "string": {"name": "fish", "n": 3},
                         "other": [1]})";
    WriteFile(File(), text);
    FilePrefsStore s(dir.string());
    EXPECT_EQ(s.GetInt("ok", 0), 4);
    EXPECT_FLOAT_EQ(s.GetFloat("f", 0), 2.f);
    EXPECT_EQ(s.GetString("name", ""), "fish");
    for (const char* k : {"text", "huge", "frac", "s", "big", "n"}) EXPECT_FALSE(s.HasKey(k)) << k;
    EXPECT_TRUE(Logged("huge is not a 32-bit integer"));
    EXPECT_TRUE(Logged("unknown section other"));
    // The entries that did not read are not lost with the next save: the whole file is kept.
    ASSERT_FALSE(s.setAsidePath().empty());
    EXPECT_EQ(ReadWholeFile(s.setAsidePath()), text);
}

TEST_F(PrefsStoreTest, ValuesJsonCannotHoldStillSaveTheRest) {
    FilePrefsStore s(dir.string());
    s.SetString("broken", std::string("\xff\xfe", 2));  // not UTF-8
    s.SetFloat("inf", std::numeric_limits<float>::infinity());
    s.SetInt("gold", 10);
    s.Flush();
    FilePrefsStore back(dir.string());
    EXPECT_TRUE(back.setAsidePath().empty());
    EXPECT_EQ(back.GetInt("gold", 0), 10);
    EXPECT_TRUE(back.HasKey("broken"));
    EXPECT_FALSE(back.HasKey("inf"));
}

TEST_F(PrefsStoreTest, DefaultFolderFollowsXdgThenHome) {
    struct Env {
        const char* name;
        std::string saved;
        bool had;
        explicit Env(const char* n) : name(n), had(std::getenv(n) != nullptr) {
            if (had) saved = std::getenv(n);
        }
        ~Env() { had ? setenv(name, saved.c_str(), 1) : unsetenv(name); }
    } xdg("XDG_DATA_HOME"), home("HOME");

    setenv("XDG_DATA_HOME", "/data/x", 1);
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(engine::DefaultDataDir("fishgame"), "/data/x/fishgame");
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(engine::DefaultDataDir("fishgame"), "/home/p/.local/share/fishgame");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(engine::DefaultDataDir("fishgame"), "/home/p/.local/share/fishgame");
    unsetenv("HOME");
    EXPECT_EQ(engine::DefaultDataDir("fishgame"), "");
    EXPECT_NE(dynamic_cast<MemoryPrefsStore*>(engine::OpenPrefsStore("").get()), nullptr);
    EXPECT_TRUE(Logged("No data folder"));
    EXPECT_NE(dynamic_cast<FilePrefsStore*>(engine::OpenPrefsStore(dir.string()).get()), nullptr);
}

// The contents written for step i: a counter and a long text derived from it, so a torn or mixed
// file cannot pass for a whole one.
std::string Blob(int i) {
    std::string s;
    for (int k = 0; k < 200; ++k) s += std::to_string(i * 31 + k) + ",";
    return s;
}

// Bursts of frames, each frame one whole step (the counter and its blob, the blob set twice);
// after each burst a barrier, then the step reached is reported.
[[noreturn]] void WriterChild(const std::string& dir, int reportFd, bool paced) {
    FilePrefsStore::Options options;
    if (!paced) options.minInterval = 0;  // hand every frame to the writer
    FilePrefsStore s(dir, options);
    int i = s.GetInt("counter", 0);
    for (;;) {
        for (int frame = 0; frame < 6; ++frame) {
            ++i;
            s.SetString("blob", Blob(i - 1));
            s.SetInt("counter", i);
            s.SetString("blob", Blob(i));
            s.EndFrame();
        }
        s.Flush();
        if (::write(reportFd, &i, sizeof i) != sizeof i) ::_exit(3);
    }
}

TEST_F(PrefsStoreTest, KilledWriterLeavesOldOrNewFileNeverATornOne) {
    std::mt19937 rng(12345);
    int lastSeen = 0;
    for (int run = 0; run < 60; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            WriterChild(dir.string(), fds[1], run % 2 == 1);
        }
        ::close(fds[1]);
        // Let the child get through a random number of bursts, then a random extra stretch of
        // work, so the kill lands anywhere in a burst or in the write, flush, rename sequence.
        int wanted = std::uniform_int_distribution<int>(1, 8)(rng);
        int reported = lastSeen;
        for (int k = 0; k < wanted; ++k) {
            int v = 0;
            if (::read(fds[0], &v, sizeof v) != sizeof v) break;
            reported = v;
        }
        volatile unsigned spin = 0;
        for (unsigned n = std::uniform_int_distribution<unsigned>(0, 400000)(rng); n > 0; --n)
            spin = spin + n;
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";

        std::string text = ReadWholeFile(File());
        std::vector<std::string> problems;
        auto parsed = FilePrefsStore::Parse(text, &problems);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_TRUE(problems.empty());
        FilePrefsStore s(dir.string());
        ASSERT_TRUE(s.setAsidePath().empty());
        int counter = s.GetInt("counter", 0);
        // Every burst reported done is on disk; nothing goes back in time.
        EXPECT_GE(counter, reported);
        EXPECT_GE(counter, lastSeen);
        // A file holds whole frames only: never a counter with the blob of another step.
        EXPECT_EQ(s.GetString("blob", ""), Blob(counter)) << "counter " << counter;
        lastSeen = counter;
    }
    EXPECT_GT(lastSeen, 60);
    EXPECT_TRUE(SetAsideFiles(dir).empty());
}

// A store whose pacing clock the test moves.
struct PacedStore {
    explicit PacedStore(const fs::path& dir, double minInterval = 0.25)
        : store(dir.string(), {.minInterval = minInterval, .clock = [this] { return now; }}) {}
    double now = 100;
    FilePrefsStore store;
};

TEST_F(PrefsStoreTest, AnUnchangedValueWritesNothingAndANewKeyAlwaysDoes) {
    PacedStore p(dir);
    FilePrefsStore& s = p.store;
    s.SetInt("gold", 5);
    s.SetString("name", "fish");
    s.Flush();
    ASSERT_EQ(s.writerStats().writes, 1);

    p.now += 10;
    s.SetInt("gold", 5);
    s.SetString("name", "fish");
    s.DeleteKey("absent");
    EXPECT_FALSE(s.dirty());
    s.EndFrame();
    s.Flush();
    EXPECT_EQ(s.writerStats().writes, 1);
    MemoryPrefsStore empty;
    empty.DeleteAll();
    EXPECT_FALSE(empty.dirty());

    // The same number as another kind is a change; so is a default written to an absent key.
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* key;
    };
    const Case cases[] = {
        {"kind", [&] { s.SetString("gold", "5"); }, "gold"},
        {"default to an absent key", [&] { s.SetInt("fresh", 0); }, "fresh"},
        {"empty text to an absent key", [&] { s.SetString("title", ""); }, "title"},
    };
    int writes = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_TRUE(s.dirty());
        s.Flush();
        EXPECT_EQ(s.writerStats().writes, ++writes);
        EXPECT_TRUE(FilePrefsStore(dir.string()).HasKey(c.key));
    }
    EXPECT_EQ(FilePrefsStore(dir.string()).GetString("gold", ""), "5");
}

TEST_F(PrefsStoreTest, ChangesAreWrittenBehindOffTheMainThreadAtMostOncePerInterval) {
    PacedStore p(dir);
    FilePrefsStore& s = p.store;
    // Many changes in one frame: nothing is written inside the frame, one file after it.
    for (int i = 0; i < 500; ++i) s.SetInt("k" + std::to_string(i % 50), i);
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_EQ(s.writerStats().writes, 0);
    s.EndFrame();
    EXPECT_FALSE(s.dirty());
    s.Flush();
    auto stats = s.writerStats();
    EXPECT_EQ(stats.writes, 1);
    EXPECT_NE(stats.lastThread, std::this_thread::get_id());
    EXPECT_NE(stats.lastThread, std::thread::id());
    EXPECT_EQ(ReadWholeFile(File()), FilePrefsStore::Serialize(s.values()));

    // Frames within the interval hold their changes back; the first frame past it hands them over.
    // (Steps of binary fractions, so the sums are exact.)
    p.now += 0.125;
    s.SetInt("k0", -1);
    s.EndFrame();
    EXPECT_TRUE(s.dirty());
    p.now += 0.0625;
    s.SetInt("k1", -1);
    s.EndFrame();
    EXPECT_TRUE(s.dirty());
    p.now += 0.0625;
    s.EndFrame();
    EXPECT_FALSE(s.dirty());
    // A save asked for (a scene load, the end of a match) skips the pacing.
    p.now += 0.015625;
    s.SetInt("k2", -1);
    s.SaveSoon();
    s.EndFrame();
    EXPECT_FALSE(s.dirty());
    s.Flush();
    // The writer may fold the last two into one.
    EXPECT_GE(s.writerStats().writes, 2);
    EXPECT_LE(s.writerStats().writes, 3);
    FilePrefsStore back(dir.string());
    for (const char* k : {"k0", "k1", "k2"}) EXPECT_EQ(back.GetInt(k, 0), -1) << k;
}

// An asset folder with one empty scene, so an engine can load scenes without the game.
struct EmptySceneAssets {
    explicit EmptySceneAssets(const fs::path& root) : root(root) {
        fs::create_directories(root / "scenes");
        WriteFile(root / "scenes" / "Empty.json", R"({"objects": []})");
    }
    fs::path root;
};

TEST_F(PrefsStoreTest, TheEngineSavesBetweenFramesAtOnceAtASceneLoadAndWaitsAtExit) {
    EmptySceneAssets assets(dir / "assets");
    auto paced = std::make_shared<PacedStore>(dir, 1000);
    FilePrefsStore& s = paced->store;
    {
        engine::Engine e({.assetRoot = assets.root.string()});
        e.log.SetSink([](const engine::LogEntry&) {});
        e.platform.prefs = std::shared_ptr<PrefsStore>(paced, &s);
        const float dt = 1.f / 60.f;
        s.SetInt("a", 1);
        e.RunFrame(dt);
        EXPECT_FALSE(s.dirty());  // the first change goes at the end of its frame
        s.SetInt("a", 2);
        e.RunFrames(3, dt);
        EXPECT_TRUE(s.dirty());  // then the pacing holds changes back
        e.LoadScene("Empty");
        e.RunFrame(dt);
        EXPECT_EQ(e.sceneName(), "Empty");
        EXPECT_FALSE(s.dirty());  // a scene load saves at once
        s.SetInt("a", 3);
        e.RunFrame(dt);
        EXPECT_TRUE(s.dirty());
    }
    // Leaving waits for the last save.
    EXPECT_FALSE(s.dirty());
    auto onDisk = FilePrefsStore::Parse(ReadWholeFile(File()));
    ASSERT_TRUE(onDisk.has_value());
    EXPECT_EQ(onDisk->at("a"), PrefsStore::Value(3));
    EXPECT_LE(s.writerStats().writes, 3);
}

TEST_F(PrefsStoreTest, AStopSignalEndsTheRunLoopWithEverythingSaved) {
    EmptySceneAssets assets(dir / "assets");
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(fds[0]);
        engine::InstallStopSignalHandlers();
        auto store = std::make_shared<FilePrefsStore>(
            dir.string(), FilePrefsStore::Options{.minInterval = 1e9, .clock = [] { return 0.0; }});
        engine::Engine e({.assetRoot = assets.root.string()});
        e.log.SetSink([](const engine::LogEntry&) {});
        e.platform.prefs = store;
        int i = 0;
        while (!e.quitRequested) {
            store->SetInt("counter", ++i);
            e.RunFrame(1.f / 60.f);
            // From the second frame on, every change waits for the pacing.
            if (i == 2 && ::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(3);
        }
        if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(3);
        // Leave without running any destructor: the stop request alone must have saved.
        ::_exit(store->dirty() ? 4 : 0);
    }
    ::close(fds[1]);
    int first = 0, last = 0;
    ASSERT_EQ(::read(fds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
    ::kill(pid, SIGTERM);
    ASSERT_EQ(::read(fds[0], &last, sizeof last), static_cast<ssize_t>(sizeof last));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_GE(last, first);
    EXPECT_EQ(FilePrefsStore(dir.string()).GetInt("counter", 0), last);
}

TEST_F(PrefsStoreTest, AnIllTypedEntryKeepsTheFileAsideAndTheRestIsSavedAfresh) {
    struct Case {
        const char* gold;
        bool fits;
    };
    const Case cases[] = {
        {R"("500")", false}, {"12.5", false},  {"2147483648", false}, {"-2147483649", false}, {"true", false},
        {"null", false},     {"[500]", false}, {"2147483647", true},  {"-2147483648", true},  {"0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        for (auto& f : SetAsideFiles(dir)) fs::remove(f);
        const std::string text = std::string(R"({"int": {"Gold": )") + c.gold +
                                 R"(, "CurEXP": 40}, "string": {"PlayerName": "Nemo"}})";
        WriteFile(File(), text);
        E().log.ClearCaptured();
        {
            FilePrefsStore s(dir.string());
            EXPECT_EQ(s.GetInt("CurEXP", 0), 40);
            EXPECT_EQ(s.GetString("PlayerName", ""), "Nemo");
            EXPECT_EQ(s.HasKey("Gold"), c.fits);
            EXPECT_EQ(s.setAsidePath().empty(), c.fits);
            EXPECT_EQ(Logged("Gold is not a 32-bit integer"), !c.fits);
            if (c.fits) continue;
            EXPECT_EQ(ReadWholeFile(s.setAsidePath()), text);
            EXPECT_TRUE(Logged("kept as " + s.setAsidePath()));
        }
        // The entries that read are on disk again, in a file that reads cleanly.
        FilePrefsStore back(dir.string());
        EXPECT_TRUE(back.setAsidePath().empty());
        EXPECT_EQ(back.GetInt("CurEXP", 0), 40);
        EXPECT_EQ(back.GetString("PlayerName", ""), "Nemo");
        EXPECT_EQ(SetAsideFiles(dir).size(), 1u);
    }
}

}  // namespace
