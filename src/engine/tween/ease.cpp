/*
 * Turns linear progress into eased progress with one switch over the curve kind. It keeps no
 * state, so calls are independent, and the clamp comes before the switch so that each branch can
 * count on t lying in [0, 1].
 */
#include "engine/tween/ease.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
}

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // The two halves meet at t = 0.5, where both formulas give 0.5; at t = 0.75 the second
            // gives 1 - 0.5 * 0.5 / 2 = 0.875.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.f) / 2;
        case Ease::InCirc:
            // The max keeps the root's argument from dropping below zero, where sqrt would return
            // NaN.
            return 1 - std::sqrt(std::max(0.f, 1 - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::max(0.f, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(std::max(0.f, 1 - 4 * t * t))) / 2
                            : (std::sqrt(std::max(0.f, 1 - std::pow(-2 * t + 2, 2.f))) + 1) / 2;
        case Ease::InExpo:
            // The power alone gives 2^-10, about 0.001, at t = 0, so the exact start needs its own
            // case.
            return t <= 0 ? 0 : std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
    }
    // Reached only by a value that is none of the enumerators, which then eases linearly.
    return t;
}

}  // namespace engine
