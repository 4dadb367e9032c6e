#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace game::core {

// The only road to the preference store. Booleans are kept as the integers 1 and 0; a key never
// written gives the caller's default. An enumeration member used as a key stands for its name,
// which the enumeration's header gives through `EnumName(member)`.
class PrefsUtil {
public:
    static int GetInt(const std::string& key, int defaultValue);
    static void SetInt(const std::string& key, int value);
    static bool GetBool(const std::string& key, bool defaultValue);
    static void SetBool(const std::string& key, bool value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static void SetString(const std::string& key, const std::string& value);

    template <typename E>
    requires std::is_enum_v<E>
    static int GetInt(E member, int defaultValue) {
        return GetInt(std::string(EnumName(member)), defaultValue);
    }
    template <typename E>
    requires std::is_enum_v<E>
    static void SetInt(E member, int value) { SetInt(std::string(EnumName(member)), value); }
};

}  // namespace game::core
