// A whole seeded Classic match in the desktop front end, drawn by SDL's software renderer into an
// offscreen window at a fixed 1/60 s a frame, at each window size asked for (by default 450 x 800
// and 810 x 1080, a maximised window's game on a 1920 x 1080 screen): the median and the 99th
// percentile of the time of one frame, split into the game's work, building the draw list and the
// renderer (the list into SDL, then the present). The match starts from the home screen with taps
// on the mode button, the Classic card and the start button; the screenshot autopilot steers the
// own fish.
// Targets on one core (taskset -c N): at every size the 99th percentile of the whole frame under
// 16.7 ms; at a larger game, no more than the first size's figure times the growth of the area
// and 7% besides (2.6 times for 810 x 1080 against 450 x 800, whose area is 2.43 times): only the
// filling of pixels may grow with the window.
//
// The same seed plays the same match in each of K runs, so frame k draws the same picture in
// every run: each part of each frame is also reported at its fastest run, which takes out the
// interruptions of a busy machine (the targets are read there). The sizes take turns, run by run,
// so a busy spell of the machine falls on both alike.
//
//   bench_frame [--seed N] [--matches K] [--window WxH]... [--supersample K] [--smooth 0|1] [--frames N]
// (--window: a window size, repeat for several, the first is the one the others are compared with;
// --smooth 0: sharp edges at screen size; --frames: only the match's first N frames, for a profiler)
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
// How much more than the growth of the game's area a larger game's frame may take.
constexpr double kGrowthAllowance = 2.6 / 2.43;
constexpr int kMaxFrames = 60 * 200;  // the start-up, the home screen and a 123-second match

struct WindowSize {
    int width = 0, height = 0;
};

struct Options {
    uint64_t seed = 1;
    int matches = 1;
    std::vector<WindowSize> windows;  // empty: 450 x 800 and 810 x 1080
    int supersample = engine::SdlOptions{}.supersample;
    bool smooth = engine::SdlOptions{}.smoothEdges;
    long matchFrames = -1;  // all of them
};

// The parts of a frame, in the order they run, then the whole.
constexpr std::array<const char*, 5> kParts = {"game", "draw list", "renderer draw", "present",
                                               "whole frame"};
using FrameParts = std::array<double, kParts.size()>;

struct Run {
    std::vector<FrameParts> frames;  // from the frame that took the start tap to the game over
    std::string renderer;
    engine::PixelRect game;  // where the game was drawn in the window
    bool over = false;       // played to the game over
};

// One window size over all its runs.
struct SizeResult {
    WindowSize window;
    engine::PixelRect game;
    std::vector<FrameParts> fastest;  // each frame's parts at their fastest run
    std::string renderer;
    double p99 = 0;
};

// The value below which `share` of the samples lie (nearest rank).
double Percentile(std::vector<double> v, double share) {
    if (v.empty()) return 0;
    size_t k = static_cast<size_t>(share * static_cast<double>(v.size() - 1) + 0.5);
    std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
    return v[k];
}

bool PlayOne(const Options& o, WindowSize window, Run& out) {
    engine::Engine e({.seed = o.seed});
    e.log.SetThreshold(engine::LogLevel::Exception);
    e.log.SetSink([](const engine::LogEntry&) {});
    e.platform.prefs = std::make_shared<engine::MemoryPrefsStore>();
    e.platform.device.today = engine::LocalDate{2026, 1, 1};

    autopilot::MatchStarter starter(game::arena::GameMode::Classic);
    bool starting = true, inMatch = false, failed = false;
    out.frames.reserve(60 * 130);

    engine::SdlOptions opts;
    opts.width = window.width;
    opts.height = window.height;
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
        out.frames.push_back(
            {s.gameMs, s.buildMs, s.drawMs, s.presentMs, s.gameMs + s.buildMs + s.drawMs + s.presentMs});
    };

    engine::SdlBackend backend(e, opts);
    if (!backend.ok()) {
        std::fprintf(stderr, "bench_frame: the offscreen window could not open (%s)\n",
                     backend.error().c_str());
        return false;
    }
    if (!e.LoadSceneImmediate("Main")) {
        std::fprintf(stderr, "bench_frame: the scene Main could not be loaded\n");
        return false;
    }
    autopilot::ScreenshotAutopilot::Add(e);
    backend.Run(kMaxFrames);
    out.renderer = backend.rendererName();
    out.game = backend.gameArea();
    out.over = game::core::GameStateMgr::Instance().curState == game::core::GameState::GameOver;
    return !failed && !out.frames.empty();
}

