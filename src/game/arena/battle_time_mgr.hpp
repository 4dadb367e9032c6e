#pragma once

#include "game/core/singleton.hpp"

namespace game::arena {

// The kind of a remaining-time notice: the three marks, or every frame of the last phase.
enum class TipType { Normal = 0, Last = 1 };

// Times the 120 seconds of play. Ticked only while the match is in play, so neither the wait
// before it nor the time after the game over counts.
class BattleTimeMgr : public core::Singleton<BattleTimeMgr> {
public:
    static constexpr float kMatchTime = 120;  // seconds of game time in play
    static constexpr float kLastPhase = 115;  // seconds of play after which the last-seconds tip counts down

    float elapsed = 0;

    // The clock back to 0; the clock text shows 120.
    void StartBattle();
    // Advances by the frame time, posts the time left and the tips, and ends the match at 120 s.
    void Tick();
    // The tip at one mark, on every frame whose elapsed time rounds (halves to even) to it.
    void CheckTipTime(float mark);
};

}  // namespace game::arena
