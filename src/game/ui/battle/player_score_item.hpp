#pragma once

#include "game/ui/battle/score_item.hpp"

namespace game::ui {

// The leaderboard's own-fish row below the top rows: shown, with its place, only when the own
// fish is not among them.
class PlayerScoreItem : public ScoreItem {
public:
    static constexpr int TopCount = 3;  // rows above this one

    void SetData(arena::BasePlayer* f) override;
};

}  // namespace game::ui
