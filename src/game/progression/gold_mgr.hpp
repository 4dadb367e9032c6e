#pragma once

#include <string>

#include "game/core/events_fwd.hpp"
#include "game/core/singleton.hpp"

namespace game::progression {

// The reward panel's offer after a rewarded video: two or three times the rank reward.
enum class DoubleType { Double = 0, Thrice = 1 };

// The player's wallet: the gold balance, the end-of-match reward by final rank and its multiplied
// form. Every change is stored at once and announced with `GoldChange`.
class GoldMgr : public core::Singleton<GoldMgr> {
public:
    void Init();
    void AddListeners();

    int GetGold() const { return gold; }
    // No bounds: callers only take away what they saw to be there.
    void SetGold(int value);
    // SetGold with the balance plus `amount`, held at the ends of the int range.
    void AddGold(int amount);

    // 200 for the first place, 100 for the second and third, 50 for any other (no place included).
    static int RankReward(int rank);
    // The reward for the own fish's final rank as it stands now.
    int GetRankReward() const;
    // The multiplied amount replaces the plain reward; it is not added on top of it.
    void DoubleReward(DoubleType type);

    void OnCollect(const core::events::Collect& a);
    void OnDouble(const core::events::Double& a);

    const std::string goldKey = "Gold";
    int gold = 0;
};

}  // namespace game::progression
