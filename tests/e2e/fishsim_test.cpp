#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "engine/engine.hpp"
#include "engine/platform/prefs_store.hpp"
#include "game/progression/gold_mgr.hpp"
#include "support/log_lines.hpp"
#include "support/scratch_dir.hpp"

// What fails a run: exception lines, and error lines but the designed ones and those provoked.
TEST(FishsimRunner, TheLogCheckKeepsExceptionsAndUnexpectedErrorsOnly) {
    const std::string stderrText =
        "[warning] slow frame\n"
        "[error] OnAdRequest------Type: Reward Param: 1\n"
        "[error] ===>>>101\n"
        "[error] a line naming OnAdRequest------ later\n"
        "fishsim: [error] is not a log line here\n"
        "[exception] no object\n"
        "[error] 表\"RefShop\"：第3行第Price列数据填写错误: x\n"
        "[error] template Fish: a number expected\n"
        "[bogus] left out";
    EXPECT_EQ(
        testlog::Unexpected(testlog::ParseLogText(stderrText), {"数据填写错误"}),
        (std::vector<std::string>{"[error] a line naming OnAdRequest------ later", "[exception] no object",
                                  "[error] template Fish: a number expected"}));
}

TEST(FishsimRunner, RunsTenFramesAndExitsCleanly) {
    // A private data folder, so that a test run never touches the player's own saved state.
    const ScratchDir scratch("fishsim_runs");
    std::string cmd = std::string(FISHSIM_PATH) + " --frames 10 --log-level error --data-dir " +
                      (scratch / "data").string() + " 2>" + (scratch / "errors.txt").string();
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(testlog::Unexpected(testlog::ParseLogText(ReadWholeFile(scratch / "errors.txt"))),
              std::vector<std::string>{})
        << "exception or error lines in the log";
}

TEST(FishsimRunner, RejectsUnknownOptions) {
    std::string cmd = std::string(FISHSIM_PATH) + " --bogus 2>/dev/null";
    int rc = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 2);
}

namespace {

// A runner started in the background; its standard output is read when asked, its standard
// error goes to `errors`.
class RunnerProcess {
public:
    explicit RunnerProcess(const std::string& args, const std::string& errors = "/dev/null")
        : pipe_(popen((std::string(FISHSIM_PATH) + " " + args + " 2>" + errors).c_str(), "r")) {}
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
    const std::string args = std::string("--match ") + c.mode + " --seed 11 --log-level error";
    // Both at once: the same seed must not depend on anything else running.
    const ScratchDir scratch("fishsim_match");
    RunnerProcess a(args, (scratch / "a.err").string()), b(args, (scratch / "b.err").string());
    int s1 = -1, s2 = -1;
    const std::string first = a.Output(&s1);
    const std::string second = b.Output(&s2);
    EXPECT_EQ(s1, 0);
    EXPECT_EQ(s2, 0);
    EXPECT_EQ(first, second);
    EXPECT_EQ(testlog::Unexpected(testlog::ParseLogText(ReadWholeFile(scratch / "a.err"))),
              std::vector<std::string>{})
        << "exception or error lines in the log";
    // Twelve rows: rank, name, score, eaten, deaths; ranks 1 to 12, scores falling.
    std::istringstream lines(first);
    std::string line;
    int rows = 0, ownRank = 0;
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
        if (name == "_player") ownRank = rank;
        EXPECT_LE(score, lastScore);
        EXPECT_GE(eat, 0);
        EXPECT_GE(deaths, 0);
        lastScore = score;
    }
    EXPECT_EQ(rows, 12);
    ASSERT_GT(ownRank, 0) << "no row of the own fish:\n" << first;
    // A fresh player (at the mode's unlock level) earns its rank's reward as experience and stays
    // on its level; the result screen's collect paid the same reward in gold on top of the gold
    // picked up during the match.
    const int reward = game::progression::GoldMgr::RankReward(ownRank);
    EXPECT_EQ(level, c.level);
    EXPECT_EQ(exp, reward) << "rank " << ownRank;
    EXPECT_EQ(need, 100 * c.level + 100);
    EXPECT_GE(gold, reward);
}

INSTANTIATE_TEST_SUITE_P(Modes, FishsimMatch,
                         ::testing::Values(ModeCase{"Classic", 1}, ModeCase{"SoloMode", 5},
                                           ModeCase{"BattleRoyale", 10}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) {
                             return std::string(info.param.mode);
                         });

TEST(FishsimRunner, RejectsAnUnknownMode) {
    int s = -1;
    RunnerProcess("--match Arcade").Output(&s);
    EXPECT_TRUE(WIFEXITED(s));
    EXPECT_EQ(WEXITSTATUS(s), 2);
}

}  // namespace

TEST(FishsimRunner, RefusesAModeThePlayersOwnSaveHasNotUnlocked) {
    // A new player's own data folder: level 1, so SoloMode is locked and stays so.
    const ScratchDir scratch("fishsim_locked");
    const auto dataDir = scratch / "data";
    const auto errors = scratch / "errors.txt";
    const std::string cmd = std::string(FISHSIM_PATH) +
                            " --match SoloMode --log-level exception --data-dir " + dataDir.string() + " 2>" +
                            errors.string();
    const int rc = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 1);
    const std::string text = ReadWholeFile(errors);
    EXPECT_NE(text.find("SoloMode is locked until level 5; this player is level 1"), std::string::npos)
        << text;
    // Whatever was saved, read as the game reads it, the level was not raised.
    engine::Engine e;  // the store logs through the current engine
    e.log.SetCapture(true);
    EXPECT_LT(engine::OpenPrefsStore(dataDir.string())->GetInt("GainRank", 1), 5);
    EXPECT_EQ(testlog::Unexpected(e.log.Captured()), std::vector<std::string>{}) << "the save reads cleanly";
}
