#pragma once

#include "engine/scene/component.hpp"

namespace game::ui {

enum class InfoState { None = 0, Danger = 1, Winner = 2 };

// The tag floating over a fish (follower count, skill bar, crown). This keeps what the fish tells
// it; drawing the tag comes with the battle widgets.
class FishInfoProxy : public engine::Component {
public:
    void Init() {
        infoState = InfoState::None;
        SetFill(0);
    }
    void SetFill(float x) { fill = x; }
    void SetTarget(int n) { target = n; }
    void SetHeigh(float h) { height = h; }
    void SetProtectState(InfoState s) { infoState = s; }
    bool IsProtect() const { return isProtect; }
    void SetIsProtect(bool on) { isProtect = on; }

    float fill = 0;
    int target = 0;
    float height = 0;
    InfoState infoState = InfoState::None;
    bool isProtect = false;
};

}  // namespace game::ui
