// ArenaMgr: deaths in play, the respawns after them, and the battle-royale end.

#include "game/arena/arena_mgr.hpp"

#include "engine/engine.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/core/co_delegator.hpp"
#include "game/core/event_mgr.hpp"

namespace game::arena {

using core::EventMgr;
using core::GameEvent;

bool ArenaMgr::MatchRunning() {
    const auto& match = MatchMgr::Instance();
    return match.State() == MatchState::Game && !match.MatchEnded();
}

void ArenaMgr::OnPlayerDie(const core::events::PlayerDie&) {
    if (!MatchRunning()) return;  // a death after the end changes nothing
    if (MatchMgr::Instance().CurrentMode().eliminates) {
        EndBattleRoyale();
    } else {
        StartPlayerRespawn();
    }
}

// Modes that do not eliminate start one countdown per dead bot, so several can run side by side.
void ArenaMgr::OnEnemyDie(const core::events::EnemyDie& args) {
    if (!MatchRunning()) return;
    if (!MatchMgr::Instance().CurrentMode().eliminates) {
        core::CoDelegator::Run(RespawnAfterDelay(FishKind::Enemy));
        return;
    }
    // BasePlayer::DeathCheck has already taken the fish out before it sends the event; removing it
    // again is a no-op, and the count below covers survivors only.
    RemoveFish(args.fish);
    if (fishList_.size() <= 1) EndBattleRoyale();
}

void ArenaMgr::StartPlayerRespawn() {
    // Allows one pending respawn of the own fish at a time; SpawnPlayer clears the flag.
    if (playerDied_) return;
    playerDied_ = true;
    core::CoDelegator::Run(RespawnAfterDelay(FishKind::Player));
}

engine::Routine ArenaMgr::RespawnAfterDelay(FishKind kind) {
    float elapsed = 0;
    for (;;) {
        // Time is added before the event goes out, so with frames of 1 s the events carry 2, 1 and
        // 0 seconds left; a longer last frame makes the value negative.
        elapsed += engine().time.deltaTime;
        if (kind == FishKind::Player) {
            float left = RespawnDelay - elapsed;
            EventMgr::Dispatch<GameEvent::ReliveTimeChange>(left / RespawnDelay, left);
        }
        co_await engine::NextFrame{};
        // Tested after the wait, so the fish appears one frame after the event that reported the
        // time as used up.
        if (elapsed >= RespawnDelay) break;
    }
    if (kind == FishKind::Enemy) {
        SpawnEnemy(false);
    } else {
        SpawnPlayer(false);
        // Sent after SpawnPlayer, so listeners already find the new fish through player().
        EventMgr::Dispatch<GameEvent::Relive>(FishKind::Player);
    }
}

void ArenaMgr::EndBattleRoyale() {
    MatchMgr::Instance().EndMatch();
}

void ArenaMgr::OnGameOver(const core::events::GameOver&) {
    // Pending respawn countdowns run through CoDelegator, so stopping them here keeps fish from
    // appearing after the end.
    core::CoDelegator::StopAll();
}

}  // namespace game::arena
