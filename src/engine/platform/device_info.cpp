/*
 * Turns the system's locale name and clock into the engine's language and date values, keeping
 * nothing between calls.
 */
#include "engine/platform/device_info.hpp"

#include <ctime>

namespace engine {

SystemLanguage LanguageFromLocale(const std::string& locale) {
    // Tested before plain zh, which would match these too: zh_TW.UTF-8 gives Traditional, zh_CN
    // Simplified.
    if (locale.rfind("zh_TW", 0) == 0 || locale.rfind("zh_HK", 0) == 0)
        return SystemLanguage::ChineseTraditional;
    if (locale.rfind("zh", 0) == 0) return SystemLanguage::ChineseSimplified;
    if (locale.rfind("en", 0) == 0 || locale.empty() || locale == "C" || locale == "POSIX")
        return SystemLanguage::English;
    if (locale.rfind("fr", 0) == 0) return SystemLanguage::French;
    if (locale.rfind("de", 0) == 0) return SystemLanguage::German;
    if (locale.rfind("ja", 0) == 0) return SystemLanguage::Japanese;
    if (locale.rfind("ru", 0) == 0) return SystemLanguage::Russian;
    if (locale.rfind("es", 0) == 0) return SystemLanguage::Spanish;
    return SystemLanguage::Unknown;
}

LocalDate SystemToday() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm counts years from 1900 and months from 0, so 126 and 0 become January 2026.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

}  // namespace engine
