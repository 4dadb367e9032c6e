// The headless runner: boots the game from the scene "Main" and runs frames without a window.
// With --match MODE it plays one whole match on autopilot and prints the final ranking.
#include <cstdio>
#include <memory>

#include "engine/backend/headless/headless_backend.hpp"
#include "engine/engine.hpp"
#include "engine/platform/prefs_store.hpp"
#include "engine/platform/remote_settings.hpp"
#include "engine/platform/stop_request.hpp"
#include "game/progression/grade_mgr.hpp"
#include "match_driver.hpp"
#include "runner_options.hpp"

namespace {

int RunMatch(engine::Engine& e, engine::HeadlessBackend& backend, game::arena::GameMode mode, bool freshPlayer) {
    fishsim::MatchDriver driver(e, backend, freshPlayer);
    if (!driver.BootToMain()) {
        std::fprintf(stderr, "fishsim: the home screen never came up\n");
        return 1;
    }
    if (!driver.StartMatch(mode)) {
        std::fprintf(stderr, "fishsim: --match %s: %s\n", game::arena::GameModeName(mode), driver.error.c_str());
        return 1;
    }
    if (!driver.RunToGameOver()) {
        std::fprintf(stderr, "fishsim: the match did not end\n");
        return 1;
    }
    std::fputs(fishsim::MatchDriver::FormatRanking(fishsim::MatchDriver::Ranking()).c_str(), stdout);
    // The experience of the match is already paid when the game-over chain has run.
    auto& grade = game::progression::GradeMgr::Instance();
    std::printf("level %d exp %d/%d\n", grade.GetLevel(), grade.GetExp(), grade.GetNeed());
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
    if (!opts.match.empty()) {
        mode = game::arena::GameModeFromName(opts.match);
        if (!mode) {
            std::fprintf(stderr, "fishsim: --match needs Classic, SoloMode or BattleRoyale, not %s\n",
                         opts.match.c_str());
            return 2;
        }
    }
    engine::InstallStopSignalHandlers();
    engine::Engine e({.seed = opts.seed});
    e.log.SetThreshold(opts.logLevel);
    e.platform.device.clock = engine::SystemToday;
    if (mode && opts.dataDir.empty()) {
        // A match on autopilot starts from a fresh player unless a data folder is named, so the
        // same seed always plays the same match.
        e.platform.device.clock = nullptr;
        e.platform.device.today = engine::LocalDate{2026, 1, 1};
        e.platform.prefs = std::make_shared<engine::MemoryPrefsStore>();
    } else {
        e.platform.prefs = engine::OpenPrefsStore(opts.dataDir);
        e.platform.remote = engine::OpenRemoteSettings(opts.dataDir);
    }
    if (!e.LoadSceneImmediate("Main")) return 1;
    engine::HeadlessBackend backend(e);
    if (mode) return RunMatch(e, backend, *mode, opts.dataDir.empty());
    int frames = opts.frames < 0 ? 60 * 60 : opts.frames;
    backend.RunFrames(frames);
    return 0;
}
