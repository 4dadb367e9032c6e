#pragma once

// Leaves the result screen the way a player does: clicks through the notices that come up over
// it (a new level, a new skin), then presses a reward button, and waits for the home screen.
// Used by the runners' --match harness and the end-to-end tests.

#include <string>

#include "autopilot/home_pilot.hpp"
#include "engine/ui/button.hpp"
#include "game/core/game_state_mgr.hpp"
#include "game/ui/menus/pause_window.hpp"
#include "game/ui/over/game_over_window.hpp"

namespace autopilot {

class ResultPilot {
public:
    enum class Result { Running, Home, Failed };
    // The reward button the pilot presses.
    enum class Choice { Collect, Video };

    explicit ResultPilot(Choice choice = Choice::Collect) : choice_(choice) {}

    static const char* ButtonPath(Choice c) {
        return c == Choice::Video ? "Collection/btnDouble" : "Collection/btnCollect";
    }

    // The window answers: open and its open animation over.
    template <typename W>
    static bool Answers(W* w) {
        return w && w->hasOpen && !w->openAnim().IsActive();
    }

    // Call once after every frame until it stops running.
    Result Step() {
        using game::core::GameState;
        const GameState state = game::core::GameStateMgr::Instance().curState;
        if (pressed_) {
            if (state == GameState::Main && HomePilot::Ready()) return Result::Home;
            return Result::Running;
        }
        if (state != GameState::GameOver) return Fail("the result screen is not up");
        auto* notice = game::ui::PauseWindow::Instance();
        // Until a notice has gone (its close animation too) it takes every press.
        if (notice && notice->gameObject()->activeInHierarchy()) {
            // A notice answers a while after it came up.
            auto* button = notice->gameObject()->Find("imgTip");
            auto* b = button ? button->GetComponent<engine::ui::Button>() : nullptr;
            if (Answers(notice) && b && b->interactable) HomePilot::TapIn(notice, "imgTip");
            return Result::Running;
        }
        auto* over = game::ui::GameOverWindow::Instance();
        if (!Answers(over)) return Result::Running;
        if (!HomePilot::TapIn(over, ButtonPath(choice_))) return Fail("the reward button is not on screen");
        pressed_ = true;
        return Result::Running;
    }

    // The reward button has been pressed; the home screen is on its way.
    bool pressed() const { return pressed_; }

    std::string message;

private:
    Result Fail(std::string why) {
        message = std::move(why);
        return Result::Failed;
    }

    Choice choice_;
    bool pressed_ = false;
};

}  // namespace autopilot
