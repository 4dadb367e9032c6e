/*
 * Connects the battle screen's widgets to the match. OnInit looks up the child widgets once and
 * keeps handles to them; AddListeners and RemoveListeners attach and detach the control area and
 * the game events; OnOpenBegin puts the panels and counters into their starting state. From then
 * on each event handler updates its own part of the screen. Handlers fetch a widget from its
 * handle at the moment of use, and those that call methods on it skip the work when it is gone.
 */
#include "game/ui/battle/battle_window.hpp"

#include <array>
#include <string>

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
#include "game/ui/framework/set_active.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(BattleWindow);

using core::EventMgr;
using core::GameEvent;
using core::ObjectUtil;
using core::ObjectUtilUi;
using engine::ui::EventTriggerType;
using engine::ui::RectTransform;

namespace {

// The game events the window follows while open, with the operation each calls.
std::array<EventMgr::Binding, 9> GameEventListeners(BattleWindow* w) {
    // Adding and removing both walk this list, so an event entered here is handled on both sides.
    // The array size in the return type has to grow with it, since surplus entries do not compile.
    return {
        EventMgr::Bind<GameEvent::Relive>(w, &BattleWindow::OnRelive),
        EventMgr::Bind<GameEvent::DblClick>(w, &BattleWindow::OnDblClick),
        EventMgr::Bind<GameEvent::SkillReady>(w, &BattleWindow::OnSkillReady),
        EventMgr::Bind<GameEvent::StartGame>(w, &BattleWindow::OnStartGame),
        EventMgr::Bind<GameEvent::KillPlayer>(w, &BattleWindow::OnKillPlayer),
        EventMgr::Bind<GameEvent::GoldChange>(w, &BattleWindow::OnGoldChange),
        EventMgr::Bind<GameEvent::ShowKillTip>(w, &BattleWindow::OnShowKillTip),
        EventMgr::Bind<GameEvent::TipTimeChange>(w, &BattleWindow::OnTipTimeChange),
        EventMgr::Bind<GameEvent::EatCountChange>(w, &BattleWindow::OnEatCountChange),
    };
}

}  // namespace

void BattleWindow::OnInit() {
    // Paths are relative to the window and must match its layout. RelivePanel and imgTipTime are
    // each looked up twice, once as a RectTransform to show, hide or move and once as the proxy
    // that takes the data.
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
    // ResetPanels does not touch the banner, so it is hidden here and stays so until OnShowKillTip
    // shows it.
    if (auto* banner = killInfoProxy.Get()) {
        banner->Init();
        SetActive(banner, false);
    }
    // Has to follow the lookups above, because it moves the panels through their handles.
    AdaptNotch();
}

// Each registration here needs its counterpart in RemoveListeners with the same trigger type and
// method; otherwise a callback to this window would stay registered.
void BattleWindow::AddListeners() {
    ObjectUtilUi::AddTriggerListener(ctrlTrigger.Get(), EventTriggerType::PointerDown, this,
                                     &BattleWindow::OnCtrlDown);
    ObjectUtilUi::AddTriggerListener(ctrlTrigger.Get(), EventTriggerType::Drag, this,
                                     &BattleWindow::OnCtrlDrag);
    for (const auto& [id, callback] : GameEventListeners(this)) EventMgr::AddListener(id, callback);
}

void BattleWindow::RemoveListeners() {
    ObjectUtilUi::RemoveTriggerListener(ctrlTrigger.Get(), EventTriggerType::PointerDown, this,
                                        &BattleWindow::OnCtrlDown);
    ObjectUtilUi::RemoveTriggerListener(ctrlTrigger.Get(), EventTriggerType::Drag, this,
                                        &BattleWindow::OnCtrlDrag);
    for (const auto& [id, callback] : GameEventListeners(this)) EventMgr::RemoveListener(id, callback);
}

// The counters are filled from current values here because the change events report later changes
// only; without this they would show old numbers until the next event.
void BattleWindow::OnOpenBegin() {
    ResetPanels();
    // Before the first match of a run there is no own fish yet; its count is then 0.
    arena::Player* player = arena::PlayerMgr::Instance().player().Get();
    SetKillCount(player ? player->EatCount() : 0);
    if (auto* gold = goldText.Get()) gold->SetTarget(progression::GoldMgr::Instance().GetGold());
}

