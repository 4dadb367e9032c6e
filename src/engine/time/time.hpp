#pragma once

#include <cstdint>

namespace engine {

// The frame clock: scaled game time, unscaled real time and the fixed physics step.
struct Time {
    static constexpr double kFixedStep = 0.02;  // seconds of game time per physics step (50 a second)

    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;      // real seconds since start
    float deltaTime = 0;          // scaled seconds of this frame
    float unscaledDeltaTime = 0;  // real seconds of this frame
    float timeScale = 1;          // game seconds per real second
    double fixedAccumulator = 0;  // scaled seconds not yet taken by a fixed step
    uint64_t frameCount = 0;      // number of the frame being run (1 for the first)

    void BeginFrame(float realDelta) {
        ++frameCount;
        unscaledDeltaTime = realDelta;
        deltaTime = realDelta * timeScale;
        time += deltaTime;
        unscaledTime += realDelta;
        fixedAccumulator += deltaTime;
    }
};

}  // namespace engine
