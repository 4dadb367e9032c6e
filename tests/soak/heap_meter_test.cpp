/*
 * Runs JudgeHeap over a table of fixed heap series, so its length, median and slope checks are
 * exercised without measuring a real heap.
 */
#include <gtest/gtest.h>

#include <vector>

#include "soak/heap_meter.hpp"

namespace {

// `n` figures climbing `perMatch` bytes a match from 6 MB.
std::vector<size_t> Climbing(size_t n, size_t perMatch) {
    std::vector<size_t> out;
    for (size_t i = 0; i < n; ++i) out.push_back(6'000'000 + i * perMatch);
    return out;
}

TEST(HeapJudgement, ShortRunsAllowTheHighWaterMarksAndLongOnesCatchASlowLeak) {
    struct Case {
        const char* what;
        std::vector<size_t> figures;
        bool judged, grows;
    };
    std::vector<size_t> lateJump = Climbing(12, 0);
    // Raises all of the last three figures, so their median stands 81920 bytes above the flat
    // baseline, past the 65536 bound.
    for (size_t i = 9; i < 12; ++i) lateJump[i] += 80 * 1024;
    const Case cases[] = {
        {"flat", Climbing(6, 0), true, false},
        // A battle royale's first six matches: skins first worn fill the pools.
        {"high-water marks over six", {6190992, 6207360, 6212688, 6221008, 6222784, 6233376}, true, false},
        {"20 KB a match over six", Climbing(6, 20 * 1024), true, true},
        {"8 KB a match over twelve", Climbing(12, 8 * 1024), true, true},
        {"4 KB a match over twelve", Climbing(12, 4 * 1024), true, false},
        {"a jump of 80 KB at the end", lateJump, true, true},
        {"five figures", Climbing(5, 0), false, false},
    };
    for (const Case& c : cases) {
        // With 2 of warm-up, six figures leave four to fit and a slope limit of 65536 / 4 = 16384;
        // twelve leave ten and 6553.6, which 8192 passes and 4096 does not.
        const soak::HeapVerdict v = soak::JudgeHeap(c.figures, 2, 64 * 1024, 6 * 1024);
        EXPECT_EQ(v.judged, c.judged) << c.what << ": " << v.text;
        EXPECT_EQ(v.grows, c.grows) << c.what << ": " << v.text;
    }
}

}  // namespace
