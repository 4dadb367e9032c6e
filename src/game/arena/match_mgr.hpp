#pragma once

#include "game/core/singleton.hpp"

namespace game::arena {

enum class MatchState { None, Main, Wait, Game, Pause, WaitRevive, GameOver };

// Holds the match state every moving object reads.
class MatchMgr : public core::Singleton<MatchMgr> {
public:
    MatchState state = MatchState::None;

    void Init() {}
    void Tick() {}
    void StartBattle() {}
    void BackMenu() {}
};

}  // namespace game::arena
