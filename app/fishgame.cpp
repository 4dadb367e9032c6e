// The desktop game: the same game loop in a real window.
#include <cstdio>
#include <string>

#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/engine.hpp"
#include "engine/platform/prefs_store.hpp"
#include "engine/platform/remote_settings.hpp"
#include "direct_match.hpp"
#include "runner_options.hpp"
#include "screenshot_autopilot.hpp"

namespace {

constexpr int kScreenshotFrames = 30;

// The modes --match accepts, in the game's own order.
int ModeIndex(const std::string& name) {
    const char* modes[] = {"Classic", "SoloMode", "BattleRoyale"};
    for (int i = 0; i < 3; ++i) {
        if (name == modes[i]) return i;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    RunnerOptions opts;
    if (auto err = ParseRunnerOptions(argc, argv, opts)) {
        std::fprintf(stderr, "fishgame: %s\n%s", err->c_str(), RunnerUsage());
        return 2;
    }
    if (opts.help) {
        std::printf("usage: fishgame [options]\n%s", RunnerUsage());
        return 0;
    }
    if (!opts.match.empty() && ModeIndex(opts.match) < 0) {
        std::fprintf(stderr, "fishgame: --match needs Classic, SoloMode or BattleRoyale, not %s\n",
                     opts.match.c_str());
        return 2;
    }
    bool screenshot = !opts.screenshot.empty();
    int frames = opts.frames;
    if (screenshot && frames < 1) frames = kScreenshotFrames;

    engine::Engine e({.seed = opts.seed});
    e.log.SetThreshold(opts.logLevel);
    e.platform.device.today = engine::SystemToday();
    e.platform.prefs = engine::OpenPrefsStore(opts.dataDir);
    e.platform.remote = engine::OpenRemoteSettings(opts.dataDir);

    engine::SdlOptions sdl;
    if (screenshot) {
        // Review pictures: the same frames every run, no sound needed.
        sdl.fixedFrameTime = 1.f / 60.f;
        sdl.audio = false;
    }
    engine::SdlBackend backend(e, sdl);
    if (backend.noDisplay()) {
        std::fprintf(stderr,
                     "fishgame: no display found; run it under xvfb-run (xvfb-run -a fishgame ...), "
                     "with SDL_VIDEODRIVER=offscreen, or use the headless runner fishsim\n");
        return 1;
    }
    if (!backend.ok()) {
        std::fprintf(stderr, "fishgame: the window could not open (%s)\n", backend.error().c_str());
        return 1;
    }
    if (!e.LoadSceneImmediate("Main")) {
        std::fprintf(stderr, "fishgame: the scene Main could not be loaded from %s\n",
                     e.resources.root().c_str());
        return 1;
    }
    if (!opts.match.empty()) {
        DirectMatch::Request(e, static_cast<game::arena::GameMode>(ModeIndex(opts.match)));
        // Nobody holds the mouse for a screenshot of a match: the autopilot steers then.
        if (screenshot) ScreenshotAutopilot::Add(e);
    }
    bool ok = backend.Run(frames, opts.screenshot);
    if (screenshot && !ok) {
        std::fprintf(stderr, "fishgame: the screenshot %s was not written\n", opts.screenshot.c_str());
        return 1;
    }
    return 0;
}
