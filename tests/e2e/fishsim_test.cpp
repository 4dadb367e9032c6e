#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <cstdio>
#include <sstream>
#include <string>

TEST(FishsimRunner, RunsTenFramesAndExitsCleanly) {
    // A private data folder, so that a test run never touches the player's own saved state.
    auto dataDir = std::filesystem::path(::testing::TempDir()) / "fishsim_runs_data";
    std::string cmd = std::string(FISHSIM_PATH) + " --frames 10 --log-level error --data-dir " + dataDir.string();
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}

TEST(FishsimRunner, RejectsUnknownOptions) {
    std::string cmd = std::string(FISHSIM_PATH) + " --bogus 2>/dev/null";
    int rc = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 2);
}

namespace {

// The runner's standard output.
std::string RunAndRead(const std::string& args, int* status) {
    std::string cmd = std::string(FISHSIM_PATH) + " " + args + " 2>/dev/null";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    *status = pclose(p);
    return out;
}

}  // namespace

TEST(FishsimRunner, PlaysAWholeMatchPerModeAndPrintsTheSameRankingForTheSameSeed) {
    for (const char* mode : {"Classic", "SoloMode", "BattleRoyale"}) {
        SCOPED_TRACE(mode);
        const std::string args = std::string("--match ") + mode + " --seed 11 --log-level exception";
        int s1 = -1, s2 = -1;
        const std::string first = RunAndRead(args, &s1);
        const std::string second = RunAndRead(args, &s2);
        EXPECT_EQ(s1, 0);
        EXPECT_EQ(s2, 0);
        EXPECT_EQ(first, second);
        // Twelve rows: rank, name, score, eaten, deaths; ranks 1 to 12, scores falling.
        std::istringstream lines(first);
        std::string line;
        int rows = 0;
        int lastScore = 1 << 30;
        while (std::getline(lines, line)) {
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
    }
    int s = -1;
    RunAndRead("--match Arcade", &s);
    EXPECT_EQ(WEXITSTATUS(s), 2);
}
