#pragma once

#include "engine/scene/object.hpp"
#include "engine/ui/pointer_event.hpp"
#include "game/core/events_fwd.hpp"
#include "game/ui/framework/base_window_wrapper.hpp"

namespace engine {
class Animator;
}
namespace engine::ui {
class EventTrigger;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace game::ui {

class AnimText;
class KillInfoProxy;
class ReliveProxy;
class TipTimeProxy;

// The window shown for the whole of a match. It passes presses and drags on its control area to
// the own-fish control as `CtrlDown` and `CtrlDrag`, shows and hides the wait panel, the revive
// panel, the skill hint, the remaining-time tip and the kill banner on the match events, and keeps
// the gold and kill counters current. The leaderboard, clock, countdown, hint and arrow widgets
// in its layout run on their own.
class BattleWindow : public BaseWindowWrapper<BattleWindow> {
public:
    // How far the top panels move down on a notched screen, in canvas units.
    static constexpr float kNotchOffset = 88;
    // The interstitial placement reported when the own fish dies.
    static constexpr int kKillPlacement = 10570;

    engine::Handle<engine::Animator> skillTip;
    engine::Handle<ReliveProxy> reliveProxy;
    engine::Handle<engine::ui::EventTrigger> ctrlTrigger;
    engine::Handle<engine::ui::RectTransform> rankPanel;
    engine::Handle<engine::ui::RectTransform> timePanel;
    engine::Handle<engine::ui::RectTransform> goldPanel;
    engine::Handle<engine::ui::RectTransform> tipTimePanel;
    engine::Handle<engine::ui::RectTransform> waitPanel;
    engine::Handle<engine::ui::RectTransform> relivePanel;
    engine::Handle<engine::ui::RectTransform> teachPanel;
    engine::Handle<engine::ui::RectTransform> killCountPanel;
    engine::Handle<TipTimeProxy> tipTimeProxy;
    engine::Handle<AnimText> goldText;
    engine::Handle<engine::ui::Text> killCountText;
    engine::Handle<KillInfoProxy> killInfoProxy;

    void AdaptNotch();
    void ResetPanels();
    void HideRelivePanel(bool hide);

    void OnCtrlDown(const engine::ui::PointerEventData& data);
    void OnCtrlDrag(const engine::ui::PointerEventData& data);

    void OnRelive(const core::events::Relive& args);
    void OnDblClick(const core::events::DblClick& args);
    void OnSkillReady(const core::events::SkillReady& args);
    void OnStartGame(const core::events::StartGame& args);
    void OnKillPlayer(const core::events::KillPlayer& args);
    void OnGoldChange(const core::events::GoldChange& args);
    void OnShowKillTip(const core::events::ShowKillTip& args);
    void OnTipTimeChange(const core::events::TipTimeChange& args);
    void OnEatCountChange(const core::events::EatCountChange& args);

protected:
    void RemoveListeners() override;
    void OnInit() override;
    void AddListeners() override;
    void OnOpenBegin() override;

private:
    void SetKillCount(int count);
};

}  // namespace game::ui
