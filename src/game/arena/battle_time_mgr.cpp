#include "game/arena/battle_time_mgr.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/core/event_mgr.hpp"

namespace game::arena {

using core::EventMgr;
using core::GameEvent;

void BattleTimeMgr::StartBattle() {
    elapsed = 0;
    EventMgr::Dispatch<GameEvent::BattleTimeChang>(kMatchTime);
}

void BattleTimeMgr::Tick() {
    elapsed += engine().time.deltaTime;
    EventMgr::Dispatch<GameEvent::BattleTimeChang>(kMatchTime - elapsed);
    if (elapsed >= kLastPhase)
        EventMgr::Dispatch<GameEvent::TipTimeChange>(kMatchTime - elapsed, TipType::Last);
    CheckTipTime(110);
    CheckTipTime(90);
    CheckTipTime(60);
    if (elapsed >= kMatchTime) {
        elapsed = 0;
        // Sorts the ranking and posts the game over, once per match.
        MatchMgr::Instance().EndMatch();
    }
}

void BattleTimeMgr::CheckTipTime(float mark) {
    // rint rounds halves to the even neighbour in the default rounding mode.
    if (std::rint(elapsed) == mark)
        EventMgr::Dispatch<GameEvent::TipTimeChange>(kMatchTime - mark, TipType::Normal);
}

}  // namespace game::arena
