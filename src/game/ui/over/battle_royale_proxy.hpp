#pragma once

#include <string>
#include <vector>

#include "engine/routine/routine.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/ui/over/result_view.hpp"

namespace engine {
class Transform;
namespace ui {
class RectTransform;
class Shadow;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::arena {
class RankEntry;
}

namespace game::ui {

// The result screen's block after a battle royale: the own place ("NO." and the number), a
// winner's item or the place item with who took the own fish out, and the own eat count; the
// parts grow in one after another. The layout's children come in the order "FirstItem",
// "RankItem", then the others.
class BattleRoyaleProxy : public ResultView {
public:
    static constexpr float kRevealTime = 0.5f;  // seconds each part takes to grow in
    static constexpr int kFirstIndex = 0;
    static constexpr int kRankIndex = 1;

    engine::Handle<engine::ui::Text> rankText;
    engine::Handle<engine::ui::Text> eatText;
    engine::Handle<engine::ui::Text> killerText;
    engine::Handle<engine::ui::Shadow> rankShadow;
    engine::Handle<engine::ui::RectTransform> rankItem;
    engine::Handle<engine::ui::RectTransform> firstItem;
    std::vector<engine::Handle<engine::Transform>> children;
    std::string topColor = "FFFF00FF";
    std::string topShadowColor = "D9C700FF";
    std::string otherColor = "D9D9D9FF";
    std::string otherShadowColor = "A6A6A6FF";
    int skipIndex = kRankIndex;

    void OnCreate() override;
    void OnActivate() override;

    void CollectItems();
    void Refresh(const arena::RankEntry* own) override;
    engine::RoutineHandle ShowItems();

private:
    engine::Routine ShowItemsRoutine();
};

}  // namespace game::ui
