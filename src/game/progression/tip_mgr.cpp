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
    EventMgr::AddListener(GameEvent::TipNewSkin, this, &TipMgr::OnTipNewSkin);
    EventMgr::AddListener(GameEvent::GradeChange, this, &TipMgr::OnGradeChange);
    EventMgr::AddListener(GameEvent::CheckTip, this, &TipMgr::OnCheckTip);
}

void TipMgr::OnTipNewSkin(const core::EventArgs& a) {
    if (auto* item = a.Get<ShopItem*>(0)) skinTips.push_back(item);
}

void TipMgr::OnGradeChange(const core::EventArgs& a) {
    gradeTips.clear();
    gradeTips.push_back(a.Int(1));
}

void TipMgr::OnCheckTip(const core::EventArgs&) {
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
