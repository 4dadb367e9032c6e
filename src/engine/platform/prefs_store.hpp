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
    // Saves that failed in this run, a data folder that could not be opened at start-up counted
    // as one: the game tells the player that progress is not being kept.
    int failedSaves() const { return failedSaves_; }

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
    int failedSaves_ = 0;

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
//   complete file;
// - a save that fails (any of those steps) is logged once per run of failures and counted
//   (failedSaves); the values stay marked to be saved, so the next end of frame past the pacing
//   tries again. A data folder that cannot be made at start-up, or a bad file that cannot be
//   moved aside, is tried again at each of those saves.
// A file that cannot be read or parsed, or that holds an entry of the wrong kind or out of range,
// is reported, moved aside under a new name and kept; the store goes on with the entries that
// read (none for an unparseable file) and saves them to a fresh file.
class FilePrefsStore : public PrefsStore {
public:
    static constexpr const char* kFileName = "prefs.json";

    // The steps of one write, in order: open the temporary file, write its bytes (the hook runs
    // with half of them written), flush it to disk, rename it over the file, flush the folder.
    enum class SaveStep { Open, Write, Sync, Rename, FolderFlush };
    // A test hook, run on the writer thread before each step of the `save`-th write of the
    // store (1 for the first): a nonzero errno value fails that step with that error.
    using StepHook = std::function<int(int save, SaveStep step)>;

    struct Options {
        // Shortest time between two snapshots handed to the writer, in seconds.
        double minInterval = 0.25;
        // Seconds on a monotonic clock; the steady clock when empty (tests pin it).
        std::function<double()> clock{};
        // Empty in the game; tests fail or stop a write at a chosen step.
        StepHook beforeStep{};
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
    // False while the folder cannot be made or a bad file could not be moved out of the way:
    // changes are then kept in memory only, so the file on disk is never overwritten; each save
    // tries again.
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

    bool MakeFolder();
    void Load();
    bool SetAside(const std::string& reason);
    bool RetryOpening();
    void Queue();
    void ReportWriteResults();
    void SaveFailed(const std::string& failure);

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

// The folder for the player's data of the application whose folder is named `appFolder`:
// $XDG_DATA_HOME/APP when that is an absolute path, else $HOME/.local/share/APP; empty when
// neither is known.
std::string DefaultDataDir(const std::string& appFolder);

// The file store in `dir`; a memory store, with a warning, when `dir` is empty (no folder known).
std::shared_ptr<PrefsStore> OpenPrefsStore(const std::string& dir, FilePrefsStore::Options options = {});

// A test hook for crash tests, from a text "N:STEP" (STEP one of open, write, sync, rename,
// folder): the process kills itself with SIGKILL just before that step of the N-th write. Empty,
// with an error line, for any other text.
FilePrefsStore::StepHook KillAtSaveStep(const std::string& point);

}  // namespace engine
