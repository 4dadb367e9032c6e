#pragma once

#include "engine/engine.hpp"
#include "engine/scene/component.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/core/game_state_mgr.hpp"

// Review harness for --match: once the start-up has reached the home screen, enters a match of the
// given mode the way the start button does.
class DirectMatch : public engine::Component {
public:
    game::arena::GameMode mode = game::arena::GameMode::Classic;

    void OnFrame() override {
        auto& states = game::core::GameStateMgr::Instance();
        if (states.curState != game::core::GameState::Main) return;
        game::arena::MatchMgr::Instance().gameMode = mode;
        states.ChangeState(game::core::GameState::Battle);
        engine::Engine::Current()->Destroy(gameObject());
    }

    static void Request(engine::Engine& e, game::arena::GameMode mode) {
        e.CreateGameObject("DirectMatch")->AddComponent<DirectMatch>()->mode = mode;
    }
};
