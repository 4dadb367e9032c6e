#include "engine/platform/prefs_store.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>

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
    values_[key] = std::move(v);
    Persist();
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
    if (values_.erase(key) > 0) Persist();
}

void PrefsStore::DeleteAll() {
    values_.clear();
    Persist();
}

// --- file format ----------------------------------------------------------------------------

namespace {

using json = nlohmann::json;

std::string ErrnoText(int err) {
    return std::strerror(err);
}

// Writes the whole buffer, riding out short writes and interrupted calls.
bool WriteAll(int fd, const std::string& data) {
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

bool FsyncDir(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync a folder
    ::close(fd);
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
            // JSON has no infinities or NaN; such a value reads back as missing.
            floats[key] = std::isfinite(*f) ? json(static_cast<double>(*f)) : json(nullptr);
        } else {
            strings[key] = std::get<std::string>(v);
        }
    }
    json doc = {{"int", ints}, {"float", floats}, {"string", strings}};
    // Invalid UTF-8 in a text is replaced rather than failing the whole save.
    return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::optional<std::map<std::string, PrefsStore::Value>> FilePrefsStore::Parse(const std::string& text) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    for (const char* section : {"int", "float", "string"}) {
        if (doc.contains(section) && !doc[section].is_object()) return std::nullopt;
    }
    std::map<std::string, Value> out;
    auto section = [&](const char* name) -> const json* {
        auto it = doc.find(name);
        return it == doc.end() ? nullptr : &*it;
    };
    if (const json* s = section("int")) {
        for (const auto& [key, v] : s->items()) {
            bool fits = (v.is_number_integer() && v.get<int64_t>() >= std::numeric_limits<int>::min() &&
                         v.get<int64_t>() <= std::numeric_limits<int>::max()) ||
                        (v.is_number_unsigned() && v.get<uint64_t>() <= std::numeric_limits<int>::max());
            if (fits) {
                out[key] = static_cast<int>(v.get<int64_t>());
            } else {
                LogWarning("Preference {0} is not a 32-bit integer; ignored", key);
            }
        }
    }
    if (const json* s = section("float")) {
        for (const auto& [key, v] : s->items()) {
            if (v.is_number()) {
                out[key] = static_cast<float>(v.get<double>());
            } else {
                LogWarning("Preference {0} is not a number; ignored", key);
            }
        }
    }
    if (const json* s = section("string")) {
        for (const auto& [key, v] : s->items()) {
            if (v.is_string()) {
                out[key] = v.get<std::string>();
            } else {
                LogWarning("Preference {0} is not a text; ignored", key);
            }
        }
    }
    return out;
}

// --- the file store ------------------------------------------------------------------------

FilePrefsStore::FilePrefsStore(std::string dir) : dir_(std::move(dir)) {
    while (dir_.size() > 1 && dir_.back() == '/') dir_.pop_back();
    path_ = dir_ + "/" + kFileName;
    int err = 0;
    if (!MakeDirs(dir_, err)) {
        LogError("Cannot use the data folder {0}: {1}; progress will not be saved", dir_, ErrnoText(err));
        writable_ = false;
        return;
    }
    Load();
}

void FilePrefsStore::Load() {
    std::string text;
    int err = 0;
    if (!ReadAll(path_, text, err)) {
        if (err == ENOENT) return;  // first run
        SetAside("cannot be read (" + ErrnoText(err) + ")");
        return;
    }
    auto parsed = Parse(text);
    if (!parsed) {
        SetAside("is not a valid preference file");
        return;
    }
    values_ = std::move(*parsed);
}

bool FilePrefsStore::SetAside(const std::string& reason) {
    std::string base = path_ + ".bad-" + Timestamp();
    int err = 0;
    for (int n = 0; n < 1000; ++n) {
        std::string target = n == 0 ? base : base + "-" + std::to_string(n);
        if (RenameNoReplace(path_, target, err)) {
            FsyncDir(dir_);
            setAside_ = target;
            LogError("Preference file {0} {1}; kept as {2}, starting with defaults", path_, reason, target);
            return true;
        }
        if (err != EEXIST) break;
    }
    // The bad file stays where it is, so nothing may be written over it.
    writable_ = false;
    LogError(
        "Preference file {0} {1} and cannot be moved aside ({2}); starting with defaults, progress will not "
        "be saved",
        path_, reason, ErrnoText(err));
    return false;
}

void FilePrefsStore::Persist() {
    if (!writable_) return;
    const std::string tmp = path_ + ".tmp";
    const std::string data = Serialize(values_);
    std::string failure;
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        failure = "open " + tmp + ": " + ErrnoText(errno);
    } else {
        bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
        if (!ok) failure = "write " + tmp + ": " + ErrnoText(errno);
        if (::close(fd) != 0 && ok) {
            ok = false;
            failure = "close " + tmp + ": " + ErrnoText(errno);
        }
        if (ok && ::rename(tmp.c_str(), path_.c_str()) != 0) {
            ok = false;
            failure = "rename to " + path_ + ": " + ErrnoText(errno);
        }
        if (!ok) ::unlink(tmp.c_str());
        // The rename only lasts through a power cut once the folder itself is on disk.
        if (ok) FsyncDir(dir_);
    }
    if (!failure.empty()) {
        // One line per run of failures, not one per write.
        if (!failing_) LogError("Cannot save preferences ({0}); changes are kept for this session", failure);
        failing_ = true;
    } else if (failing_) {
        failing_ = false;
        LogInfo("Preferences saved again to {0}", path_);
    }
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

std::shared_ptr<PrefsStore> OpenPrefsStore(const std::string& dir) {
    if (dir.empty()) {
        LogWarning("No data folder (set HOME, XDG_DATA_HOME or --data-dir); progress will not be saved");
        return std::make_shared<MemoryPrefsStore>();
    }
    return std::make_shared<FilePrefsStore>(dir);
}

}  // namespace engine
