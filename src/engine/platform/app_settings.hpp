#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

// Texts a build is configured with (store identifiers, web addresses, placement ids), read once at
// start-up. A key that is not set reads as its default, so an empty settings file sends nothing
// anywhere.
class AppSettings {
public:
    static constexpr const char* kFileName = "app_settings.json";
    static constexpr size_t kMaxFileSize = 64 * 1024;  // bytes
    // "1" lets downloads and opened links use plain http beyond this machine's hosts.
    static constexpr const char* kAllowPlainHttp = "allowPlainHttp";

    std::string Text(const std::string& key, const std::string& defaultValue = "") const;
    void Set(const std::string& key, std::string value) { values_[key] = std::move(value); }
    bool AllowsPlainHttp() const { return Text(kAllowPlainHttp) == "1"; }

    // The texts of a settings text: a JSON object whose members are texts. Nothing, and a reason,
    // when the text is not such an object; members that are not texts are logged and skipped.
    static std::optional<std::map<std::string, std::string>> Parse(const std::string& text,
                                                                   std::string* error = nullptr);

private:
    std::map<std::string, std::string> values_;
};

// The settings of `dir`'s settings file (`dir` empty: the player's data folder). No file gives
// empty settings; a file too large or unreadable is logged and gives empty settings.
AppSettings OpenAppSettings(const std::string& dir);

}  // namespace engine
