/*
 * Switches the application state in a fixed order: the state is stored, the window groups close,
 * the new window opens, and last the match manager is told.
 */
#include "game/core/game_state_mgr.hpp"

#include "engine/log/log.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/core/screens.hpp"

namespace game::core {

void GameStateMgr::ChangeState(GameState state) {
    // Asking for the current state again logs an error but does not stop the change: the groups
    // still close and the window is opened anew.
    if (state == curState) engine::LogError("The Same State, Please Check Code");
    curState = state;
    auto& windows = Screens::Current();
    for (int g = 0; g < kStateGroups; ++g) windows.CloseGroup(g);
    switch (state) {
        case GameState::None:
            break;
        case GameState::Loading:
            windows.Open("LoadingWindow");
            break;
        case GameState::Main:
            windows.Open("MainWindow");
            arena::MatchMgr::Instance().BackMenu();
            break;
        case GameState::Battle:
            windows.Open("BattleWindow");
            arena::MatchMgr::Instance().StartBattle();
            break;
        case GameState::GameOver:
            windows.Open("GameOverWindow");
            break;
        default:
            engine::LogError("Undefined:{0}", static_cast<int>(state));
            break;
    }
}

}  // namespace game::core
