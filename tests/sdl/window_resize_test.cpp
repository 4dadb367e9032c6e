// The desktop back end under SDL's offscreen driver: a window resized in the middle of a match,
// and the pointer mapped into the game area between the bars.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <memory>

#include "autopilot/home_pilot.hpp"
#include "autopilot/screenshot_autopilot.hpp"
#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/engine.hpp"
#include "engine/platform/prefs_store.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/arena/battle_time_mgr.hpp"
#include "game/arena/camera_mgr.hpp"
#include "game/core/game_state_mgr.hpp"
#include "game/ui/framework/base_window.hpp"
#include "game/ui/framework/window_mgr.hpp"

namespace {

using engine::PixelRect;
using engine::PointerEvent;
using engine::Vector2;

class DesktopWindowTest : public ::testing::Test {
protected:
    DesktopWindowTest() {
        // Before SDL starts: a window without a display, and no sound device.
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{.seed = 1});
        engine_->log.SetThreshold(engine::LogLevel::Exception);
        engine_->log.SetSink([](const engine::LogEntry&) {});
        engine_->platform.prefs = std::make_shared<engine::MemoryPrefsStore>();
        engine::SdlOptions opts;
        opts.title = "window test";
        opts.audio = false;
        opts.fixedFrameTime = 1.f / 60.f;
        opts.renderDriver = "software";
        backend_ = std::make_unique<engine::SdlBackend>(*engine_, opts);
    }
    ~DesktopWindowTest() override {
        backend_.reset();
        engine_.reset();
    }

    void SetUp() override {
        ASSERT_TRUE(backend_->ok()) << backend_->error();
        ASSERT_TRUE(engine_->LoadSceneImmediate("Main"));
    }

    void Frames(int n) { backend_->Run(n); }
    const engine::DeviceInfo& Device() const { return engine_->platform.device; }

    void StartMatch() {
        autopilot::ScreenshotAutopilot::Add(*engine_);
        autopilot::MatchStarter starter(game::arena::GameMode::Classic);
        auto r = autopilot::MatchStarter::Result::Running;
        for (int i = 0; i < 600 && r == autopilot::MatchStarter::Result::Running; ++i) {
            Frames(1);
            r = starter.Step();
        }
        ASSERT_EQ(r, autopilot::MatchStarter::Result::Started) << starter.message;
    }

    // The match clock's top edge, in canvas units below the top of the game, and its centre's
    // distance from the game's middle.
    Vector2 ClockPlace() const {
        auto* window = game::ui::WindowMgr::Instance().GetWindow("BattleWindow");
        engine::GameObject* clock = window ? window->gameObject()->Find("OperatePanel/imgTime") : nullptr;
        auto* rect = clock ? clock->GetComponent<engine::ui::RectTransform>() : nullptr;
        if (!rect) {
            ADD_FAILURE() << "the in-match window has no clock";
            return {};
        }
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        const Vector2 top = engine::ui::Canvas::WorldToScreen(corners[1]);
        const Vector2 centre = engine::ui::Canvas::WorldToScreen(rect->WorldCenter());
        const float ppu = engine::ui::Canvas::PixelsPerUnit();
        return {(static_cast<float>(Device().screenHeight) - top.y) / ppu,
                (centre.x - static_cast<float>(Device().screenWidth) / 2) / ppu};
    }

    // The pointer events the game saw in the frame after these SDL events.
    std::vector<PointerEvent> Seen(std::initializer_list<SDL_Event> events) {
        for (SDL_Event ev : events) SDL_PushEvent(&ev);
        Frames(1);
        return engine_->input.pointerEvents();
    }

    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::SdlBackend> backend_;
};

SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event ev{};
    ev.type = type;
    if (type == SDL_MOUSEMOTION) {
        ev.motion.x = x;
        ev.motion.y = y;
    } else {
        ev.button.button = SDL_BUTTON_LEFT;
        ev.button.x = x;
        ev.button.y = y;
    }
    return ev;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event ev{};
    ev.type = type;
    ev.tfinger.fingerId = id;
    ev.tfinger.x = x;
    ev.tfinger.y = y;
    return ev;
}

