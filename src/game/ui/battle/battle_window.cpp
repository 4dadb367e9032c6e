#include "game/ui/battle/battle_window.hpp"

#include <string>
#include <utility>

#include "engine/assets/component_registry.hpp"
#include "engine/render/animator.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/event_trigger.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/arena/camera_mgr.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/arena/player.hpp"
#include "game/arena/player_mgr.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/object_util.hpp"
#include "game/core/object_util_ui.hpp"
#include "game/platform/ad_manager.hpp"
#include "game/progression/gold_mgr.hpp"
#include "game/ui/battle/kill_info_proxy.hpp"
#include "game/ui/battle/relive_proxy.hpp"
#include "game/ui/battle/tip_time_proxy.hpp"
#include "game/ui/framework/anim_text.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(BattleWindow);

using core::EventMgr;
using core::GameEvent;
using core::ObjectUtil;
using core::ObjectUtilUi;
using engine::ui::EventTriggerType;
using engine::ui::RectTransform;

namespace {

void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// The game events the window follows while open, with the operation each calls.
constexpr std::pair<GameEvent, void (BattleWindow::*)(const core::EventArgs&)> kGameEventListeners[] = {
    {GameEvent::Relive, &BattleWindow::OnRelive},
    {GameEvent::DblClick, &BattleWindow::OnDblClick},
    {GameEvent::SkillReady, &BattleWindow::OnSkillReady},
    {GameEvent::StartGame, &BattleWindow::OnStartGame},
    {GameEvent::KillPlayer, &BattleWindow::OnKillPlayer},
    {GameEvent::GoldChange, &BattleWindow::OnGoldChange},
    {GameEvent::ShowKillTip, &BattleWindow::OnShowKillTip},
    {GameEvent::TipTimeChange, &BattleWindow::OnTipTimeChange},
    {GameEvent::EatCountChange, &BattleWindow::OnEatCountChange},
};

}  // namespace

void BattleWindow::OnInit() {
    skillTip = ObjectUtil::FindChild<engine::Animator>(this, "OperatePanel/skillTip");
    reliveProxy = ObjectUtil::FindChild<ReliveProxy>(this, "RelivePanel");
    ctrlTrigger = ObjectUtil::FindChild<engine::ui::EventTrigger>(this, "btnCtrl");
    rankPanel = ObjectUtil::FindChild<RectTransform>(this, "OperatePanel/RankPanel");
    timePanel = ObjectUtil::FindChild<RectTransform>(this, "OperatePanel/imgTime");
    goldPanel = ObjectUtil::FindChild<RectTransform>(this, "OperatePanel/imgGold");
    tipTimePanel = ObjectUtil::FindChild<RectTransform>(this, "OperatePanel/imgTipTime");
    waitPanel = ObjectUtil::FindChild<RectTransform>(this, "WaitPanel");
    relivePanel = ObjectUtil::FindChild<RectTransform>(this, "RelivePanel");
    teachPanel = ObjectUtil::FindChild<RectTransform>(this, "WaitPanel/Teach");
    killCountPanel = ObjectUtil::FindChild<RectTransform>(this, "OperatePanel/imgKillCount");
    tipTimeProxy = ObjectUtil::FindChild<TipTimeProxy>(this, "OperatePanel/imgTipTime");
    goldText = ObjectUtil::FindChild<AnimText>(this, "OperatePanel/imgGold/txtGold");
    killCountText = ObjectUtil::FindChild<engine::ui::Text>(this, "OperatePanel/imgKillCount/txtKillCount");
    killInfoProxy = ObjectUtil::FindChild<KillInfoProxy>(this, "OperatePanel/imgKillInfo");
    if (auto* banner = killInfoProxy.Get()) {
        banner->Init();
        SetActive(banner, false);
    }
    AdaptNotch();
}

void BattleWindow::AddListeners() {
    ObjectUtilUi::AddTriggerListener(ctrlTrigger.Get(), EventTriggerType::PointerDown, this,
                                     &BattleWindow::OnCtrlDown);
    ObjectUtilUi::AddTriggerListener(ctrlTrigger.Get(), EventTriggerType::Drag, this,
                                     &BattleWindow::OnCtrlDrag);
    for (const auto& [id, method] : kGameEventListeners) EventMgr::AddListener(id, this, method);
}

