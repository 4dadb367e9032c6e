#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/refdata/ref_task.hpp"

namespace game::arena {

// Stored by member name.
enum class GameMode { Classic = 0, SoloMode = 1, BattleRoyale = 2 };

// What the result row's eat column counts, and so which icon it shows.
enum class EatColumn { Fish, Eggs };

// Everything that differs by game mode. The arena, the menus, the result screen, the level
// unlocks and the autopilot read it; none of them tests the mode itself.
struct ModeEntry {
    GameMode mode;
    const char* name;               // stored under "Game_Model" and "Best_Score" + name; also the text key
    const char* cardName;           // the mode panel's card, "GameModelPanel/" + cardName
    const char* descKey;            // the card's text once open, a text key
    int unlockLevel;                // the level that opens the card; 0 for a card that is always open
    const char* startSprite;        // the home screen's start button, sprite of the atlas UI
    refdata::TaskType playCounter;  // counted once per match played
    std::span<const char* const> hazards;  // the hazard templates of the pool "Trap", by drawn kind
    int hazardCount;                       // hazards placed at the start
    bool eliminates;   // a death takes the fish out (the last one alive wins) instead of a respawn
    bool fishEatFish;  // fish eat each other and their followers
    bool eggsCount;    // each egg taken counts in the eat column
    EatColumn eatColumn;
    const char* resultView;  // the result screen's child shown instead of the rank rows; "" for the rows
};

inline constexpr const char* kSeaHazards[] = {"Trap0", "Trap1"};
inline constexpr int kSeaHazardCount = 20;  // hazards of a Classic or SoloMode match

// In `GameMode` order; the entry of a mode is kModeTable[int(mode)].
inline constexpr std::array<ModeEntry, 3> kModeTable{{
    {.mode = GameMode::Classic,
     .name = "Classic",
     .cardName = "btnClassic",
     .descKey = "Eat the eggs to grow",
     .unlockLevel = 0,
     .startSprite = "btnClassic",
     .playCounter = refdata::TaskType::ClassicGameTimes,
     .hazards = kSeaHazards,
     .hazardCount = kSeaHazardCount,
     .eliminates = false,
     .fishEatFish = true,
     .eggsCount = false,
     .eatColumn = EatColumn::Fish,
     .resultView = ""},
    {.mode = GameMode::SoloMode,
     .name = "SoloMode",
     .cardName = "btnSoloModel",
     .descKey = "Capture as many eggs as possible",
     .unlockLevel = 5,
     .startSprite = "btnSolo",
     .playCounter = refdata::TaskType::SoloGameTimes,
     .hazards = kSeaHazards,
     .hazardCount = kSeaHazardCount,
     .eliminates = false,
     .fishEatFish = false,
     .eggsCount = true,
     .eatColumn = EatColumn::Eggs,
     .resultView = ""},
    {.mode = GameMode::BattleRoyale,
     .name = "BattleRoyale",
     .cardName = "btnBattleRoyale",
     .descKey = "Be the last one alive",
     .unlockLevel = 10,
     .startSprite = "btnBattle",
     .playCounter = refdata::TaskType::BattleGameTimes,
     .hazards = {},
     .hazardCount = 0,
     .eliminates = true,
     .fishEatFish = true,
     .eggsCount = false,
     .eatColumn = EatColumn::Eggs,
     .resultView = "BattleRoyale"},
}};

constexpr bool ModeTableInOrder() {
    for (size_t i = 0; i < kModeTable.size(); ++i) {
        if (static_cast<size_t>(kModeTable[i].mode) != i) return false;
    }
    return true;
}
static_assert(ModeTableInOrder(), "kModeTable lists the modes in GameMode order");

// Whether the value names a mode of the table (a payload or a stored number may not).
constexpr bool IsMode(GameMode mode) {
    const int n = static_cast<int>(mode);
    return n >= 0 && static_cast<size_t>(n) < kModeTable.size();
}

// The entry of a mode; a value outside the table gets the first entry's.
constexpr const ModeEntry& ModeOf(GameMode mode) {
    return kModeTable[IsMode(mode) ? static_cast<size_t>(mode) : 0];
}

const char* GameModeName(GameMode m);
std::optional<GameMode> GameModeFromName(std::string_view name);
// Every mode's name in table order, `between` between two ("Classic, SoloMode, BattleRoyale").
std::string ModeNames(std::string_view between);
inline const char* EnumName(GameMode m) {
    return GameModeName(m);
}

}  // namespace game::arena
