/*
 * Turns the command line into a RunnerOptions and supplies the texts and defaults that go with it.
 * Both runners call ParseRunnerOptions first and print its error with RunnerUsage; MatchMode then
 * checks the mode name, which the parser stores as plain text. Errors come back as text, and
 * std::nullopt means success.
 */
#include "runner_options.hpp"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/platform/prefs_store.hpp"
#include "game/arena/mode_table.hpp"

namespace {
// Accepts the text only if the number uses all of it: "12" passes, while "12x", "" and " 12" fail.
// On "12x" `out` has already become 12, so callers must drop it when this returns false.
template <typename T>
bool ParseNumber(const char* s, T& out) {
    auto end = s + std::strlen(s);
    auto [p, ec] = std::from_chars(s, end, out);
    return ec == std::errc() && p == end;
}
}  // namespace

const char* RunnerUsage() {
    // Static because the returned pointer must stay valid after the call; the text is built once,
    // on the first call.
    static const std::string usage =
        "options:\n"
        "  --seed N          seed of the random generator (default 1)\n"
        "  --frames N        run N frames and exit (default: until quit)\n"
        "  --data-dir DIR    folder of the saved player state (fishgame: by default the\n"
        "                    user's data folder; fishsim: by default none, in memory)\n"
        "  --log-level L     debug, info, warning, error or exception\n"
        "  --match MODE      enter a match directly (" +
        game::arena::ModeNames(", ") +
        ")\n"
        "  --screenshot FILE write a picture of the last frame and exit\n"
        "  --window WxH      desktop game: window size in pixels (default 450x800)\n"
        "  --tap PATH        desktop game: tap this home-screen widget (a child path such as\n"
        "                    btnGameModel); repeat for several taps, in order\n";
    return usage.c_str();
}

std::optional<std::string> MatchMode(const RunnerOptions& opts, std::optional<game::arena::GameMode>& mode) {
    if (opts.match.empty()) return std::nullopt;
    mode = game::arena::GameModeFromName(opts.match);
    if (mode) return std::nullopt;
    const auto& table = game::arena::kModeTable;
    std::string names;
    // The separator depends on the position: three modes A, B and C read "A, B or C".
    for (size_t i = 0; i < table.size(); ++i)
        names += std::string(i == 0 ? "" : i + 1 == table.size() ? " or " : ", ") + table[i].name;
    return "--match needs " + names + ", not " + opts.match;
}

// Scans left to right, so a repeated option keeps its last value, except --tap, which collects.
// After an error `out` keeps what was parsed before it.
std::optional<std::string> ParseRunnerOptions(int argc, char** argv, RunnerOptions& out) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves `i` onto the value, so the loop's own ++i then steps past it.
        auto value = [&](const char*& v) -> bool {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        const char* v = nullptr;
        if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--seed") {
            if (!value(v) || !ParseNumber(v, out.seed)) return "--seed needs a whole number";
        } else if (a == "--frames") {
            // Zero is accepted; negatives are refused because -1 in `frames` means no limit was
            // given.
            if (!value(v) || !ParseNumber(v, out.frames) || out.frames < 0)
                return "--frames needs a whole number";
        } else if (a == "--data-dir") {
            if (!value(v)) return "--data-dir needs a folder";
            out.dataDir = v;
        } else if (a == "--log-level") {
            if (!value(v) || !engine::Log::ParseLevel(v, out.logLevel))
                return "--log-level needs debug, info, warning, error or exception";
        } else if (a == "--match") {
            if (!value(v)) return "--match needs a mode";
            out.match = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return "--screenshot needs a file";
            out.screenshot = v;
        } else if (a == "--window") {
            int w = 0, h = 0;
            char tail = 0;
            // The extra %c catches trailing text: "450x800" converts two fields, "450x800px"
            // three, and so is refused.
            if (!value(v) || std::sscanf(v, "%dx%d%c", &w, &h, &tail) != 2 || w < 100 || h < 100 ||
                w > 4096 || h > 4096)
                return "--window needs a size such as 450x800";
            out.windowWidth = w;
            out.windowHeight = h;
        } else if (a == "--tap") {
            if (!value(v)) return "--tap needs a widget path";
            out.taps.emplace_back(v);
        } else {
            // Bare words without an option in front end up here too.
            return "unknown option " + a;
        }
    }
    return std::nullopt;
}

std::string DataDir(const RunnerOptions& opts) {
    return opts.dataDir.empty() ? engine::DefaultDataDir(kDataFolder) : opts.dataDir;
}
