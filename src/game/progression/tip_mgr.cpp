/*
 * Collects progress news from events and shows it when a check is asked for. The level and skin
 * handlers only fill the two lists; the check handler opens the window and hands it both.
 */
#include "game/progression/tip_mgr.hpp"

#include "game/core/event_mgr.hpp"
#include "game/core/screens.hpp"
#include "game/progression/screen_views.hpp"
#include "game/progression/shop_item.hpp"

namespace game::progression {

using core::EventMgr;
using core::GameEvent;

void TipMgr::Init() {
    AddListeners();
}

void TipMgr::AddListeners() {
    EventMgr::AddListener<GameEvent::TipNewSkin>(this, &TipMgr::OnTipNewSkin);
    EventMgr::AddListener<GameEvent::GradeChange>(this, &TipMgr::OnGradeChange);
    EventMgr::AddListener<GameEvent::CheckTip>(this, &TipMgr::OnCheckTip);
}

void TipMgr::OnTipNewSkin(const core::events::TipNewSkin& a) {
    if (auto* item = a.item) skinTips.push_back(item);
}

void TipMgr::OnGradeChange(const core::events::GradeChange& a) {
    // A new level replaces the waiting one: after levels 4 and 5 the list holds only 5.
    gradeTips.clear();
    gradeTips.push_back(a.level);
}

void TipMgr::OnCheckTip(const core::events::CheckTip&) {
    // With nothing queued, no window opens.
    if (gradeTips.empty() && skinTips.empty()) return;
    auto& screens = core::Screens::Current();
    screens.Open("PauseWindow");
    if (auto* notice = screens.Find<NoticeView>("PauseWindow")) notice->SetTip(gradeTips, skinTips);
}

void TipMgr::Clear() {
    gradeTips.clear();
    skinTips.clear();
}

}  // namespace game::progression
