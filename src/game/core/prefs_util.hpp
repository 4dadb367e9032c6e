#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "game/core/singleton.hpp"
#include "game/refdata/ref_enum_info.hpp"

namespace game::core {

// The name an enumeration member stands for as a preference key: the `EnumName(member)` its header
// declares, or the name its table description (RefEnumInfo) gives.
template <typename E>
requires std::is_enum_v<E> std::string PrefsKeyName(E member) {
    if constexpr (requires { EnumName(member); }) {
        return std::string(EnumName(member));
    } else if constexpr (requires { refdata::RefEnumInfo<E>::members; }) {
        return refdata::RefEnumName(member);
    } else {
        static_assert(sizeof(E) == 0, "the enumeration declares no member names (EnumName or RefEnumInfo)");
    }
}

// The only road to the preference store. Booleans are kept as the integers 1 and 0; a key never
// written gives the caller's default. An enumeration member used as a key stands for its name. It
// reads the store of the engine its instance was made for.
class PrefsUtil : public Singleton<PrefsUtil> {
public:
    static int GetInt(const std::string& key, int defaultValue);
    static void SetInt(const std::string& key, int value);
    static bool GetBool(const std::string& key, bool defaultValue);
    static void SetBool(const std::string& key, bool value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static void SetString(const std::string& key, const std::string& value);

    template <typename E>
    requires std::is_enum_v<E>
    static int GetInt(E member, int defaultValue) { return GetInt(PrefsKeyName(member), defaultValue); }
    template <typename E>
    requires std::is_enum_v<E>
    static void SetInt(E member, int value) { SetInt(PrefsKeyName(member), value); }
};

}  // namespace game::core
