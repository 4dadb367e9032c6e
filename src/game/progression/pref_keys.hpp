#pragma once

#include <string>

#include "game/refdata/ref_enum_info.hpp"
#include "game/refdata/ref_task.hpp"

namespace game::progression {

// Every key of the saved player state, with the default its readers apply while the key is
// absent. Composite keys are a prefix followed directly by a number or a member name.
struct PrefKeys {
    static constexpr const char* kGold = "Gold";                        // int, 0
    static constexpr const char* kCurExp = "CurEXP";                    // int, 0
    static constexpr int kLevelDefault = 1;                             // "GainRank" for the level
    static constexpr int kCounterDefault = 0;                           // every task counter
    static constexpr const char* kTaskCompletePrefix = "TaskComplete";  // + task id; bool, false
    static constexpr const char* kUseItemId = "UseItemID";              // int, 1001
    static constexpr int kUseItemIdDefault = 1001;
    static constexpr const char* kUnlockItemPrefix = "UnLockItemId";  // + item id; int, 0 (1 = owned)
    static constexpr const char* kNewItemPrefix = "NewItemId";        // + item id; int, 1
    static constexpr const char* kBestScorePrefix = "Best_Score";     // + mode name; int, 0
    static constexpr const char* kGameModel = "Game_Model";           // string, "Classic"
    static constexpr const char* kNewModel = "New_Model";             // int, 0
    static constexpr const char* kHardModel = "HARD_MODEL";           // string, "Easy"
    static constexpr const char* kHardTimes = "HardTimes";            // int, 0
    static constexpr const char* kHardLevel = "HardLevel";            // int, 1
    static constexpr const char* kWinTimes = "WinTimes";              // int, 0
    static constexpr const char* kOpenMusic = "OpenMusic";            // bool, true
    static constexpr const char* kOpenVibrate = "OpenVirate";         // bool, true
    static constexpr const char* kPlayerName = "PlayerName";          // string, by language
    static constexpr const char* kLastSignedTime = "LastSignedTime";  // string "YYYY-MM-DD", yesterday

    // A task counter lives under its member's name ("GainRank", "ClassicGameTimes").
    static std::string TaskCounter(refdata::TaskType t) { return refdata::RefEnumName(t); }
    static std::string TaskComplete(int taskId) { return kTaskCompletePrefix + std::to_string(taskId); }
    static std::string UnlockItem(int itemId) { return kUnlockItemPrefix + std::to_string(itemId); }
    static std::string NewItem(int itemId) { return kNewItemPrefix + std::to_string(itemId); }
};

}  // namespace game::progression
