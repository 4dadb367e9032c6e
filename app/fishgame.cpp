// The desktop game: the same game loop in a real window.
#include <cstdio>

#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/engine.hpp"
#include "engine/platform/prefs_store.hpp"
#include "engine/platform/remote_settings.hpp"
#include "runner_options.hpp"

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
    engine::Engine e({.seed = opts.seed});
    e.log.SetThreshold(opts.logLevel);
    e.platform.device.today = engine::SystemToday();
    e.platform.prefs = engine::OpenPrefsStore(opts.dataDir);
    e.platform.remote = engine::OpenRemoteSettings(opts.dataDir);
    engine::SdlBackend backend(e);
    if (!backend.ok()) return 1;
    if (!e.LoadSceneImmediate("Main")) return 1;
    backend.Run(opts.frames);
    return 0;
}
