#include "autopilot/match_driver.hpp"

#include <cstdio>

#include "autopilot/egg_steering.hpp"
#include "autopilot/home_pilot.hpp"
#include "engine/backend/headless/headless_backend.hpp"
#include "engine/engine.hpp"
#include "engine/ui/pointer_event.hpp"
#include "game/arena/base_player.hpp"
#include "game/arena/player.hpp"
#include "game/arena/rank_mgr.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/game_state_mgr.hpp"
#include "game/core/prefs_util.hpp"
#include "game/progression/grade_mgr.hpp"
#include "game/progression/pref_keys.hpp"

namespace autopilot {

namespace {

std::string Printable(const std::string& s) {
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

}  // namespace

bool MatchDriver::BootToMain(int maxFrames) {
    return backend_.RunUntil([] { return InMain(); }, maxFrames);
}

bool MatchDriver::InMain() {
    return game::core::GameStateMgr::Instance().curState == game::core::GameState::Main &&
           game::arena::MatchMgr::Instance().State() == game::arena::MatchState::Main;
}

bool MatchDriver::StartMatch(game::arena::GameMode mode, int maxFrames) {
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

bool MatchDriver::LeaveResult(ResultPilot::Choice choice, int maxFrames) {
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

void MatchDriver::RaiseLevelFor(game::arena::GameMode mode) {
    auto& grade = game::progression::GradeMgr::Instance();
    const int need = HomePilot::UnlockLevel(mode);
    if (grade.GetLevel() >= need) return;
    game::core::PrefsUtil::SetInt(game::progression::PrefKeys::TaskCounter(game::refdata::TaskType::GainRank),
                                  need);
    grade.Init();
}

bool MatchDriver::MatchOver() {
    return game::core::GameStateMgr::Instance().curState == game::core::GameState::GameOver;
}

void MatchDriver::Steer() {
    game::arena::Player* own = SteerableOwnFish();
    if (!own) return;
    const engine::Vector2 centre = StickPress(engine_);
    if (!pressed_) {
        Send<game::core::GameEvent::CtrlDown>(centre);
        pressed_ = true;
    }
    if (auto to = StickTowardsEgg(centre, own->transform()->position()))
        Send<game::core::GameEvent::CtrlDrag>(*to);
}

bool MatchDriver::RunToGameOver(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (MatchOver()) return true;
        Steer();
        backend_.RunFrames(1);
    }
    return MatchOver();
}

std::vector<RankRow> MatchDriver::Ranking() {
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

std::string MatchDriver::FormatRanking(const std::vector<RankRow>& rows) {
    std::string out;
    char line[160];
    for (const RankRow& r : rows) {
        std::snprintf(line, sizeof line, "%2d  %-14s %6d %6d %6d\n", r.rank, Printable(r.name).c_str(),
                      r.score, r.eatCount, r.deathCount);
        out += line;
    }
    return out;
}

template <game::core::GameEvent E>
void MatchDriver::Send(engine::Vector2 screen) {
    engine::ui::PointerEventData data;
    data.position = screen;
    data.pressPosition = screen;
    game::core::EventMgr::Dispatch<E>(data);
}

}  // namespace autopilot
