/*
 * Counts a number text towards its target, frame by frame. SetTarget either jumps or resets the
 * clock that OnFrame advances; a count runs only while elapsed is below animTime.
 */
#include "game/ui/framework/anim_text.hpp"

#include <cmath>

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/engine.hpp"
#include "game/core/game_util.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(AnimText);

void AnimText::Serialize(engine::FieldIO& io) {
    Text::Serialize(io);
    io("headStr", headStr);
    io("animTime", animTime);
    io("jumpRange", jumpRange);
    // Equal times mean no count is running after loading.
    elapsed = animTime;
}

void AnimText::SetTarget(int64_t value) {
    if (std::fabs(static_cast<double>(shownValue) - static_cast<double>(value)) <= jumpRange) jumpNext = true;
    if (!jumpNext) {
        elapsed = 0;
        targetValue = value;
        // A target that arrives in mid-count starts from the number on screen, so nothing jumps
        // back.
        startValue = shownValue;
        return;
    }
    shownValue = startValue = targetValue = value;
    jumpNext = false;
    elapsed = animTime;
    RefreshText();
}

void AnimText::OnFrame() {
    if (!(animTime > elapsed)) return;
    elapsed += engine().time.deltaTime;
    shownValue = core::GameUtil::LerpInt(startValue, targetValue, animTime > 0 ? elapsed / animTime : 1);
    // The last frame usually oversteps animTime, so the exact target is set here.
    if (elapsed >= animTime) shownValue = targetValue;
    RefreshText();
}

void AnimText::OnDeactivate() {
    Text::OnDeactivate();
    jumpNext = true;
}

void AnimText::RefreshText() {
    SetText(headStr + core::GameUtil::FormatBigNumber(shownValue));
}

}  // namespace game::ui
