/*
 * Turns the text of table cells into trimmed views, pieces and numbers. The integer parsers share
 * one template, while ParseFloat checks the grammar by hand and builds a plain copy for
 * std::from_chars to convert. A cell that doesn't fit gives nullopt rather than zero, so the
 * caller picks the default. The number parsers don't trim, so a cell with a space at either end
 * has to go through Trim first.
 */
#include "game/refdata/ref_text.hpp"

#include <charconv>
#include <cmath>

namespace game::refdata {

namespace {

// Length of a white-space sequence starting (front) or ending (back) at the edge of s, or 0.
size_t SpaceAtFront(std::string_view s) {
    if (s.empty()) return 0;
    unsigned char c = static_cast<unsigned char>(s[0]);
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    // These are UTF-8 sequences, so the count covers the whole character; removing a single byte
    // would leave a broken one behind.
    if (s.starts_with("\xC2\xA0")) return 2;
    if (s.starts_with("\xE3\x80\x80") || s.starts_with("\xEF\xBB\xBF")) return 3;
    return 0;
}

size_t SpaceAtBack(std::string_view s) {
    if (s.empty()) return 0;
    unsigned char c = static_cast<unsigned char>(s.back());
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    if (s.ends_with("\xC2\xA0")) return 2;
    if (s.ends_with("\xE3\x80\x80") || s.ends_with("\xEF\xBB\xBF")) return 3;
    return 0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

template <typename I>
std::optional<I> ParseInteger(std::string_view s) {
    if (s.empty()) return std::nullopt;
    bool negative = false;
    if (s[0] == '+' || s[0] == '-') {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    // One sign is already gone here, so "+-5" fails on its second sign and a lone "-" fails as
    // empty.
    if (s.empty() || !RefText::IsDigits(s)) return std::nullopt;
    // Parse the magnitude with its sign so that the lowest value is still in range.
    std::string text = negative ? "-" + std::string(s) : std::string(s);
    I value{};
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An out-of-range value ends here: as int32_t, "2147483648" gives nullopt while "-2147483648"
    // is read.
    if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string_view RefText::Trim(std::string_view s) {
    while (size_t n = SpaceAtFront(s)) s.remove_prefix(n);
    while (size_t n = SpaceAtBack(s)) s.remove_suffix(n);
    return s;
}

// Empty pieces are kept, so "a,,b" gives three and an empty text gives one empty piece. The pieces
// are views into s and must not outlive its text.
std::vector<std::string_view> RefText::Split(std::string_view s, char separator) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        size_t pos = s.find(separator, start);
        if (pos == std::string_view::npos) {
            out.push_back(s.substr(start));
            return out;
        }
        out.push_back(s.substr(start, pos - start));
        start = pos + 1;
    }
}

bool RefText::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

bool RefText::IsDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (!IsDigit(c)) return false;
    }
    return true;
}

std::optional<int32_t> RefText::ParseInt32(std::string_view s) {
    return ParseInteger<int32_t>(s);
}
std::optional<int64_t> RefText::ParseInt64(std::string_view s) {
    return ParseInteger<int64_t>(s);
}

// "-1,000.5" with groups allowed becomes "-1000.5" in plain. A leading "+" is dropped because
// std::from_chars does not accept one.
std::optional<float> RefText::ParseFloat(std::string_view s, bool allowGroups) {
    std::string plain;
    plain.reserve(s.size());
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') plain += '-';
        ++i;
    }
    // Integer digits, with group separators where allowed.
    size_t intDigits = 0, groupDigits = 0;
    // Once a comma has been seen, groupDigits counts the digits since the latest one.
    bool grouped = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (IsDigit(c)) {
            plain += c;
            ++intDigits;
            ++groupDigits;
            if (grouped && groupDigits > 3) return std::nullopt;
        } else if (c == ',' && allowGroups) {
            // The first group has one to three digits and later ones exactly three: "1000,000"
            // fails here on four digits, and ",5" on none.
            if (intDigits == 0 || (grouped && groupDigits != 3) || (!grouped && groupDigits > 3)) {
                return std::nullopt;
            }
            grouped = true;
            groupDigits = 0;
        } else {
            break;
        }
    }
    // The last group has no comma after it to check it, so "0,5" is turned down here.
    if (grouped && groupDigits != 3) return std::nullopt;
    size_t fracDigits = 0;
    if (i < s.size() && s[i] == '.') {
        plain += '.';
        for (++i; i < s.size() && IsDigit(s[i]); ++i) {
            plain += s[i];
            ++fracDigits;
        }
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." does not.
    if (intDigits + fracDigits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain += s[i++];
        size_t expDigits = 0;
        for (; i < s.size() && IsDigit(s[i]); ++i) {
            plain += s[i];
            ++expDigits;
        }
        if (expDigits == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    float value = 0;
    auto [p, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // The grammar sets no limit on size, so "1e99" gets this far and fails as too large for a
    // float.
    if (ec != std::errc() || p != plain.data() + plain.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace game::refdata
