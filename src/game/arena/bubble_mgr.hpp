#pragma once

#include "engine/math/vector.hpp"
#include "engine/routine/routine.hpp"
#include "game/core/singleton.hpp"

namespace game::arena {

// The ambient-bubble timer, and a burst of bubbles around the own fish.
class BubbleMgr : public core::Singleton<BubbleMgr> {
public:
    static constexpr int kMinBursts = 4;        // bubble effects in one burst
    static constexpr int kMaxBursts = 8;        // inclusive
    static constexpr float kLongestWait = 2.f;  // seconds of game time, at most, before each effect
    static constexpr float kRadius = 8.f;       // world units either way of the own fish (a square)

    float timer = 0;
    float interval = 0;

    void Init();
    // Every frame in every state: restarts the timer with a new interval of 5 to 10 seconds when
    // it runs out. The timer only keeps time; it starts no burst.
    void Tick();
    // Four to eight bubble effects at random spots within 8 units of where the own fish is when
    // the burst starts, each after a wait of up to 2 seconds.
    engine::Routine BubbleBurst();
};

}  // namespace game::arena
