/*
 * Reads a JSON file of texts into a key-to-text map that is queried with defaults. OpenAppSettings
 * loads the file, passes its text to Parse and copies the result into the settings it returns. A
 * failure on the way ends in empty settings, so callers need no error path.
 */
#include "engine/platform/app_settings.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log/log.hpp"
#include "engine/platform/prefs_store.hpp"

namespace engine {

std::string AppSettings::Text(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

std::optional<std::map<std::string, std::string>> AppSettings::Parse(const std::string& text,
                                                                     std::string* error) {
    // The false argument turns off exceptions: malformed text comes back as a discarded value,
    // which the next check tells apart from valid JSON of another kind, such as an array.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (error) *error = doc.is_discarded() ? "not JSON" : "not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, std::string> out;
    for (auto& [key, value] : doc.items()) {
        if (!value.is_string()) {
            LogWarning("app setting {0} is not a text, skipped", key);
            continue;
        }
        out[key] = value.get<std::string>();
    }
    return out;
}

AppSettings OpenAppSettings(const std::string& dir) {
    AppSettings settings;
    if (dir.empty()) return settings;
    std::string path = dir + "/" + AppSettings::kFileName;
    std::ifstream in(path, std::ios::binary);
    if (!in) return settings;
    // One byte beyond the limit is enough to detect an oversized file without reading it all:
    // 65536 bytes pass, while a 65537th makes the size check below fail.
    std::string text(AppSettings::kMaxFileSize + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A shorter file ends the read early and sets the stream's fail state, so the count of bytes
    // read decides the length, not the stream's state.
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > AppSettings::kMaxFileSize) {
        LogError("app settings file {0} is larger than {1} bytes, ignored", path, AppSettings::kMaxFileSize);
        return settings;
    }
    std::string error;
    auto values = AppSettings::Parse(text, &error);
    if (!values) {
        LogError("app settings file {0} is unreadable ({1}), ignored", path, error);
        return settings;
    }
    for (auto& [k, v] : *values) settings.Set(k, v);
    LogInfo("app settings read from {0}", path);
    return settings;
}

}  // namespace engine
