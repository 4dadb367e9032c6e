// The desktop game: the same game loop in a real window.
#include <cstdio>
#include <memory>
#include <string>

#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/engine.hpp"
#include "engine/platform/curl_http_client.hpp"
#include "engine/platform/desktop_host.hpp"
#include "engine/platform/prefs_store.hpp"
#include "engine/platform/remote_settings.hpp"
#include "engine/platform/stop_request.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/game_state_mgr.hpp"
#include "game/refdata/ref_language.hpp"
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

// Review harness: once the start-up has reached the home screen, choose the mode the way the mode
// panel does and start the match the way the start button does, through the application state.
class MatchRequest {
public:
    MatchRequest(std::string name, int mode) : name_(std::move(name)), mode_(mode) {}

    void AfterFrame() {
        using game::core::GameState;
        using game::core::GameStateMgr;
        if (done_ || GameStateMgr::Instance().curState != GameState::Main) return;
        done_ = true;
        auto mode = static_cast<game::arena::GameMode>(mode_);
        game::core::EventMgr::Dispatch(game::core::GameEvent::GameModelChange, {mode});
        if (game::arena::MatchMgr::Instance().GetGameMode() != mode)
            engine::LogWarning("--match {0}: the match manager did not take the mode", name_);
        engine::LogInfo("--match {0}: starting the match", name_);
        GameStateMgr::Instance().ChangeState(GameState::Battle);
    }

private:
    std::string name_;
    int mode_;
    bool done_ = false;
};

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

    engine::InstallStopSignalHandlers();
    engine::Engine e({.seed = opts.seed});
    e.log.SetThreshold(opts.logLevel);
    e.platform.device.clock = engine::SystemToday;
    e.platform.prefs = engine::OpenPrefsStore(opts.dataDir);
    e.platform.remote = engine::OpenRemoteSettings(opts.dataDir);
    e.platform.settings = engine::OpenAppSettings(opts.dataDir);
    e.platform.http = std::make_shared<engine::CurlHttpClient>();
    // The desktop game is not a demo build: its host application is this stand-in.
    engine::DesktopHost::Options host;
    host.translate = [](const std::string& key) { return game::refdata::RefLanguage::Get(key); };
    host.channel = e.platform.settings.Text("channel");
    e.platform.host = std::make_shared<engine::DesktopHost>(std::move(host));

    engine::SdlOptions sdl;
    std::unique_ptr<MatchRequest> match;
    if (!opts.match.empty()) {
        match = std::make_unique<MatchRequest>(opts.match, ModeIndex(opts.match));
        sdl.afterFrame = [m = match.get()] { m->AfterFrame(); };
    }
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
    // Nobody holds the mouse for a screenshot of a match: the autopilot steers then.
    if (screenshot && match) ScreenshotAutopilot::Add(e);
    bool ok = backend.Run(frames, opts.screenshot);
    if (screenshot && !ok) {
        std::fprintf(stderr, "fishgame: the screenshot %s was not written\n", opts.screenshot.c_str());
        return 1;
    }
    return 0;
}
