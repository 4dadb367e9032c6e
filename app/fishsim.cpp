// The headless runner: boots the game from the scene "Main" and runs frames without a window.
// With --match MODE it plays one whole match on autopilot and prints the final ranking.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "autopilot/match_driver.hpp"
#include "engine/backend/headless/headless_backend.hpp"
#include "engine/engine.hpp"
#include "engine/platform/prefs_store.hpp"
#include "engine/platform/remote_settings.hpp"
#include "engine/platform/stop_request.hpp"
#include "game/progression/gold_mgr.hpp"
#include "game/progression/grade_mgr.hpp"
#include "runner_options.hpp"

namespace {

int RunMatch(engine::Engine& e, engine::HeadlessBackend& backend, game::arena::GameMode mode,
             bool freshPlayer) {
    autopilot::MatchDriver driver(e, backend, freshPlayer);
    if (!driver.BootToMain()) {
        std::fprintf(stderr, "fishsim: the home screen never came up\n");
        return 1;
    }
    if (!driver.StartMatch(mode)) {
        std::fprintf(stderr, "fishsim: --match %s: %s\n", game::arena::GameModeName(mode),
                     driver.error.c_str());
        return 1;
    }
    if (!driver.RunToGameOver()) {
        std::fprintf(stderr, "fishsim: the match did not end\n");
        return 1;
    }
    // The ranking goes with the arena when the home screen comes back.
    std::fputs(autopilot::MatchDriver::FormatRanking(autopilot::MatchDriver::Ranking()).c_str(), stdout);
    if (!driver.LeaveResult()) {
        std::fprintf(stderr, "fishsim: %s\n", driver.error.c_str());
        return 1;
    }
    // The experience is paid at the game over, the gold by the result screen's collect button.
    auto& grade = game::progression::GradeMgr::Instance();
    std::printf("level %d exp %d/%d gold %d\n", grade.GetLevel(), grade.GetExp(), grade.GetNeed(),
                game::progression::GoldMgr::Instance().GetGold());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    RunnerOptions opts;
    if (auto err = ParseRunnerOptions(argc, argv, opts)) {
        std::fprintf(stderr, "fishsim: %s\n%s", err->c_str(), RunnerUsage());
        return 2;
    }
    if (opts.help) {
        std::printf("usage: fishsim [options]\n%s", RunnerUsage());
        return 0;
    }
    std::optional<game::arena::GameMode> mode;
    if (auto err = MatchMode(opts, mode)) {
        std::fprintf(stderr, "fishsim: %s\n", err->c_str());
        return 2;
    }
    engine::InstallStopSignalHandlers();
    engine::Engine e({.seed = opts.seed});
    e.log.SetThreshold(opts.logLevel);
    e.platform.device.clock = engine::SystemToday;
    if (opts.dataDir.empty()) {
        // Without a data folder the runner plays on preferences in memory: a headless run never
        // reads or changes the desktop game's save.
        e.platform.prefs = std::make_shared<engine::MemoryPrefsStore>();
        if (mode) {
            // A match on autopilot starts from a fresh player on a fixed day, so the same seed
            // always plays the same match.
            e.platform.device.clock = nullptr;
            e.platform.device.today = engine::LocalDate{2026, 1, 1};
        }
    } else {
        engine::FilePrefsStore::Options store;
        // A test hook of the save crash test (scripts/save-crash-test).
        if (const char* kill = std::getenv("FISH_SAVE_KILL_AT"))
            store.beforeStep = engine::KillAtSaveStep(kill);
        e.platform.prefs = engine::OpenPrefsStore(opts.dataDir, std::move(store));
        e.platform.remote = engine::OpenRemoteSettings(opts.dataDir);
    }
    if (!e.LoadSceneImmediate("Main")) return 1;
    engine::HeadlessBackend backend(e);
    if (mode) return RunMatch(e, backend, *mode, opts.dataDir.empty());
    int frames = opts.frames < 0 ? 60 * 60 : opts.frames;
    backend.RunFrames(frames);
    return 0;
}
