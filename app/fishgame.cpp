// The desktop game: the same game loop in a real window.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "autopilot/home_pilot.hpp"
#include "autopilot/screenshot_autopilot.hpp"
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
#include "game/ui/framework/window_mgr.hpp"
#include "game/ui/shop/shop_window.hpp"
#include "runner_options.hpp"

namespace {

// Frames a screenshot run plays when --frames does not say.
constexpr int kScreenshotFrames = 30;
// Frames between two screenshot taps: long enough for a fold or a panel to settle.
constexpr int kTapInterval = 20;

// The language the desktop's locale names (LC_ALL, then LC_MESSAGES, then LANG).
engine::SystemLanguage LanguageOfEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v) return engine::LanguageFromLocale(v);
    }
    return engine::SystemLanguage::English;
}

// Review harness: once the home screen answers, choose the mode and start the match the way a
// player does, with taps on the mode button, the mode's card and the start button.
class MatchRequest {
public:
    MatchRequest(std::string name, game::arena::GameMode mode) : name_(std::move(name)), starter_(mode) {}

    void AfterFrame() {
        using Result = autopilot::MatchStarter::Result;
        if (done_) return;
        const Result r = starter_.Step();
        if (r == Result::Running) return;
        done_ = true;
        if (r == Result::Started) {
            engine::LogInfo("--match {0}: {1}", name_, starter_.message);
        } else if (r == Result::Refused) {
            engine::LogWarning("--match {0}: refused, {1}", name_, starter_.message);
        } else {
            engine::LogError("--match {0}: {1}", name_, starter_.message);
        }
    }

private:
    std::string name_;
    autopilot::MatchStarter starter_;
    bool done_ = false;
};

// Review harness for screenshots of the menus: taps the named widgets of the home screen or of
// the open shop in order, one every few frames, once the screen answers. "PATH>DX" swipes from
// the widget's centre DX canvas units sideways instead (the shop's carousel: "ItemSR>-120").
class TapRequest {
public:
    explicit TapRequest(std::vector<std::string> paths) : paths_(std::move(paths)) {}

    void AfterFrame() {
        if (next_ >= paths_.size() || !(autopilot::HomePilot::Ready() || ShopReady())) return;
        if (wait_ > 0) {
            --wait_;
            return;
        }
        if (!Tap(paths_[next_])) engine::LogWarning("--tap {0}: no such widget on the screen", paths_[next_]);
        ++next_;
        wait_ = kTapInterval;
    }

private:
    static bool ShopReady() {
        if (!game::ui::WindowMgr::Instance().IsOpen("ShopWindow")) return false;
        auto* shop = game::ui::ShopWindow::Instance();
        return shop && shop->hasOpen && !shop->openAnim().IsActive();
    }
    static bool Tap(const std::string& target) {
        const size_t cut = target.find('>');
        if (!ShopReady()) return cut == std::string::npos && autopilot::HomePilot::Tap(target);
        engine::GameObject* go = game::ui::ShopWindow::Instance()->gameObject()->Find(target.substr(0, cut));
        auto* rect = go ? go->GetComponent<engine::ui::RectTransform>() : nullptr;
        if (!rect || !go->activeInHierarchy()) return false;
        const engine::Vector2 at = engine::ui::Canvas::WorldToScreen(rect->WorldCenter());
        engine::Vector2 to = at;
        if (cut != std::string::npos) {
            const float dx =
                std::strtof(target.c_str() + cut + 1, nullptr) / engine::ui::Canvas::kUnitsPerWorldUnit;
            to = engine::ui::Canvas::WorldToScreen(rect->WorldCenter() + engine::Vector3{dx, 0, 0});
        }
        auto& input = engine::Engine::Current()->input;
        input.PushPointer({engine::PointerEvent::Kind::Down, at});
        if (cut != std::string::npos) input.PushPointer({engine::PointerEvent::Kind::Move, to});
        input.PushPointer({engine::PointerEvent::Kind::Up, to});
        return true;
    }

private:
    std::vector<std::string> paths_;
    size_t next_ = 0;
    int wait_ = 0;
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
    std::optional<game::arena::GameMode> mode;
    if (auto err = MatchMode(opts, mode)) {
        std::fprintf(stderr, "fishgame: %s\n", err->c_str());
        return 2;
    }
    bool screenshot = !opts.screenshot.empty();
    int frames = opts.frames;
    if (screenshot && frames < 1) frames = kScreenshotFrames;

    engine::InstallStopSignalHandlers();
    engine::Engine e({.seed = opts.seed});
    e.log.SetThreshold(opts.logLevel);
    e.platform.device.clock = engine::SystemToday;
    e.platform.device.language = LanguageOfEnvironment();
    const std::string dataDir = DataDir(opts);
    e.platform.prefs = engine::OpenPrefsStore(dataDir);
    e.platform.remote = engine::OpenRemoteSettings(dataDir);
    e.platform.settings = engine::OpenAppSettings(dataDir);
    e.platform.http = std::make_shared<engine::CurlHttpClient>();
    // The desktop game is not a demo build: its host application is this stand-in.
    engine::DesktopHost::Options host;
    host.translate = [](const std::string& key) { return game::refdata::RefLanguage::Get(key); };
    host.channel = e.platform.settings.Text("channel");
    e.platform.host = std::make_shared<engine::DesktopHost>(std::move(host));

    engine::SdlOptions sdl;
    sdl.title = kWindowTitle;
    if (opts.windowWidth > 0) {
        sdl.width = opts.windowWidth;
        sdl.height = opts.windowHeight;
    }
    std::unique_ptr<MatchRequest> match;
    if (mode) match = std::make_unique<MatchRequest>(opts.match, *mode);
    TapRequest taps(opts.taps);
    sdl.afterFrame = [m = match.get(), &taps] {
        if (m) m->AfterFrame();
        taps.AfterFrame();
    };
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
    if (screenshot && match) autopilot::ScreenshotAutopilot::Add(e);
    bool ok = backend.Run(frames, opts.screenshot);
    if (screenshot && !ok) {
        std::fprintf(stderr, "fishgame: the screenshot %s was not written\n", opts.screenshot.c_str());
        return 1;
    }
    return 0;
}
