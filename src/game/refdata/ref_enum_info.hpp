#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/refdata/ref_text.hpp"

namespace game::refdata {

// Names and values of an enumeration that table cells name. Specialise with
//   static constexpr std::string_view name;            // the enumeration's name, for messages
//   static constexpr std::pair<std::string_view, E> members[];  // in declaration order
template <typename E>
struct RefEnumInfo;

// The member whose name equals the text ignoring letter case, or whose value a text of decimal
// digits gives. A number that is no member's value names nothing (it never becomes an undefined
// member), and neither does a sign or a list of values.
template <typename E>
std::optional<E> RefEnumParse(std::string_view text) {
    using Info = RefEnumInfo<E>;
    if (RefText::IsDigits(text)) {
        auto value = RefText::ParseInt64(text);
        if (!value) return std::nullopt;
        for (const auto& [memberName, member] : Info::members) {
            if (static_cast<long long>(member) == *value) return member;
        }
        return std::nullopt;
    }
    for (const auto& [memberName, member] : Info::members) {
        if (RefText::EqualsIgnoreCase(memberName, text)) return member;
    }
    return std::nullopt;
}

// The member's name, or its value in decimal when it is no member.
template <typename E>
std::string RefEnumName(E value) {
    for (const auto& [memberName, member] : RefEnumInfo<E>::members) {
        if (member == value) return std::string(memberName);
    }
    return std::to_string(static_cast<long long>(value));
}

}  // namespace game::refdata
