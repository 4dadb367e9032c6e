#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/core/events_fwd.hpp"

namespace game::ui {

class ScoreItem;

// The in-match leaderboard: the three fish with the highest scores and, below them, the own fish
// when it is not among them. Its rows follow every re-sort of the arena's fish by score.
class ScoreProxy : public engine::Component {
public:
    static constexpr int kTopRows = 3;  // rows of the leading fish

    // The rows of the direct children, in child order: the top rows, then the own-fish row.
    std::vector<engine::Handle<ScoreItem>> rows;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

    void OnRefreshRank(const core::events::RefreshRank& args);

private:
    void Refresh();
    void StopListening();
    bool listening_ = false;
};

}  // namespace game::ui
