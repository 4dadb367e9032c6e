#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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