void PrintTable(const std::vector<FrameParts>& frames) {
    std::printf("  %-14s %8s %12s %12s %12s %12s\n", "part", "frames", "median ms", "p99 ms", "worst ms",
                "total s");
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

// Keeps each part of each frame at its fastest so far.
void KeepFastest(std::vector<FrameParts>& fastest, const std::vector<FrameParts>& frames) {
    if (fastest.empty()) {
        fastest = frames;
        return;
    }
    fastest.resize(std::min(fastest.size(), frames.size()));
    for (size_t i = 0; i < fastest.size(); ++i)
        for (size_t p = 0; p < kParts.size(); ++p) fastest[i][p] = std::min(fastest[i][p], frames[i][p]);
}

double WholeFrameP99(const std::vector<FrameParts>& frames) {
    std::vector<double> whole;
    whole.reserve(frames.size());
    for (const FrameParts& f : frames) whole.push_back(f.back());
    return Percentile(whole, 0.99);
}

bool ParseWindow(const char* text, WindowSize& out) {
    char tail = 0;
    return std::sscanf(text, "%dx%d%c", &out.width, &out.height, &tail) == 2 && out.width >= 100 &&
           out.height >= 100 && out.width <= 4096 && out.height <= 4096;
}

std::string SizeText(int w, int h) {
    return std::to_string(w) + "x" + std::to_string(h);
}

std::string GameText(const SizeResult& r) {
    const std::string game = SizeText(r.game.width, r.game.height) + " game";
    if (r.game.width == r.window.width && r.game.height == r.window.height) return game;
    return game + " in a " + SizeText(r.window.width, r.window.height) + " window";
}

// The targets, each size against the first; true when all are met.
bool PrintTargets(const std::vector<SizeResult>& results) {
    bool all = true;
    const SizeResult& first = results.front();
    const double firstArea = static_cast<double>(first.game.width) * first.game.height;
    for (const SizeResult& r : results) {
        const bool fast = r.p99 < kTargetP99Ms && r.renderer == "software";
        std::printf(
            "%s: 99th percentile of the whole frame %.3f ms, target < %.1f ms (software renderer): %s\n",
            GameText(r).c_str(), r.p99, kTargetP99Ms, fast ? "met" : "missed");
        all = all && fast;
        if (&r == &first || first.p99 <= 0) continue;
        const double area = static_cast<double>(r.game.width) * r.game.height / firstArea;
        const double ratio = r.p99 / first.p99;
        const double allowed = std::max(1.0, area) * kGrowthAllowance;
        std::printf("  %.2f times the %s figure, the area %.2f times; target <= %.2f times: %s\n", ratio,
                    SizeText(first.game.width, first.game.height).c_str(), area, allowed,
                    ratio <= allowed ? "met" : "missed");
        all = all && ratio <= allowed;
    }
    return all;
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
        if (!std::strcmp(argv[i], "--window")) {
            WindowSize w;
            if (!ParseWindow(argv[i + 1], w)) {
                std::fprintf(stderr, "bench_frame: --window needs a size such as 450x800, not %s\n",
                             argv[i + 1]);
                return 2;
            }
            o.windows.push_back(w);
        }
    }
    if (o.windows.empty()) o.windows = {{450, 800}, {810, 1080}};
    // Before SDL starts: a window without a display, and no sound device.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);

    const std::string edges = o.supersample > 1 ? "supersampled " + std::to_string(o.supersample) + "x"
                              : o.smooth        ? std::string("soft outlines")
                                                : std::string("sharp edges");
    std::vector<SizeResult> results(o.windows.size());
    for (int m = 0; m < o.matches; ++m) {
        for (size_t s = 0; s < o.windows.size(); ++s) {
            Run run;
            if (!PlayOne(o, o.windows[s], run)) return 1;
            SizeResult& r = results[s];
            r.window = o.windows[s];
            r.game = run.game;
            r.renderer = run.renderer;
            std::printf("run %d: Classic match, seed %llu, %s offscreen, renderer %s, %s, %s\n", m + 1,
                        static_cast<unsigned long long>(o.seed), GameText(r).c_str(), run.renderer.c_str(),
                        edges.c_str(), run.over ? "played to the game over" : "stopped before the game over");
            PrintTable(run.frames);
            KeepFastest(r.fastest, run.frames);
        }
    }
    for (SizeResult& r : results) {
        r.p99 = WholeFrameP99(r.fastest);
        if (o.matches > 1) {
            std::printf("%s, each frame at its fastest of %d runs:\n", GameText(r).c_str(), o.matches);
            PrintTable(r.fastest);
        }
    }
    std::printf("targets: %s\n", PrintTargets(results) ? "all met" : "missed");
    return 0;
}
