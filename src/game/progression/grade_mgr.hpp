#pragma once

#include <limits>
#include <string>

#include "game/arena/mode_table.hpp"
#include "game/core/events_fwd.hpp"
#include "game/core/singleton.hpp"
#include "game/progression/pref_keys.hpp"

namespace game::progression {

// The player's level and the experience gathered within it. The experience needed to leave a
// level is 100 x level + 100; one gain raises the level at most once. Reaching a mode's unlock
// level (5 or 10) announces a newly opened game mode.
class GradeMgr : public core::Singleton<GradeMgr> {
public:
    static constexpr int kNeedPerLevel = 100;  // experience points
    static constexpr int kNeedBase = 100;      // experience points
    static constexpr int kSoloModeLevel = arena::ModeOf(arena::GameMode::SoloMode).unlockLevel;
    static constexpr int kBattleRoyaleLevel = arena::ModeOf(arena::GameMode::BattleRoyale).unlockLevel;

    // The highest level whose need still fits an int.
    static constexpr int kMaxLevel = (std::numeric_limits<int>::max() - kNeedBase) / kNeedPerLevel;

    static constexpr int NeedFor(int lvl) { return kNeedPerLevel * lvl + kNeedBase; }

    void Init();

    int GetLevel() const { return level; }
    int GetExp() const { return exp; }
    int GetNeed() const { return need; }
    float GetExpProgress() const;
    void SetExp(int total);
    void SetLevel(int newLevel);

    void OnGameOverExp(const core::events::GameOver& a);
    void OnAddExp(const core::events::AddExp& a);

    // Experience share and level just before the last gain, for the result screen's level bar.
    float prevProgress = 0;
    int prevLevel = 0;

    int level = 1;
    int need = NeedFor(1);
    const std::string expKey = PrefKeys::kCurExp;
    int exp = 0;

private:
    void Gain(int amount);
};

}  // namespace game::progression
