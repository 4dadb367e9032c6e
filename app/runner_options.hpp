#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "game/arena/mode_table.hpp"

// The game's name on the desktop, as its window shows it.
inline constexpr const char* kWindowTitle = "Fish Arena";
// The folder, under the user's data home, that keeps the player's data.
inline constexpr const char* kDataFolder = "fishgame";

// Command-line options shared by the headless runner and the desktop game.
struct RunnerOptions {
    uint64_t seed = 1;
    int frames = -1;  // -1: run until quit
    std::string dataDir;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    std::string match;       // enter a match in this mode directly
    std::string screenshot;  // write a screenshot here and quit
    int windowWidth = 0;     // desktop game window, 0: the back end's default
    int windowHeight = 0;
    std::vector<std::string> taps;  // home-screen widgets to tap, in order (desktop game)
    bool help = false;
};

// Parses argv; returns an error text for a bad option.
std::optional<std::string> ParseRunnerOptions(int argc, char** argv, RunnerOptions& out);
const char* RunnerUsage();
// The mode --match names into `mode` (left empty without --match); an error text when it names
// none of the table's modes.
std::optional<std::string> MatchMode(const RunnerOptions& opts, std::optional<game::arena::GameMode>& mode);

// The desktop game's folder of the player's data: --data-dir when given, else the game's folder
// in the user's data home; empty when neither is known (then nothing is saved). The headless
// runner never falls back on the user's folder.
std::string DataDir(const RunnerOptions& opts);
