/*
 * Picks by weight, turns numbers, times and colours into short texts and back, and computes circle
 * points, angles and smoothed steps. Nearly everything works on its arguments alone; the random
 * picks also draw from the engine's generator, reached through the singleton. The two timed
 * routines are coroutines that DelayCall and Blink hand to CoDelegator, which returns the handle
 * to the caller.
 */
#include "game/core/game_util.hpp"

#include <cmath>
#include <cstdio>
#include <limits>

#include "game/core/co_delegator.hpp"

namespace game::core {

// --- random picks -------------------------------------------------------------------------------

int GameUtil::RandomIndexByWeight(const std::vector<int>& weights) {
    // Weights {2, 3, 5} sum to 10; a draw of 4.2 passes the running sum 2 and stops at 5, giving
    // index 1. The strict comparison below keeps an entry of weight 0 from being picked.
    float sum = 0;
    for (int w : weights) sum += static_cast<float>(w);
    float r = Instance().engine().random.Range(0.f, sum);
    float running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += static_cast<float>(weights[i]);
        if (running > r) return static_cast<int>(i);
    }
    return -1;
}

bool GameUtil::RollPercent(int percent) {
    // With 30 the weights are {30, 70}, so a draw below 30 gives index 0. A result of -1 counts as
    // false.
    return RandomIndexByWeight({percent, 100 - percent}) == 0;
}

int GameUtil::RandomInclusive(int min, int max) {
    auto& random = Instance().engine().random;
    // The top of the int range has no "max + 1"; the draw then stops one short.
    return random.Range(min, max == std::numeric_limits<int>::max() ? max : max + 1);
}

int GameUtil::Sum(const std::vector<int>& values) const {
    // Adding in 64 bits keeps the running total from overflowing; the total itself has to fit an
    // int.
    int64_t sum = 0;
    for (int v : values) sum += v;
    return static_cast<int>(sum);
}

// --- texts ---------------------------------------------------------------------------------------

