// A whole seeded Classic match in the desktop front end, drawn by SDL's software renderer into an
// offscreen 450 x 800 window at a fixed 1/60 s a frame: the median and the 99th percentile of the
// time of one frame, split into the game's work, building the draw list and the renderer (the
// list into SDL, then the present). The match starts from the home screen with taps on the mode
// button, the Classic card and the start button; the screenshot autopilot steers the own fish.
// Target on one core (taskset -c N): the 99th percentile of the whole frame under 16.7 ms.
//
// The same seed plays the same match in each of K runs, so frame k draws the same picture in
// every run: each part of each frame is also reported at its fastest run, which takes out the
// interruptions of a busy machine (the target is read there).
//
//   bench_frame [--seed N] [--matches K] [--supersample K] [--smooth 0|1] [--frames N]
// (--smooth 0: sharp edges at screen size; --frames: only the match's first N frames, for a profiler)
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "autopilot/home_pilot.hpp"
#include "autopilot/screenshot_autopilot.hpp"
#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/engine.hpp"
#include "engine/platform/prefs_store.hpp"
#include "game/core/game_state_mgr.hpp"

namespace {

constexpr double kTargetP99Ms = 16.7;  // one frame at 60 frames a second
constexpr int kMaxFrames = 60 * 200;   // the start-up, the home screen and a 123-second match

struct Options {
    uint64_t seed = 1;
    int matches = 1;
    int supersample = engine::SdlOptions{}.supersample;
    bool smooth = engine::SdlOptions{}.smoothEdges;
    long matchFrames = -1;  // all of them
};

// The parts of a frame, in the order they run, then the whole.
constexpr std::array<const char*, 5> kParts = {"game", "draw list", "renderer draw", "present", "whole frame"};
using FrameParts = std::array<double, kParts.size()>;

struct Run {
    std::vector<FrameParts> frames;  // from the frame that took the start tap to the game over
    std::string renderer;
    bool over = false;  // played to the game over
};

// The value below which `share` of the samples lie (nearest rank).
double Percentile(std::vector<double> v, double share) {
    if (v.empty()) return 0;
    size_t k = static_cast<size_t>(share * static_cast<double>(v.size() - 1) + 0.5);
    std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
    return v[k];
}

bool PlayOne(const Options& o, Run& out) {
    engine::Engine e({.seed = o.seed});
    e.log.SetThreshold(engine::LogLevel::Exception);
    e.log.SetSink([](const engine::LogEntry&) {});
    e.platform.prefs = std::make_shared<engine::MemoryPrefsStore>();
    e.platform.device.today = engine::LocalDate{2026, 1, 1};

    autopilot::MatchStarter starter(game::arena::GameMode::Classic);
    bool starting = true, inMatch = false, failed = false;
    out.frames.reserve(60 * 130);

    engine::SdlOptions opts;
    opts.width = 450;
    opts.height = 800;
    opts.title = "bench_frame";
    opts.audio = false;
    opts.fixedFrameTime = 1.f / 60.f;
    opts.supersample = o.supersample;
    opts.smoothEdges = o.smooth;
    opts.renderDriver = "software";
    opts.afterFrame = [&] {
        if (starting) {
            const auto r = starter.Step();
            if (r == autopilot::MatchStarter::Result::Running) return;
            starting = false;
            inMatch = r == autopilot::MatchStarter::Result::Started;
            if (!inMatch) {
                std::fprintf(stderr, "bench_frame: the match did not start (%s)\n", starter.message.c_str());
                failed = true;
                e.quitRequested = true;
            }
            return;
        }
        if (game::core::GameStateMgr::Instance().curState == game::core::GameState::GameOver ||
            static_cast<long>(out.frames.size()) + 1 == o.matchFrames)
            e.quitRequested = true;
    };
    opts.frameStats = [&](const engine::SdlFrameStats& s) {
        if (!inMatch) return;
        out.frames.push_back({s.gameMs, s.buildMs, s.drawMs, s.presentMs, s.gameMs + s.buildMs + s.drawMs + s.presentMs});
    };

    engine::SdlBackend backend(e, opts);
    if (!backend.ok()) {
        std::fprintf(stderr, "bench_frame: the offscreen window could not open (%s)\n", backend.error().c_str());
        return false;
    }
    if (!e.LoadSceneImmediate("Main")) {
        std::fprintf(stderr, "bench_frame: the scene Main could not be loaded\n");
        return false;
    }
    autopilot::ScreenshotAutopilot::Add(e);
    backend.Run(kMaxFrames);
    out.renderer = backend.rendererName();
    out.over = game::core::GameStateMgr::Instance().curState == game::core::GameState::GameOver;
    return !failed && !out.frames.empty();
}

void PrintTable(const std::vector<FrameParts>& frames) {
    std::printf("  %-14s %8s %12s %12s %12s %12s\n", "part", "frames", "median ms", "p99 ms", "worst ms", "total s");
    for (size_t p = 0; p < kParts.size(); ++p) {
        std::vector<double> v;
        v.reserve(frames.size());
        double total = 0;
        for (const FrameParts& f : frames) {
            v.push_back(f[p]);
            total += f[p];
        }
        std::printf("  %-14s %8zu %12.3f %12.3f %12.3f %12.3f\n", kParts[p], v.size(), Percentile(v, 0.5),
                    Percentile(v, 0.99), *std::max_element(v.begin(), v.end()), total / 1000);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seed")) o.seed = std::strtoull(argv[i + 1], nullptr, 10);
        if (!std::strcmp(argv[i], "--matches")) o.matches = std::max(1, std::atoi(argv[i + 1]));
        if (!std::strcmp(argv[i], "--supersample")) o.supersample = std::max(1, std::atoi(argv[i + 1]));
        if (!std::strcmp(argv[i], "--smooth")) o.smooth = std::atoi(argv[i + 1]) != 0;
        if (!std::strcmp(argv[i], "--frames")) o.matchFrames = std::max(1L, std::atol(argv[i + 1]));
    }
    // Before SDL starts: a window without a display, and no sound device.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);

    const std::string edges = o.supersample > 1 ? "supersampled " + std::to_string(o.supersample) + "x"
                              : o.smooth        ? std::string("soft outlines")
                                                : std::string("sharp edges");
    std::vector<FrameParts> fastest;
    std::string renderer;
    for (int m = 0; m < o.matches; ++m) {
        Run run;
        if (!PlayOne(o, run)) return 1;
        renderer = run.renderer;
        std::printf("run %d: Classic match, seed %llu, 450x800 offscreen window, renderer %s, %s, %s\n", m + 1,
                    static_cast<unsigned long long>(o.seed), run.renderer.c_str(), edges.c_str(),
                    run.over ? "played to the game over" : "stopped before the game over");
        PrintTable(run.frames);
        if (fastest.empty()) {
            fastest = run.frames;
        } else {
            fastest.resize(std::min(fastest.size(), run.frames.size()));
            for (size_t i = 0; i < fastest.size(); ++i)
                for (size_t p = 0; p < kParts.size(); ++p) fastest[i][p] = std::min(fastest[i][p], run.frames[i][p]);
        }
    }
    std::vector<double> whole;
    for (const FrameParts& f : fastest) whole.push_back(f.back());
    const double p99 = Percentile(whole, 0.99);
    if (o.matches > 1) {
        std::printf("each frame at its fastest of %d runs:\n", o.matches);
        PrintTable(fastest);
    }
    std::printf("target (99th percentile of the whole frame < %.1f ms, software renderer): %s (%.3f ms)\n",
                kTargetP99Ms, p99 < kTargetP99Ms && renderer == "software" ? "met" : "missed", p99);
    return 0;
}
