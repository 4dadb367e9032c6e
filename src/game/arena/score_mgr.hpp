#pragma once

#include <string>

#include "game/core/events_fwd.hpp"
#include "game/core/singleton.hpp"

namespace game::arena {

// Takes the own fish's final score at the game over, keeps the best score of each mode and
// passes the match on to the experience step and the game-over screen.
class ScoreMgr : public core::Singleton<ScoreMgr> {
public:
    static constexpr const char* BestScoreKey = "Best_Score";

    // The player's score of the last finished match; 0 before the first.
    int score = 0;
    // The last finished match beat the stored best score of its mode.
    bool isNewRecord = false;

    void Init() { AddListeners(); }
    void AddListeners();
    void RemoveListeners();
    void OnOverScore(const core::events::OverScore& args);
    void SetScore(int n);
    void SaveBestScore(int n);
    // The stored best of the current mode.
    int GetBestScore() const;
    // "Best_Score" followed by the current mode's name.
    static std::string CurrentKey();
};

}  // namespace game::arena
