#pragma once

// Presses on the home screen the way a finger does: a pointer press and release at the centre of
// a widget, in screen pixels, through the event system. Used by the runners' --match harness and
// by the desktop game's screenshot taps.

#include <algorithm>
#include <string>
#include <string_view>

#include "autopilot/tap_check.hpp"
#include "engine/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/core/game_state_mgr.hpp"
#include "game/progression/grade_mgr.hpp"
#include "game/ui/menus/main_window.hpp"

namespace autopilot {

class HomePilot {
public:
    // The home screen is open and its buttons answer (its open animation has ended).
    static bool Ready() {
        using game::core::GameState;
        if (game::core::GameStateMgr::Instance().curState != GameState::Main) return false;
        game::ui::MainWindow* home = game::ui::MainWindow::Instance();
        return home && home->hasOpen && !home->openAnim().IsActive();
    }

    // Queues a press and, unless `holdOnly`, a release at the centre of the home screen's child
    // `path`; the event system delivers them in the next frame. False, with the reason logged and
    // kept in `refusal`, when a player could not press there: no such widget, hidden, its centre
    // off the screen or under another widget.
    static bool Tap(std::string_view path, bool holdOnly = false) {
        return TapIn(game::ui::MainWindow::Instance(), path, holdOnly);
    }

    // The same on any window's child.
    static bool TapIn(game::ui::BaseWindow* window, std::string_view path, bool holdOnly = false) {
        engine::GameObject* go = window ? window->gameObject()->Find(path) : nullptr;
        engine::Vector2 at;
        refusal = WhyNotTappable(go, at);
        if (!refusal.empty()) {
            if (!go) refusal = std::string(path) + ": " + refusal;
            engine::LogError("autopilot: no tap on {0}", refusal);
            return false;
        }
        auto& input = engine::Engine::Current()->input;
        input.PushPointer({engine::PointerEvent::Kind::Down, at});
        if (!holdOnly) input.PushPointer({engine::PointerEvent::Kind::Up, at});
        return true;
    }

    // Why the last refused tap was refused.
    static inline std::string refusal;

    // The mode panel's card of a mode.
    static std::string CardOf(game::arena::GameMode mode) {
        return std::string("GameModelPanel/") + game::arena::ModeOf(mode).cardName;
    }

    // The level from which the mode can be chosen (a player starts at level 1).
    static int UnlockLevel(game::arena::GameMode mode) {
        return std::max(1, game::arena::ModeOf(mode).unlockLevel);
    }
};

// Chooses a mode and starts the match from the home screen as a player does, one step a frame:
// the mode button, the mode's card, then a press on the start button.
class MatchStarter {
public:
    enum class Result { Running, Started, Refused, Failed };

    explicit MatchStarter(game::arena::GameMode mode) : mode_(mode) {}

    // Call once after every frame until it stops running; `message` then says why it stopped.
    Result Step() {
        using game::arena::GameModeName;
        switch (step_) {
            case 0: {
                if (!HomePilot::Ready()) return Result::Running;
                const int level = game::progression::GradeMgr::Instance().GetLevel();
                const int need = HomePilot::UnlockLevel(mode_);
                if (level < need) {
                    message = std::string(GameModeName(mode_)) + " is locked until level " +
                              std::to_string(need) + "; this player is level " + std::to_string(level);
                    return Result::Refused;
                }
                return Next(HomePilot::Tap("btnGameModel"), "the mode button is not on the home screen");
            }
            case 1:
                return Next(HomePilot::Tap(HomePilot::CardOf(mode_)), "the mode panel did not open");
            case 2:
                if (game::arena::MatchMgr::Instance().GetGameMode() != mode_)
                    return Fail(std::string("the mode panel did not choose ") + GameModeName(mode_));
                return Next(HomePilot::Tap("btnStart"), "the start button did not come back");
            default:
                if (game::core::GameStateMgr::Instance().curState != game::core::GameState::Battle)
                    return Fail("the start button did not start the match");
                message = std::string("starting the match in ") + GameModeName(mode_);
                return Result::Started;
        }
    }

    std::string message;

private:
    Result Next(bool tapped, const char* failure) {
        if (!tapped) return Fail(std::string(failure) + " (" + HomePilot::refusal + ")");
        ++step_;
        return Result::Running;
    }
    Result Fail(std::string why) {
        message = std::move(why);
        return Result::Failed;
    }

    game::arena::GameMode mode_;
    int step_ = 0;
};

}  // namespace autopilot
