/*
 * Builds the result screen from the ranking, score, gold and shop managers each time it opens.
 * OnInit finds the parts, gathers the result blocks named in the mode table and makes the rank
 * rows in advance. OnOpenBegin writes the score and gold, fills the rows, pops up the next skin
 * and then shows either the mode's own block or the normal rows, which slide in one after another.
 * The rows are kept between openings, so each opening refills or clears them and OnClose puts them
 * back at the start height.
 */
#include "game/ui/over/game_over_window.hpp"

#include <algorithm>
#include <string>

#include "engine/assets/component_registry.hpp"
#include "engine/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/arena/base_player.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/arena/rank_entry.hpp"
#include "game/arena/rank_mgr.hpp"
#include "game/arena/score_mgr.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/object_util.hpp"
#include "game/progression/gold_mgr.hpp"
#include "game/progression/shop_mgr.hpp"
#include "game/refdata/ref_language.hpp"
#include "game/ui/framework/set_active.hpp"
#include "game/ui/over/battle_royale_proxy.hpp"
#include "game/ui/over/process_skin_proxy.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(GameOverWindow);

using core::ObjectUtil;

namespace {

// Gives null when the row's object is gone or has no rectangle, and callers then skip moving that
// row.
engine::ui::RectTransform* RectOf(const OverRankItem& row) {
    engine::GameObject* go = row.root.Get();
    return go ? go->GetComponent<engine::ui::RectTransform>() : nullptr;
}

}  // namespace

void GameOverWindow::OnInit() {
    normalPanel = ObjectUtil::FindChild<engine::Transform>(this, "Normal");
    scoreText = ObjectUtil::FindChild<engine::ui::Text>(this, "imgClearing/txtScore");
    goldText = ObjectUtil::FindChild<engine::ui::Text>(this, "imgClearing/imgGold/txtGold");
    newRecordText = ObjectUtil::FindChild<engine::ui::Text>(this, "imgClearing/txtNewRecord");
    rowTemplate = ObjectUtil::FindChild<engine::GameObject>(this, "Normal/rankItem");
    ownRow = ObjectUtil::FindChild<engine::GameObject>(this, "Normal/playerItem");
    skinProgress = ObjectUtil::FindChild<ProcessSkinProxy>(this, "ProcessSkin");
    royaleBlock = ObjectUtil::FindChild<BattleRoyaleProxy>(this, "BattleRoyale");
    for (const arena::ModeEntry& entry : arena::kModeTable) {
        const std::string name = entry.resultView;
        // Several modes may name the same block, so each name is entered once; modes with an empty
        // name add nothing.
        const bool known = std::ranges::any_of(resultViews_, [&](const auto& v) { return v.first == name; });
        if (!name.empty() && !known)
            resultViews_.emplace_back(name, ObjectUtil::FindChild<ResultView>(this, name));
    }
    if (auto* skin = skinProgress.Get()) {
        skin->Init();
        skin->gameObject()->SetActive(false);
    }
    // The rows are made with the window (ahead of the game over, see WindowMgr::MakeAhead).
    while (rankRows.size() < TopRowCount && MakeRow()) {
    }
}

bool GameOverWindow::MakeRow() {
    engine::GameObject* tmpl = rowTemplate.Get();
    engine::Transform* parent = normalPanel.Get();
    // A false result also ends the loop in OnInit, which would otherwise never reach its row
    // count.
    if (!tmpl || !parent) return false;
    engine::GameObject* clone = engine().Instantiate(tmpl, parent);
    rankRows.push_back(std::make_unique<OverRankItem>(clone));
    return true;
}

void GameOverWindow::OnOpenBegin() {
    // The slide-in counts this down and leaves it at 224 - 3 * 70 = 14 after three rows, so
    // without the reset the next opening would stack its rows from there.
    nextRowY = RowStartY;
    if (auto* t = goldText.Get())
        t->SetText("+" + std::to_string(progression::GoldMgr::Instance().GetRankReward()));
    auto& score = arena::ScoreMgr::Instance();
    if (auto* t = scoreText.Get())
        t->SetText(refdata::RefLanguage::Get("Score") + ":" + std::to_string(score.score));
    SetActive(newRecordText.Get(), score.isNewRecord);
    core::EventMgr::Dispatch<core::GameEvent::CheckTip>();
    // Must run before ShowModeResult, which passes on the ownEntry found here.
    ShowRanking();
    ShowSkinProgress();
    ShowModeResult(arena::MatchMgr::Instance().CurrentMode().resultView);
}

