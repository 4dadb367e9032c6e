#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace engine {

// The platform's key-value store for the player's saved state. One key holds one value of one
// kind; reading a key as another kind than it holds gives the caller's default. Every change is
// visible to readers at once; a store that keeps its values somewhere writes them behind (see
// FilePrefsStore), so no setter ever waits for a disk. Main thread only.
class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    bool HasKey(const std::string& key) const;

    // Setting a key to the value and kind it already holds changes nothing and marks nothing to
    // be saved; setting an absent key always creates it, also with a default value.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value>;
    const Values& values() const { return values_; }
    // True while a change has not yet been handed to the writer.
    bool dirty() const { return dirty_; }

    // Called by the engine between frames: the place where a store takes the snapshot it saves,
    // so a saved file never holds part of a frame's changes.
    virtual void EndFrame() {}
    // Saves the pending changes at the next end of frame without waiting for the pacing (scene
    // loads, the end of a match).
    virtual void SaveSoon() {}
    // Saves the pending changes and waits until they are kept (exit, a request to stop).
    virtual void Flush() {}

protected:
    Values values_;
    bool dirty_ = false;

private:
    void Put(const std::string& key, Value v);
};

// Keeps everything in memory (tests, or a platform without storage).
class MemoryPrefsStore : public PrefsStore {};

// Keeps the values in one JSON file, written behind by a thread of its own:
// - a change only marks the store dirty; at the end of a frame the store copies its values (the
//   snapshot) and hands them to the writer, at most once per `minInterval` unless a save was asked
//   for (SaveSoon) or the game exits (Flush, the destructor);
// - the writer always writes the newest snapshot, skipping older ones it has not reached;
// - every write is atomic (a temporary file in the same folder, flushed to disk, renamed over the
//   old one, and the folder flushed), so a kill at any moment leaves the last or an earlier
//   complete file.
// A file that cannot be read or parsed, or that holds an entry of the wrong kind or out of range,
// is reported, moved aside under a new name and kept; the store goes on with the entries that
// read (none for an unparseable file) and saves them to a fresh file.
class FilePrefsStore : public PrefsStore {
public:
    static constexpr const char* kFileName = "prefs.json";

    struct Options {
        // Shortest time between two snapshots handed to the writer, in seconds.
        double minInterval = 0.25;
        // Seconds on a monotonic clock; the steady clock when empty (tests pin it).
        std::function<double()> clock;
    };

    // Opens (and creates when missing) the folder `dir` and reads its preference file.
    explicit FilePrefsStore(std::string dir) : FilePrefsStore(std::move(dir), Options{}) {}
    FilePrefsStore(std::string dir, Options options);
    // Saves what is pending and waits for the writer.
    ~FilePrefsStore() override;
    FilePrefsStore(const FilePrefsStore&) = delete;
    FilePrefsStore& operator=(const FilePrefsStore&) = delete;

    const std::string& path() const { return path_; }
    // Where an unreadable file was moved, when that happened while opening.
    const std::string& setAsidePath() const { return setAside_; }
    // False when the folder cannot be written or a bad file could not be moved out of the way:
    // changes are then kept in memory only, so the file on disk is never overwritten.
    bool writable() const { return writable_; }

    void EndFrame() override;
    void SaveSoon() override { soon_ = true; }
    void Flush() override;

    // What the writer has done so far (for tests and diagnostics): files written, and the thread
    // that wrote the last one.
    struct WriterStats {
        int writes = 0;
        std::thread::id lastThread;
    };
    WriterStats writerStats() const;

    // The JSON text of a set of values, and the values read back from such a text (nothing
    // when the text is not a preference file). Entries of the wrong kind or out of range are
    // left out and described in `problems`.
    static std::string Serialize(const Values& values);
    static std::optional<Values> Parse(const std::string& text, std::vector<std::string>* problems = nullptr);

private:
    struct Writer;

    void Load();
    bool SetAside(const std::string& reason);
    void Queue();
    void ReportWriteResults();

    std::string dir_;
    std::string path_;
    std::string setAside_;
    Options options_;
    bool writable_ = true;
    bool soon_ = false;
    bool failing_ = false;
    std::optional<double> lastQueued_;
    std::unique_ptr<Writer> writer_;
};

// The folder for the player's data: $XDG_DATA_HOME/fishgame when that is an absolute path, else
// $HOME/.local/share/fishgame; empty when neither is known.
std::string DefaultDataDir();

// The file store in `dir` (or the default folder when `dir` is empty); a memory store, with a
// warning, when no folder is known.
std::shared_ptr<PrefsStore> OpenPrefsStore(const std::string& dir);

}  // namespace engine
