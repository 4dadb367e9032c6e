#pragma once

#include "game/core/singleton.hpp"

namespace game::core {

enum class GameState { None = 0, Loading = 1, Main = 2, Battle = 3, GameOver = 4 };

// The application state machine: each change closes the windows of groups 0 to 4 and opens the
// state's window; the home screen and the match also tell the match manager.
class GameStateMgr : public Singleton<GameStateMgr> {
public:
    // As many window groups as there are states.
    static constexpr int kStateGroups = 5;

    GameState curState = GameState::None;
    void ChangeState(GameState state);
};

}  // namespace game::core
