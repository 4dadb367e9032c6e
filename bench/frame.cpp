// A whole seeded Classic match in the desktop front end, drawn by SDL's software renderer into an
// offscreen 450 x 800 window at a fixed 1/60 s a frame: the median and the 99th percentile of the
// time of one frame, split into the game's work, building the draw list and the renderer (the
// list into SDL, then the present). The match starts from the home screen with taps on the mode
// button, the Classic card and the start button; the screenshot autopilot steers the own fish.
// Target on one core (taskset -c N): the 99th percentile of the whole frame under 16.7 ms.
//
//   bench_frame [--seed N] [--supersample K] [--smooth 0|1] [--frames N]
// (--smooth 0: sharp edges at screen size; --frames: only the match's first N frames, for a profiler)
#include <stdlib.h>

#include <algorithm>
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

struct Part {
    const char* name;
    std::vector<double> ms = {};
};

// The value below which `share` of the samples lie (nearest rank).
double Percentile(std::vector<double> v, double share) {
    if (v.empty()) return 0;
    size_t k = static_cast<size_t>(share * static_cast<double>(v.size() - 1) + 0.5);
    std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
    return v[k];
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t seed = 1;
    int supersample = engine::SdlOptions{}.supersample;
    bool smooth = engine::SdlOptions{}.smoothEdges;
    long matchFrames = -1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seed")) seed = std::strtoull(argv[i + 1], nullptr, 10);
        if (!std::strcmp(argv[i], "--supersample")) supersample = std::max(1, std::atoi(argv[i + 1]));
        if (!std::strcmp(argv[i], "--smooth")) smooth = std::atoi(argv[i + 1]) != 0;
        if (!std::strcmp(argv[i], "--frames")) matchFrames = std::max(1L, std::atol(argv[i + 1]));
    }
    // Before SDL starts: a window without a display, and no sound device.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);

    engine::Engine e({.seed = seed});
    e.log.SetThreshold(engine::LogLevel::Exception);
    e.log.SetSink([](const engine::LogEntry&) {});
    e.platform.prefs = std::make_shared<engine::MemoryPrefsStore>();
    e.platform.device.today = engine::LocalDate{2026, 1, 1};

    // Frames are kept from the one that took the start tap to the game over.
    autopilot::MatchStarter starter(game::arena::GameMode::Classic);
    bool starting = true, inMatch = false, failed = false;
    Part game{"game"}, build{"draw list"}, draw{"renderer draw"}, present{"present"}, whole{"whole frame"};
    for (Part* p : {&game, &build, &draw, &present, &whole}) p->ms.reserve(60 * 130);

    engine::SdlOptions opts;
    opts.width = 450;
    opts.height = 800;
    opts.title = "bench_frame";
    opts.audio = false;
    opts.fixedFrameTime = 1.f / 60.f;
    opts.supersample = supersample;
    opts.smoothEdges = smooth;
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
            static_cast<long>(whole.ms.size()) + 1 == matchFrames)
            e.quitRequested = true;
    };
    opts.frameStats = [&](const engine::SdlFrameStats& s) {
        if (!inMatch) return;
        game.ms.push_back(s.gameMs);
        build.ms.push_back(s.buildMs);
        draw.ms.push_back(s.drawMs);
        present.ms.push_back(s.presentMs);
        whole.ms.push_back(s.gameMs + s.buildMs + s.drawMs + s.presentMs);
    };

    engine::SdlBackend backend(e, opts);
    if (!backend.ok()) {
        std::fprintf(stderr, "bench_frame: the offscreen window could not open (%s)\n", backend.error().c_str());
        return 1;
    }
    if (!e.LoadSceneImmediate("Main")) {
        std::fprintf(stderr, "bench_frame: the scene Main could not be loaded\n");
        return 1;
    }
    autopilot::ScreenshotAutopilot::Add(e);
    backend.Run(kMaxFrames);
    if (failed || whole.ms.empty()) return 1;
    const bool over = game::core::GameStateMgr::Instance().curState == game::core::GameState::GameOver;

    std::printf("Classic match, seed %llu, %dx%d offscreen window, renderer %s, %s, %s\n",
                static_cast<unsigned long long>(seed), opts.width, opts.height, backend.rendererName().c_str(),
                supersample > 1 ? ("supersampled " + std::to_string(supersample) + "x").c_str()
                : smooth        ? "soft outlines"
                                : "sharp edges",
                over ? "played to the game over" : "stopped before the game over");
    std::printf("%-14s %8s %12s %12s %12s %12s\n", "part", "frames", "median ms", "p99 ms", "worst ms", "total s");
    for (Part* p : {&game, &build, &draw, &present, &whole}) {
        double total = 0;
        for (double v : p->ms) total += v;
        std::printf("%-14s %8zu %12.3f %12.3f %12.3f %12.3f\n", p->name, p->ms.size(), Percentile(p->ms, 0.5),
                    Percentile(p->ms, 0.99), *std::max_element(p->ms.begin(), p->ms.end()), total / 1000);
    }
    const double p99 = Percentile(whole.ms, 0.99);
    std::printf("target (99th percentile of the whole frame < %.1f ms, software renderer): %s\n", kTargetP99Ms,
                p99 < kTargetP99Ms && backend.rendererName() == "software" ? "met" : "missed");
    return 0;
}
