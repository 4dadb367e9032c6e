#pragma once

#include "game/core/singleton.hpp"

namespace game::core {

enum class GameState { None = 0, Loading = 1, Main = 2, Battle = 3, GameOver = 4 };

// The application state machine: each change closes the open windows and opens the state's window.
class GameStateMgr : public Singleton<GameStateMgr> {
public:
    GameState curState = GameState::None;
    void ChangeState(GameState state);
};

}  // namespace game::core
