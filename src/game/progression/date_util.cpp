/*
 * Converts dates between text, year-month-day fields and a running day number, on which
 * differences and additions are plain integer arithmetic. Text is checked for shape, digits and
 * calendar range in turn, so `FromText` returns only dates that pass `IsValid`; the arithmetic
 * expects valid dates.
 */
#include "game/progression/date_util.hpp"

#include <charconv>
#include <cstdio>

namespace game::progression {

namespace {

bool IsLeap(long long y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// `m` indexes the table, so it must be 1 to 12; `IsValid` tests the month before calling this.
int DaysInMonth(long long y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil-days algorithm).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // Years start in March here, so January and February belong to the year before and the leap
    // day comes last.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted to round down: -1 gives era
    // -1, not 0.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day within the March-based year, from 0: 1 January gives (153 * 10 + 2) / 5 = 306.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The inverse of `DaysFromCivil`. Day 0 becomes era 4, year 369 of it, day 306, month index 10: 1
// January of March-based year 1969, and the final step adds one to give 1970.
engine::LocalDate CivilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

bool ParseDigits(std::string_view s, int& out) {
    // `from_chars` alone accepts a minus sign, so "-123" would pass as a year.
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

std::string DateUtil::ToText(const engine::LocalDate& d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

bool DateUtil::IsValid(const engine::LocalDate& d) {
    return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= DaysInMonth(d.year, d.month);
}

std::optional<engine::LocalDate> DateUtil::FromText(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    engine::LocalDate d;
    if (!ParseDigits(text.substr(0, 4), d.year) || !ParseDigits(text.substr(5, 2), d.month) ||
        !ParseDigits(text.substr(8, 2), d.day)) {
        return std::nullopt;
    }
    if (!IsValid(d)) return std::nullopt;
    return d;
}

long long DateUtil::DaysBetween(const engine::LocalDate& from, const engine::LocalDate& to) {
    return DaysFromCivil(to.year, to.month, to.day) - DaysFromCivil(from.year, from.month, from.day);
}

engine::LocalDate DateUtil::AddDays(const engine::LocalDate& d, long long days) {
    return CivilFromDays(DaysFromCivil(d.year, d.month, d.day) + days);
}

}  // namespace game::progression
