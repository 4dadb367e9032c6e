// A whole seeded Classic match, headless, at 60 frames a second of game time: the median and the
// worst time of one frame's game work (every component, physics, routines, tweens) and the time
// of the whole match, from the frame that takes the press on the start button (the frame that
// builds the arena: the bots, the hazards and the eggs) to the frame that shows the game-over
// screen, both included. Targets on one core, with the preferences in a real data folder: median
// under 0.12 ms, worst under 0.5 ms, the whole 123-second match under 3 s. The run on preferences
// kept in memory is printed beside it for comparison.
//
// The same seed plays the same match in each of K runs; every frame is also reported at its
// fastest run, which takes out the interruptions of a busy machine. The data folder is a fresh
// one in the temporary folder: its saves are written behind, on the store's own thread, and must
// not show in the frame times. The slowest frames are listed with their numbers (frame 1 takes
// the start press) and what the game did in them.
//
//   bench_match [--seed N] [--matches K] [--worst W]
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "autopilot/home_pilot.hpp"
#include "autopilot/match_driver.hpp"
#include "engine/backend/headless/headless_backend.hpp"
#include "engine/engine.hpp"
#include "engine/platform/prefs_store.hpp"
#include "game/core/event_mgr.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using game::core::GameEvent;

// What a frame did, read from the game's state and a few of its events.
struct FrameNote {
    game::core::GameState stateBefore{}, stateAfter{};
    game::arena::MatchState matchBefore{}, matchAfter{};
    long componentsMade = 0;  // registered components, after less before
    int deaths = 0, relives = 0, kills = 0, evolves = 0, sorts = 0;
};

// Counts the events of the current frame. It listens last, after every game listener, so the
// game's own order is untouched.
struct EventTally {
    FrameNote* note = nullptr;
    void OnPlayerDie(const game::core::events::PlayerDie&) { ++note->deaths; }
    void OnEnemyDie(const game::core::events::EnemyDie&) { ++note->deaths; }
    void OnRelive(const game::core::events::Relive&) { ++note->relives; }
    void OnKill(const game::core::events::KillEnemy&) { ++note->kills; }
    void OnRole(const game::core::events::RoleChange&) { ++note->evolves; }
    void OnSort(const game::core::events::SortScore&) { ++note->sorts; }
    void Listen() {
        using game::core::EventMgr;
        EventMgr::AddListener<GameEvent::PlayerDie>(this, &EventTally::OnPlayerDie);
        EventMgr::AddListener<GameEvent::EnemyDie>(this, &EventTally::OnEnemyDie);
        EventMgr::AddListener<GameEvent::Relive>(this, &EventTally::OnRelive);
        EventMgr::AddListener<GameEvent::KillEnemy>(this, &EventTally::OnKill);
        EventMgr::AddListener<GameEvent::RoleChange>(this, &EventTally::OnRole);
        EventMgr::AddListener<GameEvent::SortScore>(this, &EventTally::OnSort);
    }
};

const char* StateName(game::core::GameState s) {
    using game::core::GameState;
    switch (s) {
        case GameState::None:
            return "none";
        case GameState::Loading:
            return "loading";
        case GameState::Main:
            return "home";
        case GameState::Battle:
            return "battle";
        case GameState::GameOver:
            return "game over";
    }
    return "?";
}

const char* MatchStateName(game::arena::MatchState s) {
    using game::arena::MatchState;
    switch (s) {
        case MatchState::None:
            return "none";
        case MatchState::Main:
            return "home";
        case MatchState::Wait:
            return "countdown";
        case MatchState::Game:
            return "play";
        case MatchState::Pause:
            return "pause";
        case MatchState::WaitRevive:
            return "wait revive";
        case MatchState::GameOver:
            return "over";
    }
    return "?";
}

std::string Describe(const FrameNote& n) {
    std::string out;
    auto add = [&out](const std::string& s) { out += (out.empty() ? "" : ", ") + s; };
    if (n.stateBefore != n.stateAfter) {
        if (n.stateAfter == game::core::GameState::Battle) {
            add("start press: arena built");
        } else if (n.stateAfter == game::core::GameState::GameOver) {
            add("game-over screen built");
        } else {
            add(std::string("screen ") + StateName(n.stateBefore) + " -> " + StateName(n.stateAfter));
        }
    }
    if (n.matchBefore != n.matchAfter)
        add(std::string("match ") + MatchStateName(n.matchBefore) + " -> " + MatchStateName(n.matchAfter));
    if (n.componentsMade) add(std::to_string(n.componentsMade) + " components made");
    if (n.deaths) add(std::to_string(n.deaths) + " deaths");
    if (n.kills) add(std::to_string(n.kills) + " kills");
    if (n.relives) add(std::to_string(n.relives) + " respawns");
    if (n.evolves) add(std::to_string(n.evolves) + " role changes");
    if (n.sorts) add(std::to_string(n.sorts) + " score sorts");
    return out.empty() ? "play" : out;
}

struct MatchTimes {
    std::vector<double> frameMs;  // the game's work of each frame
    std::vector<FrameNote> notes;
    double wholeS = 0;  // start press to game over, steering included
    int frames = 0;
};

