#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine/routine.hpp"
#include "engine/scene/object.hpp"
#include "game/ui/framework/base_window_wrapper.hpp"
#include "game/ui/over/over_rank_item.hpp"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace game::arena {
class RankEntry;
}

namespace game::ui {

class BattleRoyaleProxy;
class ProcessSkinProxy;
class ResultView;

// The result screen: the own score and the gold the match earns, a new-record mark, the three
// best fish with the own fish's row below them when it is not among them (or, after a battle
// royale, its block instead), the level bar, the reward buttons and the next skin to unlock.
// Opening it asks for the pending notices, which come up over it.
class GameOverWindow : public BaseWindowWrapper<GameOverWindow> {
public:
    static constexpr float RowStartY = 224.0f;    // canvas units
    static constexpr int TopRowCount = 3;         // rank rows of the leading fish
    static constexpr float kRowSlideTime = 0.4f;  // seconds a row takes to slide in
    static constexpr float kRowDelay = 0.2f;      // seconds between two rows starting
    static constexpr float kSkinPopTime = 0.6f;   // seconds the next skin takes to pop up
    static constexpr float kSkinPopScale = 1.5f;  // uniform scale the next skin pops to

    engine::Handle<engine::ui::Text> scoreText;
    engine::Handle<engine::ui::Text> goldText;
    engine::Handle<engine::ui::Text> newRecordText;
    engine::Handle<engine::GameObject> rowTemplate;
    engine::Handle<engine::GameObject> ownRow;
    engine::Handle<engine::Transform> normalPanel;
    float nextRowY = RowStartY;
    float rowSpacing = 70;  // canvas units from one rank row to the next
    // Raw, for the one opening: the ranking keeps its entries until the next match starts.
    const arena::RankEntry* ownEntry = nullptr;
    engine::Handle<ProcessSkinProxy> skinProgress;
    engine::Handle<BattleRoyaleProxy> royaleBlock;
    std::vector<std::unique_ptr<OverRankItem>> rankRows;
    // The wrapper of the own row of the last opening.
    std::unique_ptr<OverRankItem> ownItem;

    void ShowRanking();
    bool MakeRow();  // one more row copied from the row template; false without the template
    void ShowSkinProgress();
    void ShowNormalResult();
    // The block the mode's table entry names, instead of the rows; the rows without one.
    void ShowModeResult(const std::string& viewName);
    engine::RoutineHandle RowsSlideIn();

protected:
    void OnClose() override;
    void OnInit() override;
    void OnOpenBegin() override;

private:
    engine::Routine RowsSlideInRoutine();
    // Every result block the mode table names, by object name.
    std::vector<std::pair<std::string, engine::Handle<ResultView>>> resultViews_;
};

}  // namespace game::ui
