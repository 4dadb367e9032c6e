#pragma once

// Drives a whole match headless, the way a person would: boots to the home screen, picks the mode
// and starts the match through the application state, steers the own fish through the control
// events the in-match window sends (an autopilot heading for the nearest egg) and runs to the
// game over. Used by the headless runner, the end-to-end tests and the match benchmark.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "egg_steering.hpp"
#include "home_pilot.hpp"
#include "result_pilot.hpp"
#include "engine/backend/headless/headless_backend.hpp"
#include "engine/engine.hpp"
#include "engine/ui/pointer_event.hpp"
#include "game/arena/base_player.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/arena/player.hpp"
#include "game/arena/player_mgr.hpp"
#include "game/arena/rank_mgr.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/game_state_mgr.hpp"
#include "game/core/prefs_util.hpp"
#include "game/progression/grade_mgr.hpp"
#include "game/progression/pref_keys.hpp"

namespace fishsim {

struct RankRow {
    int rank = 0;
    std::string name;
    int score = 0;
    int eatCount = 0;
    int deathCount = 0;
};

class MatchDriver {
public:
    // Pixels from the press point to the finger while steering.
    static constexpr float kStickReach = 120;

    // A fresh player (an in-memory store) may have its stored level raised to a mode's unlock
    // level; a player's own saved state is never given what it did not earn.
    MatchDriver(engine::Engine& e, engine::HeadlessBackend& backend, bool freshPlayer = true)
        : engine_(e), backend_(backend), freshPlayer_(freshPlayer) {}

    // Runs the start-up until the home screen is up; false when it never comes.
    bool BootToMain(int maxFrames = 600) {
        return backend_.RunUntil([] { return InMain(); }, maxFrames);
    }

    static bool InMain() {
        return game::core::GameStateMgr::Instance().curState == game::core::GameState::Main &&
               game::arena::MatchMgr::Instance().state == game::arena::MatchState::Main;
    }

    // On the home screen: the mode button, the mode's card, a press on the start button. False,
    // with the reason in `error`, when the mode is locked for this player or the screen did not
    // answer.
    bool StartMatch(game::arena::GameMode mode, int maxFrames = 600) {
        pressed_ = false;
        error.clear();
        if (freshPlayer_) RaiseLevelFor(mode);
        MatchStarter starter(mode);
        for (int i = 0; i < maxFrames; ++i) {
            switch (starter.Step()) {
                case MatchStarter::Result::Running:
                    backend_.RunFrames(1);
                    continue;
                case MatchStarter::Result::Started:
                    return true;
                default:
                    error = starter.message;
                    return false;
            }
        }
        error = "the home screen did not answer";
        return false;
    }
    std::string error;

    static bool MatchOver() {
        return game::core::GameStateMgr::Instance().curState == game::core::GameState::GameOver;
    }

    // One frame of steering: a press where the finger goes down, then a drag towards the
    // nearest egg.
    void Steer() {
        using game::arena::MatchMgr;
        using game::arena::MatchState;
        if (MatchMgr::Instance().state != MatchState::Game) return;
        game::arena::Player* p = game::arena::PlayerMgr::Instance().player.Get();
        if (!p || !p->gameObject()->activeInHierarchy()) return;
        const engine::Vector2 centre{engine_.platform.device.screenWidth * 0.5f,
                                     engine_.platform.device.screenHeight * 0.3f};
        if (!pressed_) {
            Send(game::core::GameEvent::CtrlDown, centre);
            pressed_ = true;
        }
        const engine::Vector3 from = p->transform()->position();
        const engine::Vector2 dir = EggSteerDirection(from);
        const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
        if (len < 1e-4f) return;
        Send(game::core::GameEvent::CtrlDrag,
             {centre.x + dir.x / len * kStickReach, centre.y + dir.y / len * kStickReach});
    }

    // Frames of play until the application shows the game over; false when the budget ran out.
    bool RunToGameOver(int maxFrames = 60 * 140) {
        for (int i = 0; i < maxFrames; ++i) {
            if (MatchOver()) return true;
            Steer();
            backend_.RunFrames(1);
        }
        return MatchOver();
    }

    // On the result screen: clicks through the notices, presses the reward button and waits for
    // the home screen. False, with the reason in `error`, when it does not come.
    bool LeaveResult(ResultPilot::Choice choice = ResultPilot::Choice::Collect, int maxFrames = 60 * 30) {
        error.clear();
        ResultPilot pilot(choice);
        for (int i = 0; i < maxFrames; ++i) {
            switch (pilot.Step()) {
                case ResultPilot::Result::Running:
                    backend_.RunFrames(1);
                    continue;
                case ResultPilot::Result::Home:
                    return true;
                case ResultPilot::Result::Failed:
                    error = pilot.message;
                    return false;
            }
        }
        error = "the result screen did not lead back to the home screen";
        return false;
    }

    static std::vector<RankRow> Ranking() {
        std::vector<RankRow> rows;
        int rank = 0;
        for (const auto& entry : game::arena::RankMgr::Instance().rankList) {
            ++rank;
            game::arena::BasePlayer* fish = entry->player.Get();
            if (!fish) {
                rows.push_back({rank, "(gone)", 0, 0, 0});
                continue;
            }
            rows.push_back({rank, fish->GetName(), fish->GetScore(), fish->EatCount(), fish->DeathCount()});
        }
        return rows;
    }

    // One line per fish: rank, name, score, eaten eggs, deaths. Control characters in names
    // are written as escapes so the columns stay in place.
    static std::string FormatRanking(const std::vector<RankRow>& rows) {
        std::string out;
        char line[160];
        for (const RankRow& r : rows) {
            std::snprintf(line, sizeof line, "%2d  %-14s %6d %6d %6d\n", r.rank, Printable(r.name).c_str(),
                          r.score, r.eatCount, r.deathCount);
            out += line;
        }
        return out;
    }

private:
    // The stored level is raised and read again, so no level-up is announced.
    static void RaiseLevelFor(game::arena::GameMode mode) {
        auto& grade = game::progression::GradeMgr::Instance();
        const int need = HomePilot::UnlockLevel(mode);
        if (grade.GetLevel() >= need) return;
        game::core::PrefsUtil::SetInt(
            game::progression::PrefKeys::TaskCounter(game::refdata::TaskType::GainRank), need);
        grade.Init();
    }

    static std::string Printable(const std::string& s) {
        std::string out;
        for (char c : s) {
            if (c == '\t') {
                out += "\\t";
            } else if (static_cast<unsigned char>(c) < 0x20) {
                out += '?';
            } else {
                out += c;
            }
        }
        return out;
    }

    void Send(game::core::GameEvent id, engine::Vector2 screen) {
        engine::ui::PointerEventData data;
        data.position = screen;
        data.pressPosition = screen;
        game::core::EventMgr::Dispatch(id, {data});
    }

    engine::Engine& engine_;
    engine::HeadlessBackend& backend_;
    bool freshPlayer_;
    bool pressed_ = false;
};

}  // namespace fishsim
