#pragma once

#include <string>

#include "engine/platform/device_info.hpp"

namespace game::refdata {

// The text table and the current language.
class RefLanguage {
public:
    // Chooses the language for the device's system language and posts LangChange.
    static void SetLanguage(engine::SystemLanguage systemLanguage);
    static engine::SystemLanguage CurLanguage();
    // The text to show for an English key in the current language.
    static std::string Get(const std::string& key);
};

}  // namespace game::refdata
