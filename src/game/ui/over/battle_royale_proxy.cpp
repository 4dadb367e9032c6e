/*
 * Fills the battle royale result block from the own ranking entry and then reveals its parts in
 * turn. OnCreate finds the parts and lists the direct children, and OnActivate hides them all.
 * Refresh writes the texts, chooses between the winner's item and the place item, and records the
 * loser of that choice in skipIndex. The reveal routine reads skipIndex, so it has to be set
 * before ShowItems starts.
 */
#include "game/ui/over/battle_royale_proxy.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/shadow.hpp"
#include "engine/ui/text.hpp"
#include "game/arena/base_player.hpp"
#include "game/arena/rank_entry.hpp"
#include "game/core/game_util.hpp"
#include "game/core/object_util.hpp"
#include "game/refdata/ref_language.hpp"
#include "game/ui/framework/set_active.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(BattleRoyaleProxy);

using core::GameUtil;
using core::ObjectUtil;
using refdata::RefLanguage;

namespace {

// Places above this one show in the top colours.
constexpr int kTopPlaces = 3;

}  // namespace

void BattleRoyaleProxy::OnCreate() {
    rankText = ObjectUtil::FindChild<engine::ui::Text>(this, "RankItem/txtRank");
    rankShadow = ObjectUtil::FindChild<engine::ui::Shadow>(this, "RankItem/txtRank");
    eatText = ObjectUtil::FindChild<engine::ui::Text>(this, "EatItem/txtEat");
    killerText = ObjectUtil::FindChild<engine::ui::Text>(this, "RankItem/txtTip");
    rankItem = ObjectUtil::FindChild<engine::ui::RectTransform>(this, "RankItem");
    firstItem = ObjectUtil::FindChild<engine::ui::RectTransform>(this, "FirstItem");
    CollectItems();
}

void BattleRoyaleProxy::CollectItems() {
    children.clear();
    // The order of the scene children is kept, because skipIndex is a position in this list.
    for (const auto& child : gameObject()->children()) children.emplace_back(child->transform());
}

void BattleRoyaleProxy::OnActivate() {
    for (const auto& child : children) {
        if (auto* t = child.Get()) t->gameObject()->SetActive(false);
    }
}

void BattleRoyaleProxy::Refresh(const arena::RankEntry* own) {
    // Without an entry the place reads 0, and without a fish the eat count reads 0 and the
    // killer's name is empty.
    arena::BasePlayer* fish = own ? own->player.Get() : nullptr;
    const int rank = own ? own->GetRank() : 0;
    if (auto* t = rankText.Get()) t->SetText("NO." + std::to_string(rank));
    if (auto* t = eatText.Get()) t->SetText(std::to_string(fish ? fish->EatCount() : 0));
    if (rank == 1) {
        SetActive(firstItem.Get(), true);
        SetActive(rankItem.Get(), false);
        // The winner sees FirstItem at index 0, so the reveal must pass over index 1; otherwise it
        // would switch the place item on again.
        skipIndex = kRankIndex;
    } else {
        SetActive(rankItem.Get(), true);
        SetActive(firstItem.Get(), false);
        skipIndex = kFirstIndex;
        const std::string killer = fish ? fish->KillName() : std::string();
        if (auto* t = killerText.Get()) {
            // With no killer's name the whole line is hidden, so no half sentence is left on
            // screen.
            t->gameObject()->SetActive(!killer.empty());
            if (!killer.empty())
                t->SetText(RefLanguage::Get("You were killed by") + " <color=red>" +
                           RefLanguage::Get(killer) + "</color>");
        }
        // First place never gets here, so among real places 2 and 3 take the top colours and 4 is
        // the first to take the others.
        const bool top = rank <= kTopPlaces;
        if (auto* t = rankText.Get()) t->color = GameUtil::HexToColor(top ? topColor : otherColor);
        if (auto* s = rankShadow.Get())
            s->effectColor = GameUtil::HexToColor(top ? topShadowColor : otherShadowColor);
    }
    ShowItems();
}

engine::RoutineHandle BattleRoyaleProxy::ShowItems() {
    return engine().routines.Start(this, ShowItemsRoutine());
}

engine::Routine BattleRoyaleProxy::ShowItemsRoutine() {
    for (size_t i = 0; i < children.size(); ++i) {
        // With three children and skipIndex 1, indices 0 and 2 are revealed, about one second in
        // all at half a second each.
        if (static_cast<int>(i) == skipIndex) continue;
        engine::Transform* t = children[i].Get();
        if (!t) continue;
        // The width goes to zero before the part is switched on, so it does not flash at full size
        // ahead of its tween.
        ObjectUtil::SetScaleX(t, 0);
        t->gameObject()->SetActive(true);
        engine::Tweens(engine()).ScaleX(t, 1, kRevealTime).SetEase(engine::Ease::InQuart);
        co_await engine::Seconds{kRevealTime};
    }
}

}  // namespace game::ui
