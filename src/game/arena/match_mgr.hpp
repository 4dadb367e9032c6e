#pragma once

#include "game/core/event_mgr.hpp"
#include "game/core/singleton.hpp"
#include "game/progression/sign_mgr.hpp"
#include "game/progression/tip_mgr.hpp"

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
    // Each entry of the home screen: notices left from the match are dropped, a new calendar day is
    // counted, and what that produced is shown.
    void BackMenu() {
        progression::TipMgr::Instance().Clear();
        progression::SignMgr::Instance().BackMenu();
        state = MatchState::Main;
        core::EventMgr::Dispatch(core::GameEvent::CheckTip, {});
    }
    GameMode GetGameMode() const { return gameMode; }
};

}  // namespace game::arena
