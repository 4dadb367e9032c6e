#pragma once

// Drives a whole match headless, the way a person would: boots to the home screen, picks the mode
// and starts the match through the application state, steers the own fish through the control
// events the in-match window sends (an autopilot heading for the nearest egg) and runs to the
// game over. Used by the headless runner, the end-to-end tests and the match benchmark.

#include <string>
#include <vector>

#include "autopilot/result_pilot.hpp"
#include "engine/math/vector.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/core/game_event.hpp"

namespace engine {
class Engine;
class HeadlessBackend;
}  // namespace engine

namespace autopilot {

struct RankRow {
    int rank = 0;
    std::string name;
    int score = 0;
    int eatCount = 0;
    int deathCount = 0;
};

class MatchDriver {
public:
    // A fresh player (an in-memory store) may have its stored level raised to a mode's unlock
    // level; a player's own saved state is never given what it did not earn.
    MatchDriver(engine::Engine& e, engine::HeadlessBackend& backend, bool freshPlayer = true)
        : engine_(e), backend_(backend), freshPlayer_(freshPlayer) {}

    // Runs the start-up until the home screen is up; false when it never comes.
    bool BootToMain(int maxFrames = 600);
    static bool InMain();

    // On the home screen: the mode button, the mode's card, a press on the start button. False,
    // with the reason in `error`, when the mode is locked for this player or the screen did not
    // answer.
    bool StartMatch(game::arena::GameMode mode, int maxFrames = 600);
    static bool MatchOver();

    // On the result screen: clicks through the notices, presses the reward button and waits for
    // the home screen. False, with the reason in `error`, when it does not come.
    bool LeaveResult(ResultPilot::Choice choice = ResultPilot::Choice::Collect, int maxFrames = 60 * 30);

    std::string error;

    // One frame of steering: a press where the finger goes down, then a drag towards the
    // nearest egg.
    void Steer();

    // Frames of play until the application shows the game over; false when the budget ran out.
    bool RunToGameOver(int maxFrames = 60 * 140);

    static std::vector<RankRow> Ranking();
    // One line per fish: rank, name, score, eaten eggs, deaths. Control characters in names
    // are written as escapes so the columns stay in place.
    static std::string FormatRanking(const std::vector<RankRow>& rows);

private:
    // The stored level is raised and read again, so no level-up is announced.
    static void RaiseLevelFor(game::arena::GameMode mode);
    // A pointer event (CtrlDown or CtrlDrag) at a screen position, as the control area sends it.
    template <game::core::GameEvent E>
    void Send(engine::Vector2 screen);

    engine::Engine& engine_;
    engine::HeadlessBackend& backend_;
    bool freshPlayer_;
    bool pressed_ = false;
};

}  // namespace autopilot
