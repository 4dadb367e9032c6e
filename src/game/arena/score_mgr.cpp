/*
 * Receives the final score through OverScore, stores it and compares it with the saved best, and
 * only then sends AddOverExp and SwitchOver, so their listeners can already read score and
 * isNewRecord.
 */
#include "game/arena/score_mgr.hpp"

#include "game/arena/match_mgr.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/prefs_util.hpp"

namespace game::arena {

using core::EventMgr;
using core::GameEvent;

void ScoreMgr::AddListeners() {
    EventMgr::AddListener<GameEvent::OverScore>(this, &ScoreMgr::OnOverScore);
}

void ScoreMgr::RemoveListeners() {
    EventMgr::RemoveListener<GameEvent::OverScore>(this, &ScoreMgr::OnOverScore);
}

void ScoreMgr::OnOverScore(const core::events::OverScore& args) {
    SetScore(args.score);
    EventMgr::Dispatch<GameEvent::AddOverExp>(score);
    EventMgr::Dispatch<GameEvent::SwitchOver>();
}

void ScoreMgr::SetScore(int n) {
    const int old = score;
    score = n;
    // Sends the change first and the new value second: going from 40 to 100 sends 60 and 100.
    EventMgr::Dispatch<GameEvent::ScoreChange>(n - old, n);
    isNewRecord = false;
    // Equalling the best is no record, and a mode with nothing stored counts as 0, so a first
    // score of 0 is none either.
    if (GetBestScore() < n) {
        isNewRecord = true;
        SaveBestScore(n);
    }
}

void ScoreMgr::SaveBestScore(int n) {
    core::PrefsUtil::SetInt(CurrentKey(), n);
    EventMgr::Dispatch<GameEvent::BestScoreChange>(n);
}

int ScoreMgr::GetBestScore() const {
    return core::PrefsUtil::GetInt(CurrentKey(), 0);
}

std::string ScoreMgr::CurrentKey() {
    return std::string(BestScoreKey) + GameModeName(MatchMgr::Instance().GetGameMode());
}

}  // namespace game::arena
