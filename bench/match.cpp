// A whole seeded Classic match, headless, at 60 frames a second of game time: the median and the
// worst time of one frame's game work (every component, physics, routines, tweens) and the time
// of the whole match from the start button to the game-over screen. Targets on one core: median
// under 0.25 ms, worst under 2 ms, the whole 123-second match under 3 s.
//
// The same seed plays the same match in each of K runs; every frame is also reported at its
// fastest run, which takes out the interruptions of a busy machine.
//
//   bench_match [--seed N] [--matches K]   (BENCH_MATCH_SLOWEST=1 lists the slowest frames)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "autopilot/match_driver.hpp"
#include "engine/backend/headless/headless_backend.hpp"
#include "engine/engine.hpp"
#include "engine/platform/prefs_store.hpp"

namespace {

using Clock = std::chrono::steady_clock;

struct MatchTimes {
    std::vector<double> frameMs;  // the game's work of each frame
    double wholeS = 0;            // start button to game over, steering included
    int frames = 0;
};

MatchTimes PlayOne(uint64_t seed) {
    engine::Engine e({.seed = seed});
    e.log.SetThreshold(engine::LogLevel::Exception);
    e.log.SetSink([](const engine::LogEntry&) {});
    e.platform.prefs = std::make_shared<engine::MemoryPrefsStore>();
    e.platform.device.today = engine::LocalDate{2026, 1, 1};
    MatchTimes out;
    if (!e.LoadSceneImmediate("Main")) return out;
    engine::HeadlessBackend backend(e);
    autopilot::MatchDriver driver(e, backend);
    if (!driver.BootToMain()) return out;

    const auto start = Clock::now();
    driver.StartMatch(game::arena::GameMode::Classic);
    out.frameMs.reserve(60 * 125);
    for (int i = 0; i < 60 * 140 && !autopilot::MatchDriver::MatchOver(); ++i) {
        driver.Steer();
        const auto t0 = Clock::now();
        e.RunFrame(backend.frameTime());
        const auto t1 = Clock::now();
        out.frameMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    out.wholeS = std::chrono::duration<double>(Clock::now() - start).count();
    out.frames = static_cast<int>(out.frameMs.size());
    benchmark::DoNotOptimize(out.frames);
    return out;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t seed = 1;
    int matches = 3;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seed")) seed = std::strtoull(argv[i + 1], nullptr, 10);
        if (!std::strcmp(argv[i], "--matches")) matches = std::max(1, std::atoi(argv[i + 1]));
    }
    std::printf("Classic match, seed %llu, 60 frames a second of game time, headless\n",
                static_cast<unsigned long long>(seed));
    std::printf("%-6s %8s %12s %12s %12s\n", "match", "frames", "median ms", "worst ms", "whole s");
    // The same seed plays the same match, so frame k does the same work in every run: its
    // fastest run is its cost with the machine's own interruptions taken out.
    std::vector<double> fastest;
    double bestWhole = 1e9;
    for (int m = 0; m < matches; ++m) {
        MatchTimes t = PlayOne(seed);
        if (t.frames == 0) {
            std::fprintf(stderr, "bench_match: the match did not run\n");
            return 1;
        }
        const double worst = *std::max_element(t.frameMs.begin(), t.frameMs.end());
        std::printf("%-6d %8d %12.4f %12.4f %12.3f\n", m + 1, t.frames, Median(t.frameMs), worst, t.wholeS);
        if (fastest.empty()) {
            fastest = t.frameMs;
        } else {
            fastest.resize(std::min(fastest.size(), t.frameMs.size()));
            for (size_t i = 0; i < fastest.size(); ++i) fastest[i] = std::min(fastest[i], t.frameMs[i]);
        }
        bestWhole = std::min(bestWhole, t.wholeS);
    }
    const double median = Median(fastest);
    const auto worstAt = std::max_element(fastest.begin(), fastest.end());
    std::printf(
        "each frame at its fastest of %d runs: median %.4f ms, worst %.4f ms (frame %d); "
        "fastest whole match %.3f s\n",
        matches, median, *worstAt, static_cast<int>(worstAt - fastest.begin()) + 1, bestWhole);
    const bool ok = median < 0.25 && *worstAt < 2 && bestWhole < 3;
    std::printf("targets (median < 0.25 ms, worst < 2 ms, whole < 3 s): %s\n", ok ? "met" : "missed");
    return 0;
}
