#include "engine/platform/prefs_store.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "engine/log/log.hpp"

namespace engine {

// --- values ---------------------------------------------------------------------------------

int PrefsStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return defaultValue;
}

float PrefsStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return defaultValue;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return defaultValue;
}

bool PrefsStore::HasKey(const std::string& key) const {
    return values_.count(key) > 0;
}

void PrefsStore::Put(const std::string& key, Value v) {
    auto [it, added] = values_.try_emplace(key, v);
    if (!added) {
        if (it->second == v) return;
        it->second = std::move(v);
    }
    dirty_ = true;
}

void PrefsStore::SetInt(const std::string& key, int value) {
    Put(key, value);
}
void PrefsStore::SetFloat(const std::string& key, float value) {
    Put(key, value);
}
void PrefsStore::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}

void PrefsStore::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) dirty_ = true;
}

void PrefsStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

// --- file format ----------------------------------------------------------------------------

namespace {

using json = nlohmann::json;

std::string ErrnoText(int err) {
    return std::strerror(err);
}

// Writes the whole buffer, riding out short writes and interrupted calls.
bool WriteAll(int fd, std::string_view data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool ReadAll(const std::string& path, std::string& out, int& err) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return false;
    }
    out.clear();
    char buf[8192];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

// On failure errno tells why.
bool FsyncDir(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync a folder
    const int err = errno;
    ::close(fd);
    errno = err;
    return ok;
}

bool MakeDirs(const std::string& dir, int& err) {
    std::string part;
    size_t pos = 0;
    while (pos != std::string::npos) {
        pos = dir.find('/', pos + 1);
        part = dir.substr(0, pos);
        if (part.empty()) continue;
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            err = errno;
            return false;
        }
    }
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) {
        err = errno;
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        err = ENOTDIR;
        return false;
    }
    return true;
}

// Moves `from` to `to` only when nothing is at `to`.
bool RenameNoReplace(const std::string& from, const std::string& to, int& err) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    err = errno;
    if (err != EINVAL && err != ENOSYS) return false;
    // File systems without the flag: a hard link fails as well when the name is taken.
    if (::link(from.c_str(), to.c_str()) != 0) {
        err = errno;
        return false;
    }
    ::unlink(from.c_str());
    return true;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    ::localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

}  // namespace

std::string FilePrefsStore::Serialize(const std::map<std::string, Value>& values) {
    json ints = json::object(), floats = json::object(), strings = json::object();
    for (const auto& [key, v] : values) {
        if (auto* i = std::get_if<int>(&v)) {
            ints[key] = *i;
        } else if (auto* f = std::get_if<float>(&v)) {
            // JSON has no infinities or NaN; such a value is left out and reads back as missing.
            if (std::isfinite(*f)) floats[key] = static_cast<double>(*f);
        } else {
            strings[key] = std::get<std::string>(v);
        }
    }
    json doc = {{"int", ints}, {"float", floats}, {"string", strings}};
    // Invalid UTF-8 in a text is replaced rather than failing the whole save.
    return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::optional<PrefsStore::Values> FilePrefsStore::Parse(const std::string& text,
                                                        std::vector<std::string>* problems) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    for (const char* section : {"int", "float", "string"}) {
        if (doc.contains(section) && !doc[section].is_object()) return std::nullopt;
    }
    auto problem = [&](std::string text) {
        if (problems) problems->push_back(std::move(text));
    };
    Values out;
    for (const auto& [name, section] : doc.items()) {
        if (name != "int" && name != "float" && name != "string") {
            problem("unknown section " + name);
            continue;
        }
        for (const auto& [key, v] : section.items()) {
            if (name == "int") {
                // An unsigned number is also an integer, and above 2^63 it wraps when read as signed.
                bool fits = v.is_number_unsigned()
                                ? v.get<uint64_t>() <= std::numeric_limits<int>::max()
                                : v.is_number_integer() &&
                                      v.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                      v.get<int64_t>() <= std::numeric_limits<int>::max();
                if (fits) {
                    out[key] = static_cast<int>(v.get<int64_t>());
                } else {
                    problem(key + " is not a 32-bit integer");
                }
            } else if (name == "float") {
                float f = v.is_number() ? static_cast<float>(v.get<double>()) : 0.f;
                if (v.is_number() && std::isfinite(f)) {
                    out[key] = f;
                } else {
                    problem(key + " is not a finite 32-bit number");
                }
            } else if (v.is_string()) {
                out[key] = v.get<std::string>();
            } else {
                problem(key + " is not a text");
            }
        }
    }
    return out;
}

namespace {

using SaveStep = FilePrefsStore::SaveStep;

// The steps of one write: each runs only while the ones before it succeeded, and the test hook
// may fail it first. `failure` names the first step that failed.
struct SaveSteps {
    const FilePrefsStore::StepHook& hook;
    int save;
    std::string failure;

