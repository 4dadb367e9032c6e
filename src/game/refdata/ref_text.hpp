#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::refdata {

// Text helpers for reading design tables. Every conversion is independent of the process locale:
// "." is the decimal point on every device.
struct RefText {
    // Removes white space at both ends: the ASCII white-space characters and, because table
    // authors paste them from other tools, the no-break space (U+00A0), the ideographic space
    // (U+3000) and the byte-order mark (U+FEFF).
    static std::string_view Trim(std::string_view s);
    static std::vector<std::string_view> Split(std::string_view s, char separator);
    // Letter case ignored for ASCII letters only; other bytes must match exactly.
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

    // Optional sign and decimal digits only; nothing else, and nothing out of range.
    static std::optional<int32_t> ParseInt32(std::string_view s);
    static std::optional<int64_t> ParseInt64(std::string_view s);
    // Optional sign, digits, optional "." fraction and optional exponent. With allowGroups the
    // integer digits may carry "," group separators, each followed by exactly three digits
    // ("1,000.5"); a decimal comma such as "0,5" is not a number. Infinity and NaN are not numbers.
    static std::optional<float> ParseFloat(std::string_view s, bool allowGroups);
    // Decimal digits only (no sign), as an enumeration value.
    static bool IsDigits(std::string_view s);
};

}  // namespace game::refdata