void BattleWindow::RemoveListeners() {
    ObjectUtilUi::RemoveTriggerListener(ctrlTrigger.Get(), EventTriggerType::PointerDown, this,
                                        &BattleWindow::OnCtrlDown);
    ObjectUtilUi::RemoveTriggerListener(ctrlTrigger.Get(), EventTriggerType::Drag, this,
                                        &BattleWindow::OnCtrlDrag);
    for (const auto& [id, method] : kGameEventListeners) EventMgr::RemoveListener(id, this, method);
}

void BattleWindow::OnOpenBegin() {
    ResetPanels();
    // Before the first match of a run there is no own fish yet; its count is then 0.
    arena::Player* player = arena::PlayerMgr::Instance().player().Get();
    SetKillCount(player ? player->EatCount() : 0);
    if (auto* gold = goldText.Get()) gold->SetTarget(progression::GoldMgr::Instance().GetGold());
}

void BattleWindow::AdaptNotch() {
    if (!arena::CameraMgr::Instance()->IsTallScreen()) return;
    for (auto* panel :
         {rankPanel.Get(), timePanel.Get(), goldPanel.Get(), tipTimePanel.Get(), killCountPanel.Get()}) {
        if (panel) panel->SetAnchoredPosition(panel->anchoredPosition() - engine::Vector2{0, kNotchOffset});
    }
}

void BattleWindow::ResetPanels() {
    SetActive(tipTimeProxy.Get(), false);
    SetActive(relivePanel.Get(), false);
    SetActive(waitPanel.Get(), true);
    SetActive(teachPanel.Get(), true);
    SetActive(killCountPanel.Get(), arena::MatchMgr::Instance().CurrentMode().fishEatFish);
}

void BattleWindow::HideRelivePanel(bool hide) {
    SetActive(relivePanel.Get(), !hide);
}

void BattleWindow::OnCtrlDown(const engine::ui::PointerEventData& data) {
    EventMgr::Dispatch(GameEvent::CtrlDown, {data});
}

void BattleWindow::OnCtrlDrag(const engine::ui::PointerEventData& data) {
    EventMgr::Dispatch(GameEvent::CtrlDrag, {data});
}

void BattleWindow::OnRelive(const core::EventArgs&) {
    HideRelivePanel(true);
}

void BattleWindow::OnDblClick(const core::EventArgs&) {
    if (auto* hint = skillTip.Get()) {
        hint->SetTrigger("IsClick");
        SetActive(hint, false);
    }
}

void BattleWindow::OnSkillReady(const core::EventArgs&) {
    if (auto* hint = skillTip.Get()) {
        SetActive(hint, true);
        hint->SetTrigger("IsReady");
    }
}

void BattleWindow::OnStartGame(const core::EventArgs&) {
    SetActive(waitPanel.Get(), false);
    HideRelivePanel(true);
}

void BattleWindow::OnKillPlayer(const core::EventArgs& args) {
    platform::AdManager::Instance()->ShowInterstitial(kKillPlacement);
    if (auto* hint = skillTip.Get()) hint->SetTrigger("IsClick");
    if (auto* proxy = reliveProxy.Get()) proxy->SetData(args.String(0));
    HideRelivePanel(false);
}

void BattleWindow::OnGoldChange(const core::EventArgs& args) {
    if (auto* gold = goldText.Get()) gold->SetTarget(args.Int(0));
}

void BattleWindow::OnShowKillTip(const core::EventArgs& args) {
    if (auto* banner = killInfoProxy.Get()) {
        SetActive(banner, true);
        banner->SetKillInfo(args.String(0), args.String(1), args.Int(2));
    }
}

void BattleWindow::OnTipTimeChange(const core::EventArgs& args) {
    if (auto* tip = tipTimeProxy.Get()) {
        tip->SetTip(args.Get<arena::TipType>(1), args.Float(0));
        SetActive(tip, true);
    }
}

void BattleWindow::OnEatCountChange(const core::EventArgs& args) {
    SetKillCount(args.Int(0));
}

void BattleWindow::SetKillCount(int count) {
    if (auto* text = killCountText.Get()) text->SetText(std::to_string(count));
}

}  // namespace game::ui
