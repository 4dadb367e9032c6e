#include "game/ui/framework/anim_text.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/engine.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(AnimText);

void AnimText::Serialize(engine::FieldIO& io) {
    Text::Serialize(io);
    io("headStr", headStr);
    io("animTime", animTime);
    io("jumpRange", jumpRange);
    elapsed = animTime;
}

int64_t AnimText::LerpInt(int64_t from, int64_t to, float t) {
    if (t <= 0) return from;
    if (t >= 1) return to;
    float product = static_cast<float>(to - from) * t;
    return from + static_cast<int64_t>(product);  // the product is truncated toward zero
}

std::string AnimText::FormatBigNumber(int64_t n) {
    struct Row {
        double threshold;
        double divisor;
        const char* suffix;
    };
    // The "t" row uses 10^12 as single precision holds it.
    static const Row rows[] = {
        {999999995904.0, 999999995904.0, "t"}, {1e9, 1e9, "b"}, {1e6, 1e6, "m"}, {1e3, 1e3, "k"}};
    for (const Row& r : rows) {
        if (static_cast<double>(n) < r.threshold) continue;
        double q = static_cast<double>(n) / r.divisor;
        // Round half up on the quotient's decimal digits taken to 15 significant digits.
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15g", q);
        std::string s = buf;
        size_t dot = s.find('.');
        long long whole = std::atoll(s.substr(0, dot).c_str());
        int d1 = 0, d2 = 0;
        if (dot != std::string::npos) {
            if (dot + 1 < s.size()) d1 = s[dot + 1] - '0';
            if (dot + 2 < s.size()) d2 = s[dot + 2] - '0';
        }
        long long tenths = whole * 10 + d1 + (d2 >= 5 ? 1 : 0);
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + r.suffix;
    }
    return std::to_string(n);
}

void AnimText::SetTarget(int64_t value) {
    if (std::fabs(static_cast<double>(shownValue) - static_cast<double>(value)) <= jumpRange) jumpNext = true;
    if (!jumpNext) {
        elapsed = 0;
        targetValue = value;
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
    elapsed += engine::Engine::Current()->time.deltaTime;
    shownValue = LerpInt(startValue, targetValue, animTime > 0 ? elapsed / animTime : 1);
    if (elapsed >= animTime) shownValue = targetValue;
    RefreshText();
}

void AnimText::OnDeactivate() {
    Text::OnDeactivate();
    jumpNext = true;
}

void AnimText::RefreshText() {
    SetText(headStr + FormatBigNumber(shownValue));
}

}  // namespace game::ui
