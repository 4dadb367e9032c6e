/*
 * Answers typed lookups from one map of doubles, which Update replaces as a whole before it calls
 * the listeners. The file variant fills that map at most once, in its constructor: it reads a
 * bounded amount of text, Parse keeps the numeric members, and Update stores them. When reading or
 * parsing fails the map stays empty and updated() stays false, so lookups return the caller's
 * defaults.
 */
#include "engine/platform/remote_settings.hpp"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log/log.hpp"

namespace engine {

int RemoteSettings::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    double v = it->second;
    // Tested before the cast, because converting a double outside int's range is undefined. 3.0
    // gives 3, while 3.5, 3e9 and NaN give the default.
    if (!std::isfinite(v) || v != std::floor(v) || v < std::numeric_limits<int>::min() ||
        v > std::numeric_limits<int>::max()) {
        LogWarning("remote setting {0} is not a whole number: {1}", key, v);
        return defaultValue;
    }
    return static_cast<int>(v);
}

float RemoteSettings::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : static_cast<float>(it->second);
}

int RemoteSettings::AddUpdatedListener(Listener listener) {
    int id = nextId_++;
    listeners_.emplace_back(id, listener);
    if (updated_ && listener) listener();
    return id;
}

void RemoteSettings::RemoveUpdatedListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void RemoteSettings::Update(Values values) {
    values_ = std::move(values);
    updated_ = true;
    // Walks a copy, so a listener may add or remove listeners without upsetting the loop. One
    // removed during the notice is still called this time.
    auto copy = listeners_;
    for (auto& [id, l] : copy) {
        if (l) l();
    }
}

std::optional<RemoteSettings::Values> FileRemoteSettings::Parse(const std::string& text, std::string* error) {
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (error) *error = doc.is_discarded() ? "not JSON" : "not a JSON object";
        return std::nullopt;
    }
    Values out;
    for (auto& [key, value] : doc.items()) {
        if (!value.is_number()) {
            LogWarning("remote setting {0} is not a number, skipped", key);
            continue;
        }
        out[key] = value.get<double>();
    }
    return out;
}

FileRemoteSettings::FileRemoteSettings(std::string path) : path_(std::move(path)) {
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;  // no file: the built-in values stand
    std::string text;
    // One byte above the limit tells a file of exactly 65536 bytes, which is accepted, from a
    // longer one without reading all of it.
    text.resize(kMaxFileSize + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxFileSize) {
        LogError("remote settings file {0} is larger than {1} bytes, ignored", path_, kMaxFileSize);
        return;
    }
    std::string error;
    auto values = Parse(text, &error);
    if (!values) {
        LogError("remote settings file {0} is unreadable ({1}), ignored", path_, error);
        return;
    }
    LogInfo("remote settings read from {0}", path_);
    Update(std::move(*values));
}

std::shared_ptr<RemoteSettings> OpenRemoteSettings(const std::string& dir) {
    if (dir.empty()) return std::make_shared<RemoteSettings>();
    return std::make_shared<FileRemoteSettings>(dir + "/" + FileRemoteSettings::kFileName);
}

}  // namespace engine
