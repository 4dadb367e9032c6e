#pragma once

namespace engine {

// The easing curves tweens can use (the usual Penner set). OutQuad is the default.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InCirc,
    OutCirc,
    InOutCirc,
    InExpo,
    OutExpo,
    InOutExpo,
};

constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for t in [0, 1]; t outside is clamped. Every curve gives 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

}  // namespace engine
