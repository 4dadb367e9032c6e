#pragma once

#include "game/core/singleton.hpp"

namespace game::arena {

enum class MatchState { None, Main, Wait, Game, Pause, WaitRevive, GameOver };
enum class GameMode { Classic = 0, SoloMode = 1, BattleRoyale = 2 };

// Holds the match state every moving object reads.
class MatchMgr : public core::Singleton<MatchMgr> {
public:
    MatchState state = MatchState::None;
    bool showRange = false;
    GameMode gameMode = GameMode::Classic;

    void Init() {}
    void Tick() {}
    void StartBattle() {}
    void BackMenu() {}
    GameMode GetGameMode() const { return gameMode; }
};

}  // namespace game::arena
