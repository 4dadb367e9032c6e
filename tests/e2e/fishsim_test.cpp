#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(FishsimRunner, RunsTenFramesAndExitsCleanly) {
    std::string cmd = std::string(FISHSIM_PATH) + " --frames 10 --log-level error";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}

TEST(FishsimRunner, RejectsUnknownOptions) {
    std::string cmd = std::string(FISHSIM_PATH) + " --bogus 2>/dev/null";
    int rc = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 2);
}
