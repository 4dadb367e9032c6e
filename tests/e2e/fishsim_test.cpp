#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

class FishsimMatch : public ::testing::TestWithParam<const char*> {};

TEST_P(FishsimMatch, PlaysAWholeMatchAndPrintsTheSameRankingForTheSameSeed) {
    const std::string args = std::string("--match ") + GetParam() + " --seed 11 --log-level exception";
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
    int level = 0, exp = -1, need = 0;
    while (std::getline(lines, line)) {
        if (line.rfind("level ", 0) == 0) {
            // The last line: the level and experience after the match's reward.
            ASSERT_EQ(std::sscanf(line.c_str(), "level %d exp %d/%d", &level, &exp, &need), 3) << line;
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
    // A fresh player at level 1 earns at least the 50 points of the lowest ranks, at most 200.
    EXPECT_EQ(level, 1);
    EXPECT_GE(exp, 50);
    EXPECT_LE(exp, 200);
    EXPECT_EQ(need, 200);
}

INSTANTIATE_TEST_SUITE_P(Modes, FishsimMatch, ::testing::Values("Classic", "SoloMode", "BattleRoyale"));

TEST(FishsimRunner, RejectsAnUnknownMode) {
    int s = -1;
    RunnerProcess("--match Arcade").Output(&s);
    EXPECT_TRUE(WIFEXITED(s));
    EXPECT_EQ(WEXITSTATUS(s), 2);
}

}  // namespace