void GameOverWindow::OnClose() {
    BaseWindow::OnClose();
    for (const auto& row : rankRows) {
        if (auto* rect = RectOf(*row)) rect->SetAnchoredPosition({0, RowStartY});
    }
}

void GameOverWindow::ShowRanking() {
    const auto& ranking = arena::RankMgr::Instance().rankList;
    for (size_t i = 0; i < TopRowCount && i < ranking.size(); ++i) {
        // Normally the rows exist since OnInit; this makes up for any that could not be made then.
        if (i >= rankRows.size() && !MakeRow()) break;
        rankRows[i]->SetData(ranking[i].get());
    }
    // Rows without a fish this time (a short ranking) are cleared.
    for (size_t i = std::min<size_t>(TopRowCount, ranking.size()); i < rankRows.size(); ++i)
        rankRows[i]->Clear();
    // Reset first, so that a ranking without the player's fish does not leave a pointer from the
    // previous match.
    ownEntry = nullptr;
    for (const auto& entry : ranking) {
        arena::BasePlayer* fish = entry->player.Get();
        if (!fish || fish->baseType != arena::BaseType::Player) continue;
        ownEntry = entry.get();
        // The scene row stays the same from one opening to the next; only its wrapper is made
        // anew.
        ownItem = std::make_unique<OverRankItem>(ownRow.Get());
        ownItem->SetData(ownEntry);
    }
}

void GameOverWindow::ShowSkinProgress() {
    ProcessSkinProxy* skin = skinProgress.Get();
    if (!skin) return;
    progression::ShopItem* next = progression::ShopMgr::Instance().GetNextLockedItem();
    // With no locked item left to show, the panel is hidden and the rest of the screen goes on
    // opening.
    if (!next) {
        skin->gameObject()->SetActive(false);
        engine::LogError("ItemInfo is null in OverWin");
        return;
    }
    skin->SetData(next);
    skin->gameObject()->SetActive(true);
    engine::Transform* t = skin->transform();
    // Starts from nothing on each opening; otherwise the panel would still have the 1.5 scale of
    // the last pop and the tween would show no growth.
    t->SetLocalScale(engine::Vector3::zero());
    engine::Tweens(engine()).Scale(t, kSkinPopScale, kSkinPopTime).SetEase(engine::Ease::InOutQuart);
}

void GameOverWindow::ShowNormalResult() {
    if (auto* n = normalPanel.Get()) n->gameObject()->SetActive(true);
    SetActive(rowTemplate.Get(), false);
    // The own row is needed only outside the leading three: place 4 shows it, place 3 already has
    // a row above.
    SetActive(ownRow.Get(), arena::RankMgr::Instance().GetPlayerRank() > TopRowCount);
    RowsSlideIn();
}

engine::RoutineHandle GameOverWindow::RowsSlideIn() {
    return engine().routines.Start(this, RowsSlideInRoutine());
}

engine::Routine GameOverWindow::RowsSlideInRoutine() {
    for (size_t i = 0; i < rankRows.size(); ++i) {
        if (auto* rect = RectOf(*rankRows[i])) {
            // All rows start at 224 and move to 224, 154 and 84, so the first one stays in place.
            // A new row starts every 0.2 seconds and slides for 0.4, so neighbours overlap.
            rect->SetAnchoredPosition({0, RowStartY});
            engine::Tweens(engine()).AnchorPos(rect, {0, nextRowY}, kRowSlideTime);
        }
        // Counted for a row without a rectangle too, so the rows after it keep their own slots.
        nextRowY -= rowSpacing;
        co_await engine::Seconds{kRowDelay};
    }
    SetActive(rowTemplate.Get(), false);
}

void GameOverWindow::ShowModeResult(const std::string& viewName) {
    ResultView* shown = nullptr;
    for (const auto& [name, view] : resultViews_) {
        // A block whose object is missing does not count as shown, so its mode falls back to the
        // normal rows, as does a mode with an empty name.
        const bool on = name == viewName && view.Get();
        SetActive(view.Get(), on);
        if (on) shown = view.Get();
    }
    if (!shown) {
        ShowNormalResult();
        return;
    }
    if (auto* n = normalPanel.Get()) n->gameObject()->SetActive(false);
    // The entry is null when the ranking held no player's fish, so a result block has to accept
    // that.
    shown->Refresh(ownEntry);
}

}  // namespace game::ui
