#pragma once

#include "engine/routine/routine.hpp"
#include "game/ui/over/level_proxy.hpp"

namespace engine {
class ParticleSystem;
}

namespace game::ui {

// The result screen's level bar: a while after the screen comes up, the experience of the match
// fills the bar from where it stood before; a level gained fills it to the end first, then the
// new level's number and icon come up with a star and the bar fills again from empty.
class OverLevelProxy : public LevelProxy {
public:
    static constexpr float kShowDelay = 1.85f;  // seconds of game time before the fill starts

    // The state of one fill animation: where it ends, and the bar it belongs to.
    struct ExpTweenState {
        float target = 0;
        engine::Handle<OverLevelProxy> bar;
        void OnFillDone() const;
        void OnLevelUpFillDone() const;
    };

    float fillDuration = 0.5f;  // seconds of one fill
    float startProgress = 0;
    engine::Handle<engine::ParticleSystem> expEffect;

    void OnCreate() override;
    void OnActivate() override;

    engine::RoutineHandle ShowExpDelayed();
    void ShowExp();

private:
    engine::Routine ShowExpRoutine();
    void ShowLevel();
    void SetLevelText(int level);
};

}  // namespace game::ui
