#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/text.hpp"

namespace game::ui {

// A number text that counts to a new value over `animTime` instead of jumping. The first value
// after creation or after each deactivation, and values within `jumpRange` of the shown one, are
// shown at once.
class AnimText : public engine::ui::Text {
public:
    std::string headStr;
    float animTime = 0.5f;  // seconds of game time a count takes
    float elapsed = 0.5f;   // seconds of game time into the count
    int64_t targetValue = 0;
    int64_t shownValue = 0;
    int64_t startValue = 0;
    bool jumpNext = true;
    int jumpRange = 3;  // a change of at most this much is shown at once

    void Serialize(engine::FieldIO& io) override;
    void OnFrame() override;
    void OnDeactivate() override;

    void SetTarget(int64_t value);
    void SetAnimTime(float t) { animTime = t; }
    void SetHeadStr(const std::string& s) { headStr = s; }
    void RefreshText();
};

}  // namespace game::ui
