#include "game/core/game_state_mgr.hpp"

#include "engine/log/log.hpp"
#include "game/arena/match_mgr.hpp"

namespace game::core {

void GameStateMgr::ChangeState(GameState state) {
    if (state == curState) engine::LogError("The Same State, Please Check Code");
    curState = state;
    switch (state) {
        case GameState::None:
        case GameState::Loading:
        case GameState::GameOver: break;
        case GameState::Main: arena::MatchMgr::Instance().BackMenu(); break;
        case GameState::Battle: arena::MatchMgr::Instance().StartBattle(); break;
        default: engine::LogError("Undefined:{0}", static_cast<int>(state)); break;
    }
}

}  // namespace game::core
