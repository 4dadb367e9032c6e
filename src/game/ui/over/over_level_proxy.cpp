/*
 * Plays the experience gain as a chain: activation puts the slider at the earlier progress and
 * starts a routine, the routine waits and calls ShowExp, and ShowExp starts a tween whose
 * completion callback shows the new level. startProgress carries the earlier value to ShowExp,
 * where comparing it with the current progress picks the animation.
 */
#include "game/ui/over/over_level_proxy.hpp"

#include <string>

#include "engine/assets/component_registry.hpp"
#include "engine/engine.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/object_util.hpp"
#include "game/core/particle_mgr.hpp"
#include "game/progression/grade_mgr.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(OverLevelProxy);

using progression::GradeMgr;

void OverLevelProxy::OnCreate() {
    LevelProxy::OnCreate();
    expEffect = core::ObjectUtil::FindChild<engine::ParticleSystem>(this, "Exp");
}

void OverLevelProxy::OnActivate() {
    startProgress = GradeMgr::Instance().prevProgress;
    if (auto* s = slider()) s->SetValue(startProgress);
    ShowExpDelayed();
}

engine::RoutineHandle OverLevelProxy::ShowExpDelayed() {
    return engine().routines.Start(this, ShowExpRoutine());
}

engine::Routine OverLevelProxy::ShowExpRoutine() {
    co_await engine::Seconds{kShowDelay};
    ShowExp();
}

void OverLevelProxy::ShowExp() {
    auto& grade = GradeMgr::Instance();
    const float target = grade.GetExpProgress();
    SetLevelText(grade.prevLevel);
    if (auto* fx = expEffect.Get()) fx->Play();
    engine::ui::Slider* s = slider();
    // The callbacks take a copy of this state because they run after ShowExp has returned; the
    // bar's handle may be empty by then, so they check it.
    const ExpTweenState state{target, this};
    if (startProgress < target) {
        if (s)
            engine::Tweens(engine()).Value(s, target, fillDuration).OnComplete([state] {
                state.OnFillDone();
            });
    } else if (startProgress > target) {
        // Progress that went down means a level was passed: from 0.8 to 0.3 the bar runs to 1,
        // drops to 0 and then runs to 0.3.
        if (s)
            engine::Tweens(engine()).Value(s, 1, fillDuration).OnComplete([state] {
                state.OnLevelUpFillDone();
            });
    } else {
        // With equal progress no tween runs, so no callback would show the level.
        if (s) s->SetValue(target);
        ShowLevel();
    }
}

void OverLevelProxy::ShowLevel() {
    SetLevelText(GradeMgr::Instance().GetLevel());
    SetLevelIcon();
}

void OverLevelProxy::SetLevelText(int level) {
    if (auto* t = lvText()) t->SetText(std::to_string(level));
}

void OverLevelProxy::ExpTweenState::OnFillDone() const {
    if (auto* b = bar.Get()) b->ShowLevel();
}

void OverLevelProxy::ExpTweenState::OnLevelUpFillDone() const {
    OverLevelProxy* b = bar.Get();
    if (!b) return;
    engine::ui::Slider* s = b->slider();
    // Without this the second fill would run backwards from 1.
    if (s) s->SetValue(0);
    b->ShowLevel();
    if (auto* icon = b->lvIcon()) {
        const engine::Vector3 at = icon->transform()->position();
        core::EventMgr::Dispatch<core::GameEvent::CreateParticle>(core::ParticleType::Star, false, at);
    }
    if (s) engine::Tweens(b->engine()).Value(s, target, b->fillDuration);
}

}  // namespace game::ui