namespace {

// The quotient with exactly one decimal: taken to 15 significant digits first, then rounded half
// up on those decimal digits, so 1.15 (stored as 1.1499999...) shows as 1.2 like the design asks.
std::string OneDecimal(double q) {
    char buf[64];
    // 1.15 prints as 1.15000000000000e+00, which leaves the digits 115... and exponent 0. Two
    // digits are kept, the third is a 5, so 11 becomes 12 and the text is "1.2".
    std::snprintf(buf, sizeof buf, "%.14e", q);  // d.dddddddddddddde+XX
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') digits += *p;
    }
    int exp = std::atoi(*p == 'e' ? p + 1 : "0");
    int intDigits = exp + 1;  // the callers' quotients are at least 1
    if (intDigits < 1) intDigits = 1;
    size_t keep = static_cast<size_t>(intDigits) + 1;
    while (digits.size() < keep + 1) digits += '0';
    bool up = digits[keep] >= '5';
    digits.resize(keep);
    // The carry runs left through the nines. 9.96 keeps 99, which turns into 00, and the 1 put in
    // front gives "10.0".
    if (up) {
        int i = static_cast<int>(keep) - 1;
        for (; i >= 0; --i) {
            if (digits[static_cast<size_t>(i)] == '9') {
                digits[static_cast<size_t>(i)] = '0';
            } else {
                ++digits[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0) digits.insert(digits.begin(), '1');
    }
    return digits.substr(0, digits.size() - 1) + "." + digits.back();
}

}  // namespace

std::string GameUtil::FormatBigNumber(int64_t n) {
    // The top step is 10^12 as single precision holds it.
    constexpr int64_t kT = 999'999'995'904;
    // The steps are tested from the largest down, so the quotient is at least 1, as OneDecimal
    // needs: 1234567 gives "1.2m". Negative numbers fall through to the plain text.
    if (n >= kT) return OneDecimal(static_cast<double>(n) / static_cast<double>(kT)) + "t";
    if (n >= 1'000'000'000) return OneDecimal(static_cast<double>(n) / 1e9) + "b";
    if (n >= 1'000'000) return OneDecimal(static_cast<double>(n) / 1e6) + "m";
    if (n >= 1'000) return OneDecimal(static_cast<double>(n) / 1e3) + "k";
    return std::to_string(n);
}

std::string GameUtil::FormatTime(float seconds, bool showZero) const {
    if (seconds == 0 && !showZero) return "--:--";
    // Out-of-range and NaN times would make the conversion undefined.
    int s = 0;
    if (std::isfinite(seconds)) {
        // Both limits fit an int. The cast drops the fraction, so 59.9 shows as "00:59"; NaN and
        // infinity keep the 0 set above.
        s = static_cast<int>(std::clamp(seconds, -2.0e9f, 2.0e9f));
    }
    int minutes = s / 60, rest = s % 60;
    // Below 600 s the minutes have one digit and need the leading zero: 75 gives "01:15". There is
    // no hour part, so 6000 gives "100:00".
    std::string m = s < 600 ? "0" + std::to_string(minutes) : std::to_string(minutes);
    std::string r = rest < 10 ? "0" + std::to_string(rest) : std::to_string(rest);
    return engine::Format("{0}:{1}", m, r);
}

namespace {

template <typename I>
I LerpIntImpl(I from, I to, float t) {
    // Returning the ends themselves makes the last value exact, whatever float rounding does to
    // the step. In between, 0 to 10 at 0.25 gives 2 and 10 to 0 gives 8, both two steps from the
    // start.
    if (t <= 0) return from;
    if (t >= 1) return to;
    // Truncating the product (not the sum) makes counting down and up symmetric.
    float step = static_cast<float>(static_cast<double>(to) - static_cast<double>(from)) * t;
    return static_cast<I>(from + static_cast<I>(step));
}

}  // namespace

int GameUtil::LerpInt(int from, int to, float t) {
    return LerpIntImpl<int>(from, to, t);
}
int64_t GameUtil::LerpInt(int64_t from, int64_t to, float t) {
    return LerpIntImpl<int64_t>(from, to, t);
}

engine::Color GameUtil::HexToColor(const std::string& text) {
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    float ch[4];
    for (int i = 0; i < 4; ++i) {
        size_t at = static_cast<size_t>(i) * 2;
        // Both characters of a pair must exist, so a text without the alpha pair gives white, as
        // does a leading "#". Characters after the eighth are not read.
        int hi = at + 1 < text.size() ? nibble(text[at]) : -1;
        int lo = at + 1 < text.size() ? nibble(text[at + 1]) : -1;
        if (hi < 0 || lo < 0) {
            engine::LogError("HexToColor: bad colour text {0}", text);
            return engine::Color::white();
        }
        ch[i] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    return {ch[0], ch[1], ch[2], ch[3]};
}

std::string GameUtil::ColorToHex(engine::Color c) {
    // Nearest integer with halves to even; channels outside 0..1 are clamped so the text keeps
    // two digits each.
    auto byte = [](float v) {
        float scaled = std::nearbyint(v * 255.f);
        // The negated test also catches NaN, which fails every comparison, and turns it into 0.
        if (!(scaled >= 0)) return 0;
        return static_cast<int>(std::min(scaled, 255.f));
    };
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

// --- geometry and smoothing ----------------------------------------------------------------------

float GameUtil::VectorAngle(engine::Vector2 v, float length) {
    // A fish slightly off its ring gives a ratio just past 1, and a zero length none at all.
    if (length == 0) return 0;
    float ratio = std::clamp(v.y / length, -1.f, 1.f);
    if (std::isnan(ratio)) return 0;
    // The angle is measured from the y axis and lies in 0 to 180, the same for left and right: (3,
    // 4) with length 5 gives about 36.9.
    return std::acos(ratio) * engine::kRad2Deg;
}

std::vector<engine::Vector2> GameUtil::CirclePoints(float radius, int count) {
    std::vector<engine::Vector2> points;
    if (count <= 0) return points;
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        float a = static_cast<float>(i) * 360.f / static_cast<float>(count) * engine::kDeg2Rad;
        // Sine for x and cosine for y start the circle at the top: radius 2 and count 4 give about
        // (0, 2), (2, 0), (0, -2), (-2, 0).
        points.push_back({std::sin(a) * radius, std::cos(a) * radius});
    }
    return points;
}

float GameUtil::BlendFactor(float sharpness, float dt) {
    // The share of a gap to close in dt. What remains shrinks exponentially, so two half steps
    // leave as much as one whole step, and the smoothing does not depend on the frame rate.
    return 1.f - std::pow(2.7182817f, -sharpness * dt);
}

float GameUtil::SmoothApproach(float current, float target, float sharpness, float dt, float minSpeed) {
    float gap = std::fabs(target - current);
    // The share alone would only creep towards the target; the minSpeed part makes it arrive. A
    // step as large as the gap returns the target itself, so the value never overshoots.
    float step = dt * minSpeed + BlendFactor(sharpness, dt) * gap;
    if (step >= gap) return target;
    return current + (target > current ? step : -step);
}

// --- timed routines --------------------------------------------------------------------------------

engine::Routine GameUtil::DelayCallRoutine(std::function<void()> action, float seconds) {
    co_await engine::Seconds{seconds};
    if (action) {
        // The callable leaves the coroutine's state before it runs. A moved-from std::function has
        // an unspecified value, hence the explicit null.
        auto run = std::move(action);
        action = nullptr;
        run();
    }
}

engine::Routine GameUtil::BlinkRoutine(engine::Handle<engine::GameObject> go, int count) {
    for (int loop = 0; loop < count + 1; ++loop) {
        // The object may be destroyed during a wait, so the handle is tested again before each
        // use. Each pass ends with the object active, and a count of 0 still blinks once.
        if (!go) co_return;
        go->SetActive(false);
        co_await engine::Seconds{kBlinkHalfPeriod};
        if (!go) co_return;
        go->SetActive(true);
        co_await engine::Seconds{kBlinkHalfPeriod};
    }
}

engine::RoutineHandle GameUtil::DelayCall(std::function<void()> action, float seconds) {
    return CoDelegator::Run(DelayCallRoutine(std::move(action), seconds));
}

engine::RoutineHandle GameUtil::Blink(engine::GameObject* go, int count) {
    // The handle is made here so that the suspended routine does not hold a raw pointer.
    return CoDelegator::Run(BlinkRoutine(engine::Handle<engine::GameObject>(go), count));
}

}  // namespace game::core
