#pragma once

// The shipped game booted on the headless backend to its home screen, with pointer presses in
// screen pixels through the event system.

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_state_mgr.hpp"
#include "game/ui/framework/window_mgr.hpp"
#include "game/ui/menus/main_window.hpp"
#include "support/event_tap.hpp"
#include "support/test_engine.hpp"

namespace menutest {

using Tap = EventTap;

class HomeScreenTest : public EngineTest {
protected:
    // The home screen's open animation is a fade of this many frames at most.
    static constexpr int kOpenFrames = 30;

    // Boots to the home screen and lets its open animation end.
    void Boot() {
        ASSERT_TRUE(E().LoadSceneImmediate("Main"));
        ASSERT_TRUE(backend_.RunUntil(
            [] { return game::core::GameStateMgr::Instance().curState == game::core::GameState::Main; },
            600));
        Frames(kOpenFrames);
        home_ = game::ui::MainWindow::Instance();
        ASSERT_NE(home_, nullptr);
    }

    static engine::Vector2 Pixels(engine::Component* c) {
        auto* rect = c->gameObject()->GetComponent<engine::ui::RectTransform>();
        return engine::ui::Canvas::WorldToScreen(rect->WorldCenter());
    }
    // A press and a release on the widget's centre, one frame each.
    void Press(engine::Component* c) {
        ASSERT_NE(c, nullptr);
        const engine::Vector2 at = Pixels(c);
        backend_.PointerDown(at);
        Frames(1);
        backend_.PointerUp(at);
        Frames(1);
    }
    template <typename T = engine::ui::RectTransform>
    T* Child(const char* path) {
        engine::GameObject* go = home_->gameObject()->Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

    game::ui::MainWindow* home_ = nullptr;
};

}  // namespace menutest
