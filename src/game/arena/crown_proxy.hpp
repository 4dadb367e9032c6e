#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace game::arena {

// The crown over the leading fish's tag: pops in from nothing to its shown size and shrinks away
// again, switching its object off at the end of the shrink.
class CrownProxy : public engine::Component {
public:
    bool isWin = false;
    float shownScale = 2;    // uniform scale of the shown crown
    float tweenTime = 0.2f;  // seconds, both ways
    engine::Tween tween;

    void Serialize(engine::FieldIO& io) override;

    void IsWin(bool win);
    void ShowCrown();
    void HideCrown();
    // Switched off at once (spawn protection): no shrink, and the next win pops it in again.
    void HideNow();

private:
    void OnHidden();
};

}  // namespace game::arena
