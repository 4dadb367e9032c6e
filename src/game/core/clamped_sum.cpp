#include "game/core/clamped_sum.hpp"

#include <limits>
#include <string>

#include "engine/log/log.hpp"

namespace game::core {

int ClampedSum(int a, long long b, std::string_view what) {
    constexpr long long kMin = std::numeric_limits<int>::min();
    constexpr long long kMax = std::numeric_limits<int>::max();
    // b comes from an int or a small product of ints, so the long long sum cannot overflow.
    const long long sum = static_cast<long long>(a) + b;
    if (sum >= kMin && sum <= kMax) return static_cast<int>(sum);
    const int held = sum > kMax ? static_cast<int>(kMax) : static_cast<int>(kMin);
    engine::LogError("{0} {1} + {2} is out of range; kept at {3}", std::string(what), a, b, held);
    return held;
}

}  // namespace game::core
