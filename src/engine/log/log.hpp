#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Exception = 4 };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// Formats numbers the way the game shows them: "." as decimal point, no group separators,
// the shortest text that reads back as the same float.
std::string ToText(float v);
std::string ToText(double v);
inline std::string ToText(const std::string& s) {
    return s;
}
inline std::string ToText(std::string_view s) {
    return std::string(s);
}
inline std::string ToText(const char* s) {
    return s ? s : "";
}
inline std::string ToText(bool b) {
    return b ? "True" : "False";
}
template <typename T>
requires std::is_integral_v<T> std::string ToText(T v) {
    return std::to_string(v);
}
template <typename T>
requires std::is_enum_v<T> std::string ToText(T v) {
    return std::to_string(static_cast<long long>(v));
}

// Replaces "{0}", "{1}", ... with the given texts; unknown indices stay as they are.
std::string FormatText(std::string_view fmt, const std::vector<std::string>& args);

template <typename... A>
std::string Format(std::string_view fmt, const A&... args) {
    return FormatText(fmt, std::vector<std::string>{ToText(args)...});
}

// The levelled engine log. Every line goes to the sinks at or above the threshold and is kept in
// the capture buffer while capturing is on (tests read it).
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    void Write(LogLevel level, std::string text);
    void SetThreshold(LogLevel level) { threshold_ = level; }
    LogLevel Threshold() const { return threshold_; }
    void SetSink(Sink sink) { sink_ = std::move(sink); }
    void SetCapture(bool on) { capture_ = on; }
    const std::vector<LogEntry>& Captured() const { return captured_; }
    void ClearCaptured() { captured_.clear(); }
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;

    static bool ParseLevel(std::string_view name, LogLevel& out);

private:
    LogLevel threshold_ = LogLevel::Info;
    Sink sink_;
    bool capture_ = false;
    std::vector<LogEntry> captured_;
};

// Shorthands writing to the current engine's log (or stderr when no engine is running).
void LogWrite(LogLevel level, std::string text);
template <typename... A>
void LogInfo(std::string_view fmt, const A&... a) {
    LogWrite(LogLevel::Info, Format(fmt, a...));
}
template <typename... A>
void LogWarning(std::string_view fmt, const A&... a) {
    LogWrite(LogLevel::Warning, Format(fmt, a...));
}
template <typename... A>
void LogError(std::string_view fmt, const A&... a) {
    LogWrite(LogLevel::Error, Format(fmt, a...));
}
template <typename... A>
void LogException(std::string_view fmt, const A&... a) {
    LogWrite(LogLevel::Exception, Format(fmt, a...));
}

}  // namespace engine
