#pragma once

// The log lines a run must not write: every exception-level line, and every error-level line but
// those the game writes by design (the bridge's ad request lines and its trace of a finished
// rewarded video) and those a test provokes on purpose. Used by the whole-match tests and by the
// soak run.

#include <string>
#include <string_view>
#include <vector>

#include "engine/log/log.hpp"

namespace testlog {

// Error-level by design, by how they begin: the bridge's line for each ad request, and its
// "===>>>" steps through a finished rewarded video's reward.
inline constexpr std::string_view kDesignedErrors[] = {"OnAdRequest------", "===>>>"};

inline bool IsExpectedError(std::string_view text, const std::vector<std::string>& provoked) {
    for (std::string_view start : kDesignedErrors) {
        if (text.starts_with(start)) return true;
    }
    for (const std::string& part : provoked) {
        if (text.find(part) != std::string_view::npos) return true;
    }
    return false;
}

inline bool IsUnexpected(const engine::LogEntry& entry, const std::vector<std::string>& provoked = {}) {
    if (entry.level == engine::LogLevel::Exception) return true;
    return entry.level == engine::LogLevel::Error && !IsExpectedError(entry.text, provoked);
}

inline std::string LineText(const engine::LogEntry& entry) {
    return (entry.level == engine::LogLevel::Exception ? "[exception] " : "[error] ") + entry.text;
}

// The unexpected ones among `entries`, as "[level] text" lines.
inline std::vector<std::string> Unexpected(const std::vector<engine::LogEntry>& entries,
                                           const std::vector<std::string>& provoked = {}) {
    std::vector<std::string> out;
    for (const engine::LogEntry& e : entries) {
        if (IsUnexpected(e, provoked)) out.push_back(LineText(e));
    }
    return out;
}

// The lines of a run's standard error in the engine's own "[level] text" form; other lines (a
// runner's own messages) are left out.
inline std::vector<engine::LogEntry> ParseLogText(std::string_view text) {
    std::vector<engine::LogEntry> out;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const size_t close = line.find("] ");
        engine::LogLevel level;
        if (line.empty() || line[0] != '[' || close == std::string_view::npos ||
            !engine::Log::ParseLevel(line.substr(1, close - 1), level))
            continue;
        out.push_back({level, std::string(line.substr(close + 2))});
    }
    return out;
}

}  // namespace testlog