// Moves each panel relative to where it is now, so it is meant to run once per window: a panel at
// y -20 goes to -108, and a second call would take it to -196.
void BattleWindow::AdaptNotch() {
    if (!arena::CameraMgr::Instance()->IsTallScreen()) return;
    for (auto* panel :
         {rankPanel.Get(), timePanel.Get(), goldPanel.Get(), tipTimePanel.Get(), killCountPanel.Get()}) {
        if (panel) panel->SetAnchoredPosition(panel->anchoredPosition() - engine::Vector2{0, kNotchOffset});
    }
}

// Opening starts in the waiting state, with the wait and teach panels shown and the revive panel
// and time tip hidden; OnStartGame ends it.
void BattleWindow::ResetPanels() {
    SetActive(tipTimeProxy.Get(), false);
    SetActive(relivePanel.Get(), false);
    SetActive(waitPanel.Get(), true);
    SetActive(teachPanel.Get(), true);
    // The kill counter is visible just in modes where fish eat fish. SetKillCount still writes its
    // text in the other modes, where nobody sees it.
    SetActive(killCountPanel.Get(), arena::MatchMgr::Instance().CurrentMode().fishEatFish);
}

// The argument is inverted: true hides the panel, false shows it.
void BattleWindow::HideRelivePanel(bool hide) {
    SetActive(relivePanel.Get(), !hide);
}

void BattleWindow::OnCtrlDown(const engine::ui::PointerEventData& data) {
    EventMgr::Dispatch<GameEvent::CtrlDown>(data);
}

void BattleWindow::OnCtrlDrag(const engine::ui::PointerEventData& data) {
    EventMgr::Dispatch<GameEvent::CtrlDrag>(data);
}

void BattleWindow::OnRelive(const core::events::Relive&) {
    HideRelivePanel(true);
}

void BattleWindow::OnDblClick(const core::events::DblClick&) {
    if (auto* hint = skillTip.Get()) {
        // The trigger is set before the hint is deactivated, and OnSkillReady activates the hint
        // before its trigger, so the animator is active when it receives either one.
        hint->SetTrigger("IsClick");
        SetActive(hint, false);
    }
}

void BattleWindow::OnSkillReady(const core::events::SkillReady&) {
    if (auto* hint = skillTip.Get()) {
        SetActive(hint, true);
        hint->SetTrigger("IsReady");
    }
}

// Also closes the revive panel, so one left open does not cover the new match.
void BattleWindow::OnStartGame(const core::events::StartGame&) {
    SetActive(waitPanel.Get(), false);
    HideRelivePanel(true);
}

// The killer is handed to the revive panel before the panel is shown, so it does not appear with
// the data of an earlier death. The skill hint gets its click trigger but, unlike in OnDblClick,
// is not deactivated.
void BattleWindow::OnKillPlayer(const core::events::KillPlayer& args) {
    platform::AdManager::Instance()->ShowInterstitial(kKillPlacement);
    if (auto* hint = skillTip.Get()) hint->SetTrigger("IsClick");
    if (auto* proxy = reliveProxy.Get()) proxy->SetData(args.killer);
    HideRelivePanel(false);
}

void BattleWindow::OnGoldChange(const core::events::GoldChange& args) {
    if (auto* gold = goldText.Get()) gold->SetTarget(args.gold);
}

// Each kill tip activates the banner again, so it does not matter whether the banner was hidden
// since the last one.
void BattleWindow::OnShowKillTip(const core::events::ShowKillTip& args) {
    if (auto* banner = killInfoProxy.Get()) {
        SetActive(banner, true);
        banner->SetKillInfo(args.victim, args.title, args.titleIndex);
    }
}

// The tip gets its text before it is shown. Within this class ResetPanels alone hides it again.
void BattleWindow::OnTipTimeChange(const core::events::TipTimeChange& args) {
    if (auto* tip = tipTimeProxy.Get()) {
        tip->SetTip(args.kind, args.secondsLeft);
        SetActive(tip, true);
    }
}

// The event carries the full count, which replaces the number shown instead of being added to it.
void BattleWindow::OnEatCountChange(const core::events::EatCountChange& args) {
    SetKillCount(args.eatCount);
}

void BattleWindow::SetKillCount(int count) {
    if (auto* text = killCountText.Get()) text->SetText(std::to_string(count));
}

}  // namespace game::ui
