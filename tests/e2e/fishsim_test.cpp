#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

TEST(FishsimRunner, RunsTenFramesAndExitsCleanly) {
    // A private data folder, so that a test run never touches the player's own saved state.
    auto dataDir = std::filesystem::path(::testing::TempDir()) / "fishsim_runs_data";
    std::string cmd =
        std::string(FISHSIM_PATH) + " --frames 10 --log-level error --data-dir " + dataDir.string();
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}

TEST(FishsimRunner, RejectsUnknownOptions) {
    std::string cmd = std::string(FISHSIM_PATH) + " --bogus 2>/dev/null";
    int rc = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 2);
}

namespace {

// A runner started in the background; its standard output is read when asked.
class RunnerProcess {
public:
    explicit RunnerProcess(const std::string& args)
        : pipe_(popen((std::string(FISHSIM_PATH) + " " + args + " 2>/dev/null").c_str(), "r")) {}
    ~RunnerProcess() {
        if (pipe_) pclose(pipe_);
    }
    // Everything it printed, and its exit status.
    std::string Output(int* status) {
        std::string out;
        if (!pipe_) return out;
        char buf[512];
        while (size_t n = fread(buf, 1, sizeof buf, pipe_)) out.append(buf, n);
        *status = pclose(pipe_);
        pipe_ = nullptr;
        return out;
    }

private:
    FILE* pipe_;
};

// A mode, and the level a fresh player is raised to so that the mode can be chosen.
struct ModeCase {
    const char* mode;
    int level;
};

class FishsimMatch : public ::testing::TestWithParam<ModeCase> {};

TEST_P(FishsimMatch, PlaysAWholeMatchAndPrintsTheSameRankingForTheSameSeed) {
    const ModeCase c = GetParam();
    const std::string args = std::string("--match ") + c.mode + " --seed 11 --log-level exception";
    // Both at once: the same seed must not depend on anything else running.
    RunnerProcess a(args), b(args);
    int s1 = -1, s2 = -1;
    const std::string first = a.Output(&s1);
    const std::string second = b.Output(&s2);
    EXPECT_EQ(s1, 0);
    EXPECT_EQ(s2, 0);
    EXPECT_EQ(first, second);
    // Twelve rows: rank, name, score, eaten, deaths; ranks 1 to 12, scores falling.
    std::istringstream lines(first);
    std::string line;
    int rows = 0;
    int lastScore = 1 << 30;
    int level = 0, exp = -1, need = 0, gold = -1;
    while (std::getline(lines, line)) {
        if (line.rfind("level ", 0) == 0) {
            // The last line: the level and experience after the match's reward.
            ASSERT_EQ(std::sscanf(line.c_str(), "level %d exp %d/%d gold %d", &level, &exp, &need, &gold), 4)
                << line;
            EXPECT_FALSE(std::getline(lines, line)) << "nothing after the level line";
            break;
        }
        std::istringstream cols(line);
        int rank = 0, score = -1, eat = -1, deaths = -1;
        std::string name;
        ASSERT_TRUE(cols >> rank >> name >> score >> eat >> deaths) << line;
        EXPECT_EQ(rank, ++rows);
        EXPECT_LE(score, lastScore);
        EXPECT_GE(eat, 0);
        EXPECT_GE(deaths, 0);
        lastScore = score;
    }
    EXPECT_EQ(rows, 12);
    // A fresh player (at the mode's unlock level) earns at least the 50 points of the lowest
    // ranks, at most 200, and stays on its level.
    EXPECT_EQ(level, c.level);
    EXPECT_GE(exp, 50);
    EXPECT_LE(exp, 200);
    EXPECT_EQ(need, 100 * c.level + 100);
    // The result screen's collect paid the rank reward (the match's experience is the same amount)
    // on top of the gold picked up during the match.
    EXPECT_GE(gold, exp);
}

INSTANTIATE_TEST_SUITE_P(Modes, FishsimMatch,
                         ::testing::Values(ModeCase{"Classic", 1}, ModeCase{"SoloMode", 5},
                                           ModeCase{"BattleRoyale", 10}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.mode); });

TEST(FishsimRunner, RejectsAnUnknownMode) {
    int s = -1;
    RunnerProcess("--match Arcade").Output(&s);
    EXPECT_TRUE(WIFEXITED(s));
    EXPECT_EQ(WEXITSTATUS(s), 2);
}

}  // namespace

TEST(FishsimRunner, RefusesAModeThePlayersOwnSaveHasNotUnlocked) {
    // A new player's own data folder: level 1, so SoloMode is locked and stays so.
    auto dataDir = std::filesystem::path(::testing::TempDir()) / "fishsim_locked_data";
    std::filesystem::remove_all(dataDir);
    const auto errors = dataDir.string() + ".err";
    const std::string cmd = std::string(FISHSIM_PATH) + " --match SoloMode --log-level exception --data-dir " +
                            dataDir.string() + " 2>" + errors;
    const int rc = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 1);
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("SoloMode is locked until level 5; this player is level 1"), std::string::npos)
        << text.str();
    std::filesystem::remove(errors);
    // Whatever was saved, the level was not raised.
    if (!std::filesystem::exists(dataDir)) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir)) {
        std::ifstream saved(entry.path());
        std::stringstream body;
        body << saved.rdbuf();
        EXPECT_EQ(body.str().find("\"GainRank\": 5"), std::string::npos) << entry.path();
    }
}
