// A whole seeded Classic match, headless, at 60 frames a second of game time: the median and the
// worst time of one frame's game work (every component, physics, routines, tweens) and the time
// of the whole match from the start button to the game-over screen. Targets on one core: median
// under 0.25 ms, worst under 2 ms, the whole 123-second match under 3 s.
//
// The same seed plays the same match in each of K runs; every frame is also reported at its
// fastest run, which takes out the interruptions of a busy machine. The match is played twice
// over: on preferences kept in memory, and on a real data folder (a fresh one in the temporary
// folder), whose saves must not show in the frame times.
//
//   bench_match [--seed N] [--matches K]
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <memory>
#include <vector>

#include "../app/match_driver.hpp"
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

// `dataDir` empty: preferences in memory; else a file store in that (fresh) folder.
MatchTimes PlayOne(uint64_t seed, const std::string& dataDir) {
    engine::Engine e({.seed = seed});
    e.log.SetThreshold(engine::LogLevel::Exception);
    e.log.SetSink([](const engine::LogEntry&) {});
    if (dataDir.empty()) {
        e.platform.prefs = std::make_shared<engine::MemoryPrefsStore>();
    } else {
        std::filesystem::remove_all(dataDir);
        e.platform.prefs = std::make_shared<engine::FilePrefsStore>(dataDir);
    }
    e.platform.device.today = engine::LocalDate{2026, 1, 1};
    MatchTimes out;
    if (!e.LoadSceneImmediate("Main")) return out;
    engine::HeadlessBackend backend(e);
    fishsim::MatchDriver driver(e, backend);
    if (!driver.BootToMain()) return out;

    const auto start = Clock::now();
    driver.StartMatch(game::arena::GameMode::Classic);
    out.frameMs.reserve(60 * 125);
    for (int i = 0; i < 60 * 140 && !fishsim::MatchDriver::MatchOver(); ++i) {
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

struct Summary {
    double median = 0, worst = 0, whole = 0;
    int worstFrame = 0;
};

// K matches on one kind of store; each frame at its fastest run.
bool RunKind(const char* kind, uint64_t seed, int matches, const std::string& dataDir, Summary& out) {
    std::printf("%s\n%-6s %8s %12s %12s %12s\n", kind, "match", "frames", "median ms", "worst ms", "whole s");
    // The same seed plays the same match, so frame k does the same work in every run: its
    // fastest run is its cost with the machine's own interruptions taken out.
    std::vector<double> fastest;
    double bestWhole = 1e9;
    for (int m = 0; m < matches; ++m) {
        MatchTimes t = PlayOne(seed, dataDir);
        if (t.frames == 0) {
            std::fprintf(stderr, "bench_match: the match did not run (%s)\n", kind);
            return false;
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
    const auto worstAt = std::max_element(fastest.begin(), fastest.end());
    out = {Median(fastest), *worstAt, bestWhole, static_cast<int>(worstAt - fastest.begin()) + 1};
    return true;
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
    std::string tmpl = (std::filesystem::temp_directory_path() / "bench_match_XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) {
        std::fprintf(stderr, "bench_match: no temporary folder for the data-folder run\n");
        return 1;
    }
    const std::string dataDir = tmpl + "/fishgame";
    Summary memory, folder;
    const bool ran = RunKind("preferences in memory", seed, matches, "", memory) &&
                     RunKind(("preferences in the data folder " + dataDir).c_str(), seed, matches, dataDir, folder);
    std::filesystem::remove_all(tmpl);
    if (!ran) return 1;
    for (auto [kind, sum] : {std::pair{"memory", memory}, std::pair{"data folder", folder}}) {
        std::printf(
            "%-11s each frame at its fastest of %d runs: median %.4f ms, worst %.4f ms (frame %d); "
            "fastest whole match %.3f s\n",
            kind, matches, sum.median, sum.worst, sum.worstFrame, sum.whole);
    }
    const bool ok = memory.median < 0.25 && memory.worst < 2 && memory.whole < 3 && folder.median < 0.25 &&
                    folder.worst < 2 && folder.whole < 3;
    std::printf("targets (median < 0.25 ms, worst < 2 ms, whole < 3 s, on both stores): %s\n",
                ok ? "met" : "missed");
    return 0;
}
