#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// The platform's key-value store for the player's saved state. One key holds one value of one
// kind; reading a key as another kind than it holds gives the caller's default. Every change is
// kept at once (write-through): nothing batches or needs a flush.
class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    bool HasKey(const std::string& key) const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    using Value = std::variant<int, float, std::string>;
    const std::map<std::string, Value>& values() const { return values_; }

protected:
    // Called after every change with the full new contents.
    virtual void Persist() {}
    std::map<std::string, Value> values_;

private:
    void Put(const std::string& key, Value v);
};

// Keeps everything in memory (tests, or a platform without storage).
class MemoryPrefsStore : public PrefsStore {};

// Keeps the values in one JSON file. Every change rewrites the file atomically (a temporary file
// in the same folder, flushed to disk, renamed over the old one, and the folder flushed), so a
// crash at any moment leaves either the old or the new file. A file that cannot be read or parsed
// is reported, moved aside under a new name and kept; the store then starts empty.
class FilePrefsStore : public PrefsStore {
public:
    static constexpr const char* kFileName = "prefs.json";

    // Opens (and creates when missing) the folder `dir` and reads its preference file.
    explicit FilePrefsStore(std::string dir);

    const std::string& path() const { return path_; }
    // Where an unreadable file was moved, when that happened while opening.
    const std::string& setAsidePath() const { return setAside_; }
    // False when the folder cannot be written or a bad file could not be moved out of the way:
    // changes are then kept in memory only, so the file on disk is never overwritten.
    bool writable() const { return writable_; }

    // The JSON text of a set of values, and the values read back from such a text (nothing
    // when the text is not a preference file).
    static std::string Serialize(const std::map<std::string, Value>& values);
    static std::optional<std::map<std::string, Value>> Parse(const std::string& text);

protected:
    void Persist() override;

private:
    void Load();
    bool SetAside(const std::string& reason);

    std::string dir_;
    std::string path_;
    std::string setAside_;
    bool writable_ = true;
    bool failing_ = false;
};

// The folder for the player's data of the application whose folder is named `appFolder`:
// $XDG_DATA_HOME/APP when that is an absolute path, else $HOME/.local/share/APP; empty when
// neither is known.
std::string DefaultDataDir(const std::string& appFolder);

// The file store in `dir`; a memory store, with a warning, when `dir` is empty (no folder known).
std::shared_ptr<PrefsStore> OpenPrefsStore(const std::string& dir);

}  // namespace engine
