#pragma once

#include "engine/platform/device_info.hpp"

namespace game::refdata {

// The text table and the current language.
class RefLanguage {
public:
    // Chooses the language for the device's system language and posts LangChange.
    static void SetLanguage(engine::SystemLanguage systemLanguage);
};

}  // namespace game::refdata