    template <typename Call>
    bool Run(SaveStep step, const std::string& what, Call&& call) {
        if (!failure.empty()) return false;
        int err = hook ? hook(save, step) : 0;
        if (err == 0 && !call()) err = errno;
        if (err == 0) return true;
        failure = what + ": " + ErrnoText(err);
        return false;
    }
};

// Writes `data` as the file `path` in the folder `dir` atomically; the failure, or "" when the
// file is in place and the folder flushed.
std::string WriteAtomically(const std::string& dir, const std::string& path, const std::string& data,
                            SaveSteps steps) {
    const std::string tmp = path + ".tmp";
    int fd = -1;
    if (!steps.Run(SaveStep::Open, "open " + tmp, [&] {
            fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            return fd >= 0;
        }))
        return steps.failure;
    // Two parts, so that a crash test can stop the writer with half of the bytes in the file.
    const std::string_view bytes(data);
    const bool firstHalf = WriteAll(fd, bytes.substr(0, bytes.size() / 2));
    steps.Run(SaveStep::Write, "write " + tmp,
              [&] { return firstHalf && WriteAll(fd, bytes.substr(bytes.size() / 2)); });
    steps.Run(SaveStep::Sync, "flush " + tmp, [&] { return ::fsync(fd) == 0; });
    if (::close(fd) != 0 && steps.failure.empty()) steps.failure = "close " + tmp + ": " + ErrnoText(errno);
    steps.Run(SaveStep::Rename, "rename to " + path,
              [&] { return ::rename(tmp.c_str(), path.c_str()) == 0; });
    if (!steps.failure.empty()) {
        ::unlink(tmp.c_str());
        return steps.failure;
    }
    // The rename only lasts through a power cut once the folder itself is on disk.
    steps.Run(SaveStep::FolderFlush, "flush folder " + dir, [&] { return FsyncDir(dir); });
    return steps.failure;
}

}  // namespace

// --- the file store ------------------------------------------------------------------------

FilePrefsStore::FilePrefsStore(std::string dir, Options options)
    : dir_(std::move(dir)), options_(std::move(options)) {
    while (dir_.size() > 1 && dir_.back() == '/') dir_.pop_back();
    path_ = dir_ + "/" + kFileName;
    if (MakeFolder()) Load();
}

bool FilePrefsStore::MakeFolder() {
    int err = 0;
    if (MakeDirs(dir_, err)) return true;
    writable_ = false;
    SaveFailed("cannot use the data folder " + dir_ + ": " + ErrnoText(err));
    return false;
}

bool FilePrefsStore::RetryOpening() {
    if (!MakeFolder()) return false;
    // A file found now was never read: it is kept aside, not written over.
    struct stat st {};
    if (::lstat(path_.c_str(), &st) == 0 && !SetAside("was not read at start-up")) return false;
    writable_ = true;
    return true;
}

void FilePrefsStore::Load() {
    std::string text;
    int err = 0;
    if (!ReadAll(path_, text, err)) {
        if (err == ENOENT) return;  // first run
        SetAside("cannot be read (" + ErrnoText(err) + ")");
        return;
    }
    std::vector<std::string> problems;
    auto parsed = Parse(text, &problems);
    if (!parsed) {
        SetAside("is not a valid preference file");
        return;
    }
    values_ = std::move(*parsed);
    if (problems.empty()) return;
    // Writing the entries that read over the file would lose the others for good.
    for (const auto& p : problems) LogError("Preference file {0}: {1}", path_, p);
    if (SetAside("holds entries that cannot be read")) dirty_ = true;
}

bool FilePrefsStore::SetAside(const std::string& reason) {
    std::string base = path_ + ".bad-" + Timestamp();
    int err = 0;
    for (int n = 0; n < 1000; ++n) {
        std::string target = n == 0 ? base : base + "-" + std::to_string(n);
        if (RenameNoReplace(path_, target, err)) {
            FsyncDir(dir_);
            setAside_ = target;
            LogError("Preference file {0} {1}; kept as {2}, starting with {3}", path_, reason, target,
                     values_.empty() ? "defaults" : "the entries that read");
            return true;
        }
        if (err != EEXIST) break;
    }
    // The bad file stays where it is, so nothing may be written over it.
    writable_ = false;
    SaveFailed("preference file " + path_ + " " + reason + " and cannot be moved aside (" + ErrnoText(err) +
               "); going on with " + (values_.empty() ? "defaults" : "the entries that read"));
    return false;
}

// --- writing behind -------------------------------------------------------------------------

// The writer thread and what it shares with the main thread, all under `mutex`.
struct FilePrefsStore::Writer {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Values> pending;  // the newest snapshot not yet taken by the writer
    uint64_t queued = 0;            // snapshots handed over
    uint64_t finished = 0;          // the newest snapshot written (or failed)
    bool stop = false;
    int saves = 0;  // writes begun, for the step hook
    WriterStats stats;
    std::deque<std::string> outcomes;  // per write: the failure, or "" (reported on the main thread)
    std::thread thread;

