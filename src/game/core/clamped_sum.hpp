#pragma once

#include <string_view>

namespace game::core {

// a + b held inside the 32-bit range: numbers read from a save may sit at the limit, and a sum past
// either end stays at that end (logged with `what`) instead of wrapping round.
int ClampedSum(int a, long long b, std::string_view what);

}  // namespace game::core
