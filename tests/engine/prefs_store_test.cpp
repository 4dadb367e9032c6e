#include "engine/platform/prefs_store.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "support/test_engine.hpp"

namespace fs = std::filesystem;
using engine::FilePrefsStore;
using engine::MemoryPrefsStore;
using engine::PrefsStore;

namespace {

std::string ReadFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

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
    PrefsStoreTest() {
        std::string tmpl = (fs::path(::testing::TempDir()) / "prefs_XXXXXX").string();
        dir = mkdtemp(tmpl.data());
    }
    ~PrefsStoreTest() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path File() const { return dir / FilePrefsStore::kFileName; }
    fs::path dir;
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
        EXPECT_EQ(ReadFile(s.setAsidePath()), text);  // the player's file is kept byte for byte
        EXPECT_TRUE(Logged("kept as " + s.setAsidePath()));
        EXPECT_TRUE(s.writable());

        // Saving afterwards makes a fresh file and leaves the kept one alone.
        s.SetInt("gold", 9);
        EXPECT_EQ(FilePrefsStore(dir.string()).GetInt("gold", 0), 9);
        EXPECT_EQ(ReadFile(s.setAsidePath()), text);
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
    EXPECT_EQ(ReadFile(a.setAsidePath()), "first bad");
    EXPECT_EQ(ReadFile(b.setAsidePath()), "second bad");
    EXPECT_EQ(SetAsideFiles(dir).size(), 2u);
}

TEST_F(PrefsStoreTest, UnreadableFileIsMovedAsideToo) {
    // A folder where the file should be cannot be read as a file.
    fs::create_directory(File());
    WriteFile(File() / "inside", "keep me");
    FilePrefsStore s(dir.string());
    ASSERT_FALSE(s.setAsidePath().empty());
    EXPECT_TRUE(Logged("cannot be read"));
    EXPECT_EQ(ReadFile(fs::path(s.setAsidePath()) / "inside"), "keep me");
    s.SetInt("x", 3);
    EXPECT_EQ(FilePrefsStore(dir.string()).GetInt("x", 0), 3);
}

TEST_F(PrefsStoreTest, BadEntriesAreSkippedAndTheRestKept) {
    WriteFile(File(), R"({"int": {"ok": 4, "text": "x", "huge": 99999999999, "frac": 1.5},
                         "float": {"f": 2, "s": "no"},
                         "string": {"name": "fish", "n": 3},
                         "other": [1]})");
    FilePrefsStore s(dir.string());
    EXPECT_TRUE(s.setAsidePath().empty());
    EXPECT_EQ(s.GetInt("ok", 0), 4);
    EXPECT_FLOAT_EQ(s.GetFloat("f", 0), 2.f);
    EXPECT_EQ(s.GetString("name", ""), "fish");
    for (const char* k : {"text", "huge", "frac", "s", "n"}) EXPECT_FALSE(s.HasKey(k)) << k;
    EXPECT_TRUE(Logged("Preference huge is not a 32-bit integer; ignored"));
}

TEST_F(PrefsStoreTest, ValuesJsonCannotHoldStillSaveTheRest) {
    FilePrefsStore s(dir.string());
    s.SetString("broken", std::string("\xff\xfe", 2));  // not UTF-8
    s.SetFloat("inf", std::numeric_limits<float>::infinity());
    s.SetInt("gold", 10);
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

[[noreturn]] void WriterChild(const std::string& dir, int reportFd) {
    FilePrefsStore s(dir);
    int i = s.GetInt("counter", 0);
    for (;;) {
        ++i;
        s.SetString("blob", Blob(i));
        s.SetInt("counter", i);
        s.SetString("blob", Blob(i));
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
            WriterChild(dir.string(), fds[1]);
        }
        ::close(fds[1]);
        // Let the child get through a random number of saves, then a random extra stretch of work,
        // so the kill lands anywhere in the write, flush, rename sequence.
        int wanted = std::uniform_int_distribution<int>(1, 12)(rng);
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

        std::string text = ReadFile(File());
        auto parsed = FilePrefsStore::Parse(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        FilePrefsStore s(dir.string());
        ASSERT_TRUE(s.setAsidePath().empty());
        int counter = s.GetInt("counter", 0);
        // Every save reported done is on disk; nothing goes back in time.
        EXPECT_GE(counter, reported);
        EXPECT_GE(counter, lastSeen);
        std::string blob = s.GetString("blob", "");
        EXPECT_TRUE(blob == Blob(counter) || blob == Blob(counter + 1)) << "counter " << counter;
        lastSeen = counter;
    }
    EXPECT_GT(lastSeen, 60);
    EXPECT_TRUE(SetAsideFiles(dir).empty());
}

}  // namespace
