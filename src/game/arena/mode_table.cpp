/*
 * Turns modes into their stored names and back by scanning the one mode table; a value outside the
 * table gives an empty name, an unknown name gives no mode.
 */
#include "game/arena/mode_table.hpp"

namespace game::arena {

const char* GameModeName(GameMode m) {
    return IsMode(m) ? ModeOf(m).name : "";
}

std::optional<GameMode> GameModeFromName(std::string_view name) {
    for (const ModeEntry& entry : kModeTable) {
        if (entry.name == name) return entry.mode;
    }
    return std::nullopt;
}

std::string ModeNames(std::string_view between) {
    std::string names;
    for (const ModeEntry& entry : kModeTable) {
        if (!names.empty()) names += between;
        names += entry.name;
    }
    return names;
}

}  // namespace game::arena