// On the home screen, as MatchDriver::StartMatch does it: the mode button, the mode's card, then a
// press on the start button, queued for the next frame. False when the screen did not answer.
bool PressStart(engine::HeadlessBackend& backend, game::arena::GameMode mode) {
    using autopilot::HomePilot;
    if (!backend.RunUntil([] { return HomePilot::Ready(); }, 600)) return false;
    if (!HomePilot::Tap("btnGameModel")) return false;
    backend.RunFrames(1);
    if (!HomePilot::Tap(HomePilot::CardOf(mode))) return false;
    backend.RunFrames(1);
    if (game::arena::MatchMgr::Instance().GetGameMode() != mode) return false;
    return HomePilot::Tap("btnStart");
}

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
    autopilot::MatchDriver driver(e, backend);
    if (!driver.BootToMain()) return out;
    if (!PressStart(backend, game::arena::GameMode::Classic)) return out;
    EventTally tally;
    tally.Listen();

    auto& states = game::core::GameStateMgr::Instance();
    auto& match = game::arena::MatchMgr::Instance();
    out.frameMs.reserve(60 * 125);
    out.notes.reserve(60 * 125);
    const auto start = Clock::now();
    for (int i = 0; i < 60 * 140 && !autopilot::MatchDriver::MatchOver(); ++i) {
        driver.Steer();
        FrameNote& note = out.notes.emplace_back();
        tally.note = &note;
        note.stateBefore = states.curState;
        note.matchBefore = match.State();
        const auto made = static_cast<long>(e.AllComponents().size());
        const auto t0 = Clock::now();
        e.RunFrame(backend.frameTime());
        const auto t1 = Clock::now();
        note.componentsMade = std::max(0L, static_cast<long>(e.AllComponents().size()) - made);
        note.stateAfter = states.curState;
        note.matchAfter = match.State();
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
    double startMs = 0;  // the frame of the start press
};

// K matches on one kind of store; each frame at its fastest run.
bool RunKind(const char* kind, uint64_t seed, int matches, int listWorst, const std::string& dataDir,
             Summary& out) {
    std::printf("%s\n%-6s %8s %12s %12s %12s\n", kind, "match", "frames", "median ms", "worst ms", "whole s");
    // The same seed plays the same match, so frame k does the same work in every run: its
    // fastest run is its cost with the machine's own interruptions taken out.
    std::vector<double> fastest;
    std::vector<FrameNote> notes;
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
            notes = std::move(t.notes);
        } else {
            fastest.resize(std::min(fastest.size(), t.frameMs.size()));
            for (size_t i = 0; i < fastest.size(); ++i) fastest[i] = std::min(fastest[i], t.frameMs[i]);
        }
        bestWhole = std::min(bestWhole, t.wholeS);
    }
    std::vector<size_t> order(fastest.size());
    std::iota(order.begin(), order.end(), size_t{0});
    const size_t shown = std::min(order.size(), static_cast<size_t>(listWorst));
    std::partial_sort(order.begin(), order.begin() + static_cast<long>(shown), order.end(),
                      [&](size_t a, size_t b) { return fastest[a] > fastest[b]; });
    std::printf("slowest frames at their fastest run:\n");
    for (size_t k = 0; k < shown; ++k) {
        const size_t i = order[k];
        std::printf("  frame %5zu %9.4f ms  %s\n", i + 1, fastest[i], Describe(notes[i]).c_str());
    }
    out = {Median(fastest), fastest[order[0]], bestWhole, static_cast<int>(order[0]) + 1, fastest[0]};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t seed = 1;
    int matches = 3;
    int listWorst = 8;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seed")) seed = std::strtoull(argv[i + 1], nullptr, 10);
        if (!std::strcmp(argv[i], "--matches")) matches = std::max(1, std::atoi(argv[i + 1]));
        if (!std::strcmp(argv[i], "--worst")) listWorst = std::max(1, std::atoi(argv[i + 1]));
    }
    std::printf(
        "Classic match, seed %llu, 60 frames a second of game time, headless, start press to game over\n",
        static_cast<unsigned long long>(seed));
    std::string tmpl = (std::filesystem::temp_directory_path() / "bench_match_XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) {
        std::fprintf(stderr, "bench_match: no temporary folder for the data-folder run\n");
        return 1;
    }
    const std::string dataDir = tmpl + "/fishgame";
    Summary memory, folder;
    const bool ran = RunKind("preferences in memory", seed, matches, listWorst, "", memory) &&
                     RunKind(("preferences in the data folder " + dataDir).c_str(), seed, matches, listWorst,
                             dataDir, folder);
    std::filesystem::remove_all(tmpl);
    if (!ran) return 1;
    for (auto [kind, sum] : {std::pair{"memory", memory}, std::pair{"data folder", folder}}) {
        std::printf(
            "%-11s each frame at its fastest of %d runs: median %.4f ms, worst %.4f ms (frame %d), "
            "start press %.4f ms; fastest whole match %.3f s\n",
            kind, matches, sum.median, sum.worst, sum.worstFrame, sum.startMs, sum.whole);
    }
    const bool ok = folder.median < 0.12 && folder.worst < 0.5 && folder.whole < 3;
    std::printf("targets (data folder: median < 0.12 ms, worst < 0.5 ms, whole < 3 s): %s\n",
                ok ? "met" : "missed");
    return 0;
}
