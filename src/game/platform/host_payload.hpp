#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game::platform {

// Payload of the five ad callbacks: `param` is the slot id in decimal; `type` and `msg` are only
// logged.
struct AdCallbackInfo {
    std::string type;
    std::string param;
    std::string msg;
};

// Payload of the payment callbacks; both only logged.
struct PayCallbackInfo {
    std::string param;
    std::string msg;
};

// Reading of the host's JSON texts. Texts longer than kMaxPayloadBytes or nested deeper than
// kMaxPayloadDepth are refused before parsing; anything that is not a JSON object is refused.
// Members missing or not texts read as "". The reason of a refusal goes to `error`. Never throws.
constexpr size_t kMaxPayloadBytes = 16 * 1024;
constexpr int kMaxPayloadDepth = 8;

std::optional<AdCallbackInfo> ParseAdCallbackInfo(std::string_view text, std::string* error = nullptr);
std::optional<PayCallbackInfo> ParsePayCallbackInfo(std::string_view text, std::string* error = nullptr);

// A decimal 32-bit integer: an optional '-' and one or more digits, leading zeros allowed ("101",
// "0101", "-1"); nothing for any other text (blanks, '+') or a value out of range.
std::optional<int> ParseSlot(std::string_view text);

}  // namespace game::platform
