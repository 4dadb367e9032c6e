#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/device_info.hpp"

namespace game::progression {

// Calendar dates as the saved state keeps them: "YYYY-MM-DD", independent of the device's locale.
// Days are counted on the calendar, never from clock instants, so a 23- or 25-hour day around a
// daylight-saving change still counts as exactly one day.
class DateUtil {
public:
    static std::string ToText(const engine::LocalDate& d);
    // The date a "YYYY-MM-DD" text names, or nothing when the text is not exactly such a date.
    static std::optional<engine::LocalDate> FromText(std::string_view text);
    static bool IsValid(const engine::LocalDate& d);

    // Whole days from `from` to `to`: negative when `to` is earlier.
    static long long DaysBetween(const engine::LocalDate& from, const engine::LocalDate& to);
    static engine::LocalDate AddDays(const engine::LocalDate& d, long long days);
};

}  // namespace game::progression
