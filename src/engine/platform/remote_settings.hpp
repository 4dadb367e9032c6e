#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Numbers a remote-settings service delivers by key, and its "updated" notice. The notice is given
// on the main thread; a listener added after the values arrived hears it at once, so a late
// subscriber never misses the one update of a run.
class RemoteSettings {
public:
    using Listener = std::function<void()>;
    using Values = std::map<std::string, double>;

    virtual ~RemoteSettings() = default;

    bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
    // The value under `key`, or the default when the service has none (or, for an int, when the
    // value is not a whole number in range).
    int GetInt(const std::string& key, int defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    bool updated() const { return updated_; }

    int AddUpdatedListener(Listener listener);
    void RemoveUpdatedListener(int id);

    // New values have arrived: keep them and give the notice.
    void Update(Values values);

private:
    Values values_;
    bool updated_ = false;
    int nextId_ = 1;
    std::vector<std::pair<int, Listener>> listeners_;
};

// The desktop service: an optional JSON object of numbers in a file, read once when opened. No
// file means no update at all, so every reader keeps its built-in default. A file that cannot be
// read or is not such an object is reported and ignored; members that are not numbers are
// reported and skipped.
class FileRemoteSettings : public RemoteSettings {
public:
    static constexpr const char* kFileName = "remote_config.json";
    static constexpr size_t kMaxFileSize = 64 * 1024;  // bytes

    explicit FileRemoteSettings(std::string path);
    const std::string& path() const { return path_; }

    // The numbers of a settings text; nothing (and a reason) when the text is not a JSON object.
    static std::optional<Values> Parse(const std::string& text, std::string* error = nullptr);

private:
    std::string path_;
};

// The file service for `dir`'s settings file; defaults only when `dir` is empty (no folder known).
std::shared_ptr<RemoteSettings> OpenRemoteSettings(const std::string& dir);

}  // namespace engine
