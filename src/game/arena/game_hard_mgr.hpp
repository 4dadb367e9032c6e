#pragma once

#include <optional>
#include <string_view>

#include "game/arena/bot_tuning.hpp"
#include "game/core/events_fwd.hpp"
#include "game/core/singleton.hpp"

namespace game::arena {

// The difficulty ladder runs Easy, Default, Hard; the numbers are the stored enumeration's.
enum class HardModel { Default = 0, Easy = 1, Hard = 2 };

const char* HardModelName(HardModel m);
inline const char* EnumName(HardModel m) {
    return HardModelName(m);
}
std::optional<HardModel> HardModelFromName(std::string_view name);

// How hard the bots play: one ladder step up after a win, one down otherwise, and at each match
// start the tuning row for the player's level from the current step's table.
class GameHardMgr : public core::Singleton<GameHardMgr> {
public:
    BotTuning botTuning;

    void Init();
    void AddListeners();
    void RemoveListeners();
    void StartBattle() { ApplyHardModel(); }

    int GetHardLevel() const { return hardLevel; }
    int GetHardTimes() const { return hardTimes; }
    HardModel GetHardModel() const { return hardModel; }
    int GetWinTimes() const { return winTimes; }

    void SetHardModel(HardModel m);
    void SetHardLevel(int n);
    void SetHardTimes(int n);
    void SetWinTimes(int n);

    void ApplyHardModel();
    void LoadEasyAI(int level);
    void LoadDefaultAI(int level);
    void LoadHardAI(int level);

    void OnAddGameHard(const core::events::AddGameHard& args);
    void OnMinusGameHard(const core::events::MinusGameHard& args);

private:
    HardModel hardModel = HardModel::Easy;
    int hardTimes = 0;
    int hardLevel = 1;
    int winTimes = 0;
};

}  // namespace game::arena
