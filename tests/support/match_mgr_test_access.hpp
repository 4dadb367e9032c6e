#pragma once

#include "game/arena/match_mgr.hpp"

namespace game::arena {

// For tests only: puts the match manager in a state the game's own flow reaches by playing, without
// the flow's side effects (managers started, events sent, prefs written).
struct MatchMgrTestAccess {
    static void ForceState(MatchState s) { MatchMgr::Instance().state = s; }
    // The mode without storing it, so a stored mode's text stays as the test wrote it.
    static void ForceMode(GameMode mode) { MatchMgr::Instance().gameMode = mode; }
    static void ForceKillStreak(int n) { MatchMgr::Instance().killStreak = n; }
};

}  // namespace game::arena
