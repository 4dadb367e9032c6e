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

}  // namespace game::arena
