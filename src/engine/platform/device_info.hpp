#pragma once

#include <functional>
#include <string>

namespace engine {

// The platform's language enumeration, as the host reports it.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown
};

struct LocalDate {
    int year = 2026, month = 1, day = 1;
    bool operator==(const LocalDate&) const = default;
};

// Language, local date and screen of the device; tests set them.
struct DeviceInfo {
    SystemLanguage language = SystemLanguage::English;
    // The local date, read afresh at every call of Today(): from `clock` when one is set (the
    // device's calendar, or a test's), else the pinned `today`.
    std::function<LocalDate()> clock;
    LocalDate today{};
    LocalDate Today() const { return clock ? clock() : today; }
    int screenWidth = 750;    // pixels
    int screenHeight = 1334;  // pixels
    bool isMobilePlatform = false;
};

SystemLanguage LanguageFromLocale(const std::string& locale);
LocalDate SystemToday();

}  // namespace engine
