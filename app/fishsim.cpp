// The headless runner: boots the game from the scene "Main" and runs frames without a window.
#include <cstdio>

#include "engine/backend/headless/headless_backend.hpp"
#include "engine/engine.hpp"
#include "engine/platform/prefs_store.hpp"
#include "engine/platform/remote_settings.hpp"
#include "runner_options.hpp"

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
    engine::Engine e({.seed = opts.seed});
    e.log.SetThreshold(opts.logLevel);
    e.platform.device.today = engine::SystemToday();
    e.platform.prefs = engine::OpenPrefsStore(opts.dataDir);
    e.platform.remote = engine::OpenRemoteSettings(opts.dataDir);
    if (!e.LoadSceneImmediate("Main")) return 1;
    engine::HeadlessBackend backend(e);
    int frames = opts.frames < 0 ? 60 * 60 : opts.frames;
    backend.RunFrames(frames);
    return 0;
}