TEST_F(DesktopWindowTest, AMatchGoesOnThroughResizesAndEverySizeIsLaidOutAtOnce) {
    StartMatch();
    Frames(240);  // past the countdown, into play
    using game::core::GameState;
    ASSERT_EQ(game::core::GameStateMgr::Instance().curState, GameState::Battle);
    const bool tablet = game::arena::CameraMgr::Instance()->IsTablet();
    const Vector2 clock = ClockPlace();
    EXPECT_NEAR(clock.y, 0, 0.5f) << "the clock is centred";

    struct Case {
        int w, h;
        PixelRect area;
    };
    const Case cases[] = {
        {600, 800, {0, 0, 600, 800}},     // the tablet's shape: the whole window
        {1280, 720, {370, 0, 540, 720}},  // landscape: 3:4 between bars
        {100, 100, {0, 0, 270, 480}},     // held at the smallest window
        {450, 800, {0, 0, 450, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const float before = game::arena::BattleTimeMgr::Instance().elapsed;
        backend_->ResizeWindow(c.w, c.h);
        Frames(1);
        EXPECT_EQ(backend_->gameArea(), c.area);
        EXPECT_EQ(Device().screenWidth, c.area.width);
        EXPECT_EQ(Device().screenHeight, c.area.height);
        EXPECT_FLOAT_EQ(engine::ui::Canvas::Size().y, 750.f * c.area.height / c.area.width);
        // The top bar keeps its distance from the top edge on the very first frame.
        const Vector2 now = ClockPlace();
        EXPECT_NEAR(now.x, clock.x, 0.5f);
        EXPECT_NEAR(now.y, 0, 0.5f);
        Frames(30);
        EXPECT_EQ(game::core::GameStateMgr::Instance().curState, GameState::Battle);
        EXPECT_NEAR(game::arena::BattleTimeMgr::Instance().elapsed - before, 31.f / 60.f, 0.01f);
        EXPECT_EQ(game::arena::CameraMgr::Instance()->IsTablet(), tablet)
            << "the screen class is the start-up one";
    }
}

TEST_F(DesktopWindowTest, ThePointerMapsIntoTheGameAreaAndTheBarsTakeNoTap) {
    backend_->ResizeWindow(1280, 720);  // the game at 370..910 across, 720 high
    Frames(1);
    using Kind = PointerEvent::Kind;
    auto at = [](const std::vector<PointerEvent>& seen, size_t i, Kind kind, Vector2 p) {
        ASSERT_LT(i, seen.size());
        EXPECT_EQ(seen[i].kind, kind) << "event " << i;
        EXPECT_NEAR(seen[i].position.x, p.x, 0.01f) << "event " << i;
        EXPECT_NEAR(seen[i].position.y, p.y, 0.01f) << "event " << i;
    };

    // A click in the game: its pixels from the area's lower left corner, y up.
    auto seen = Seen({Mouse(SDL_MOUSEBUTTONDOWN, 640, 100), Mouse(SDL_MOUSEBUTTONUP, 640, 100)});
    ASSERT_EQ(seen.size(), 2u);
    at(seen, 0, Kind::Down, {270, 620});
    at(seen, 1, Kind::Up, {270, 620});

    // A click in either bar reaches nothing, its release neither.
    EXPECT_TRUE(Seen({Mouse(SDL_MOUSEBUTTONDOWN, 100, 300), Mouse(SDL_MOUSEBUTTONUP, 100, 300)}).empty());
    EXPECT_TRUE(
        Seen({Mouse(SDL_MOUSEBUTTONDOWN, 1000, 300), Mouse(SDL_MOUSEBUTTONUP, 370 + 10, 300)}).empty());

    // A press in the game dragged into a bar is followed there and released there.
    seen = Seen({Mouse(SDL_MOUSEBUTTONDOWN, 900, 700), Mouse(SDL_MOUSEMOTION, 1200, 700),
                 Mouse(SDL_MOUSEBUTTONUP, 1200, 700)});
    ASSERT_EQ(seen.size(), 3u);
    at(seen, 0, Kind::Down, {530, 20});
    at(seen, 1, Kind::Move, {830, 20});
    at(seen, 2, Kind::Up, {830, 20});

    // A finger in a bar is not the pointer; the next one down in the game is.
    seen = Seen({Finger(SDL_FINGERDOWN, 1, 0.05f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f),
                 Finger(SDL_FINGERMOTION, 1, 0.5f, 0.25f), Finger(SDL_FINGERUP, 2, 0.5f, 0.25f),
                 Finger(SDL_FINGERUP, 1, 0.5f, 0.25f)});
    ASSERT_EQ(seen.size(), 2u);
    at(seen, 0, Kind::Down, {270, 360});
    at(seen, 1, Kind::Up, {270, 540});
}

}  // namespace