    void Run(const std::string& dir, const std::string& path, const StepHook& hook) {
#ifdef __linux__
        // Saving never competes with a frame for a core: the writer runs when the game does not
        // (a frame's wait for the display, or another core). Flush still waits for it.
        sched_param idle{};
        pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
#endif
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stop || pending.has_value(); });
            if (!pending) return;
            Values snapshot = std::move(*pending);
            pending.reset();
            const uint64_t generation = queued;
            const int save = ++saves;
            lock.unlock();
            std::string failure = WriteAtomically(dir, path, Serialize(snapshot), {hook, save, {}});
            lock.lock();
            finished = generation;
            ++stats.writes;
            stats.lastThread = std::this_thread::get_id();
            outcomes.push_back(std::move(failure));
            changed.notify_all();
        }
    }
};

FilePrefsStore::~FilePrefsStore() {
    Flush();
    if (!writer_) return;
    {
        std::lock_guard lock(writer_->mutex);
        writer_->stop = true;
    }
    writer_->changed.notify_all();
    writer_->thread.join();
}

void FilePrefsStore::EndFrame() {
    ReportWriteResults();
    if (!dirty_) {
        soon_ = false;
        return;
    }
    const double now =
        options_.clock
            ? options_.clock()
            : std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    if (!soon_ && lastQueued_ && now - *lastQueued_ < options_.minInterval) return;
    lastQueued_ = now;
    Queue();
}

void FilePrefsStore::Queue() {
    dirty_ = false;
    soon_ = false;
    if (!writable_ && !RetryOpening()) {
        dirty_ = true;  // tried again at the next save
        return;
    }
    if (!writer_) {
        writer_ = std::make_unique<Writer>();
        writer_->thread = std::thread([w = writer_.get(), dir = dir_, path = path_,
                                       hook = options_.beforeStep] { w->Run(dir, path, hook); });
    }
    Values snapshot = values_;
    {
        std::lock_guard lock(writer_->mutex);
        writer_->pending = std::move(snapshot);
        ++writer_->queued;
    }
    writer_->changed.notify_all();
}

void FilePrefsStore::Flush() {
    if (dirty_) Queue();
    if (writer_) {
        std::unique_lock lock(writer_->mutex);
        writer_->changed.wait(lock, [&] { return writer_->finished >= writer_->queued; });
    }
    ReportWriteResults();
}

FilePrefsStore::WriterStats FilePrefsStore::writerStats() const {
    if (!writer_) return {};
    std::lock_guard lock(writer_->mutex);
    return writer_->stats;
}

void FilePrefsStore::ReportWriteResults() {
    if (!writer_) return;
    std::deque<std::string> outcomes;
    {
        std::lock_guard lock(writer_->mutex);
        outcomes.swap(writer_->outcomes);
    }
    for (const std::string& failure : outcomes) {
        if (!failure.empty()) {
            SaveFailed(failure);
            dirty_ = true;  // the next save tries again, with the newest values
        } else if (failing_) {
            failing_ = false;
            LogInfo("Preferences saved again to {0}", path_);
        }
    }
}

void FilePrefsStore::SaveFailed(const std::string& failure) {
    ++failedSaves_;
    // One line per run of failures, not one per write.
    if (!failing_) LogError("Cannot save preferences ({0}); changes are kept for this session", failure);
    failing_ = true;
}

// --- opening ---------------------------------------------------------------------------------

std::string DefaultDataDir(const std::string& appFolder) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Relative values are invalid by the XDG rules and are ignored.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/" + appFolder;
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/" + appFolder;
    return "";
}

std::shared_ptr<PrefsStore> OpenPrefsStore(const std::string& dir, FilePrefsStore::Options options) {
    if (dir.empty()) {
        LogWarning("No data folder (set HOME, XDG_DATA_HOME or --data-dir); progress will not be saved");
        return std::make_shared<MemoryPrefsStore>();
    }
    return std::make_shared<FilePrefsStore>(dir, std::move(options));
}

FilePrefsStore::StepHook KillAtSaveStep(const std::string& point) {
    static constexpr std::pair<const char*, FilePrefsStore::SaveStep> kSteps[] = {
        {"open", SaveStep::Open},     {"write", SaveStep::Write},        {"sync", SaveStep::Sync},
        {"rename", SaveStep::Rename}, {"folder", SaveStep::FolderFlush},
    };
    const size_t colon = point.find(':');
    int save = 0;
    const char* first = point.data();
    const char* end = first + (colon == std::string::npos ? point.size() : colon);
    auto [p, ec] = std::from_chars(first, end, save);
    const bool saveRead = ec == std::errc() && p == end && save >= 1;
    const std::string stepName = colon == std::string::npos ? "" : point.substr(colon + 1);
    for (const auto& [name, step] : kSteps) {
        if (!saveRead || stepName != name) continue;
        return [save, step = step](int n, SaveStep at) {
            if (n == save && at == step) ::raise(SIGKILL);
            return 0;
        };
    }
    LogError(
        "Save kill point \"{0}\" is not N:STEP (N from 1; STEP open, write, sync, rename or folder); ignored",
        point);
    return {};
}

}  // namespace engine
