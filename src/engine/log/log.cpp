/*
 * Turns numbers and placeholders into text and routes log lines. LogWrite picks the current
 * engine's Log, or stderr without one; Log::Write then sends the entry to the sink, or to stderr
 * if none is set, and may keep a copy that Contains and Count search.
 */
#include "engine/log/log.hpp"

#include <charconv>
#include <cstdio>

#include "engine/engine.hpp"

namespace engine {

namespace {
template <typename F>
std::string ShortestText(F v) {
    char buf[64];
    // Without a precision, to_chars gives the shortest text that reads back the same, whatever the
    // locale: 0.1f becomes "0.1", not the digits of its double value.
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, res.ptr);
    // Negative zero would otherwise show its sign.
    if (s == "-0") s = "0";
    return s;
}
const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    return "?";
}
}  // namespace

std::string ToText(float v) {
    return ShortestText(v);
}
std::string ToText(double v) {
    return ShortestText(v);
}

std::string FormatText(std::string_view fmt, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(fmt.size() + 16);
    for (size_t i = 0; i < fmt.size(); ++i) {
        if (fmt[i] == '{') {
            size_t close = fmt.find('}', i);
            if (close != std::string_view::npos && close > i + 1) {
                auto digits = fmt.substr(i + 1, close - i - 1);
                size_t idx = 0;
                auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), idx);
                // The whole text between the braces must be a known index. With the one argument
                // "5", "{0}/{3}" gives "5/{3}", and "{0:x}" stays as written.
                if (ec == std::errc() && p == digits.data() + digits.size() && idx < args.size()) {
                    out += args[idx];
                    // Continues after the brace, so braces inside an inserted argument are not
                    // expanded.
                    i = close;
                    continue;
                }
            }
        }
        out += fmt[i];
    }
    return out;
}

void Log::Write(LogLevel level, std::string text) {
    LogEntry e{level, std::move(text)};
    // The threshold limits output only; capture below keeps entries of every level.
    if (level >= threshold_) {
        if (sink_) {
            sink_(e);
        } else {
            std::fprintf(stderr, "[%s] %s\n", LevelName(level), e.text.c_str());
        }
    }
    // Moved last, because the sink and stderr read the entry first.
    if (capture_) captured_.push_back(std::move(e));
}

bool Log::Contains(std::string_view text) const {
    return Count(text) > 0;
}

int Log::Count(std::string_view text) const {
    int n = 0;
    for (auto& e : captured_) {
        // Counts entries, not occurrences: a line holding the text twice adds one.
        if (e.text.find(text) != std::string::npos) ++n;
    }
    return n;
}

bool Log::ParseLevel(std::string_view name, LogLevel& out) {
    static const std::pair<const char*, LogLevel> names[] = {{"debug", LogLevel::Debug},
                                                             {"info", LogLevel::Info},
                                                             {"warning", LogLevel::Warning},
                                                             {"error", LogLevel::Error},
                                                             {"exception", LogLevel::Exception}};
    for (auto& [n, l] : names) {
        if (name == n) {
            out = l;
            return true;
        }
    }
    // `out` keeps its old value when no name matches; matching is case-sensitive.
    return false;
}

void LogWrite(LogLevel level, std::string text) {
    if (Engine* e = Engine::Current()) {
        e->log.Write(level, std::move(text));
    } else {
        // No threshold applies here, since it belongs to an engine's log.
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
    }
}

}  // namespace engine
