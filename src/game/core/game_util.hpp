#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/math/vector.hpp"
#include "engine/routine/routine.hpp"
#include "game/core/singleton.hpp"

namespace engine {
class SpriteRenderer;
namespace ui {
class Image;
}
}  // namespace engine

namespace game::core {

// Small computations shared across the game: random picks, number, time and colour texts,
// geometry, smoothing and two timed routines. No saved state.
class GameUtil : public Singleton<GameUtil> {
public:
    // --- random picks (the engine's generator) ---------------------------------------------
    // Index of a draw over the weights, or -1 for an empty list, a zero sum, or a draw that lands
    // exactly on the sum. Callers that cannot take -1 check for it.
    static int RandomIndexByWeight(const std::vector<int>& weights);
    // True about p times in 100.
    static bool RollPercent(int percent);
    static int RandomInclusive(int min, int max);
    int Sum(const std::vector<int>& values) const;

    template <typename T>
    std::optional<T> RandomByWeight(const std::vector<T>& items, const std::vector<int>& weights) const {
        if (items.empty()) {
            engine::LogError("getrandom list is null");
            return std::nullopt;
        }
        if (items.size() == 1) return items[0];
        if (items.size() != weights.size()) {
            engine::LogError("list and weight count is unique");
            return items[0];
        }
        int r = engine().random.Range(0, Sum(weights));
        int64_t running = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            running += weights[i];
            if (running > r) return items[i];
        }
        return std::nullopt;
    }
    // Removes a random item from the list and returns it.
    template <typename T>
    std::optional<T> TakeRandom(std::vector<T>& items) const {
        if (items.empty()) {
            engine::LogError("getrandom list is null");
            return std::nullopt;
        }
        int i = engine().random.Range(0, static_cast<int>(items.size()));
        T item = std::move(items[static_cast<size_t>(i)]);
        items.erase(items.begin() + i);
        return item;
    }

    // --- texts ------------------------------------------------------------------------------
    // 1234 -> "1.2k", with m, b and t for the larger steps; below 1000 the plain number.
    static std::string FormatBigNumber(int64_t n);
    // "mm:ss"; "--:--" for 0 unless showZero.
    std::string FormatTime(float seconds, bool showZero) const;
    static int LerpInt(int from, int to, float t);
    static int64_t LerpInt(int64_t from, int64_t to, float t);
    // "RRGGBBAA", either letter case.
    static engine::Color HexToColor(const std::string& text);
    static std::string ColorToHex(engine::Color c);

    // --- geometry and smoothing ---------------------------------------------------------------
    // Degrees between v and screen-up, given v's length.
    static float VectorAngle(engine::Vector2 v, float length);
    // `count` offsets on a circle, the first straight up, running clockwise.
    static std::vector<engine::Vector2> CirclePoints(float radius, int count);
    static float BlendFactor(float sharpness, float dt);
    static float SmoothApproach(float current, float target, float sharpness, float dt, float minSpeed);

    // --- sprites and the camera (game_util_render.cpp) ---------------------------------------
    // Sets the target's sprite from an atlas; a missing sprite logs "setsprite is null" + atlas +
    // "/" + name and clears the sprite. A null target does nothing. With `nativeSize` a found
    // sprite also gives the image its size (its pixel size in canvas units).
    static void SetSprite(engine::SpriteRenderer* target, const std::string& spriteName,
                          const std::string& atlasName);
    static void SetSprite(engine::ui::Image* target, const std::string& spriteName,
                          const std::string& atlasName, bool nativeSize);
    // True when the point shows on the screen of e's main camera; false without a main camera.
    static bool IsOnScreen(engine::Engine& e, engine::Vector3 worldPos);
    // True when the point is off the main camera's screen but inside the screen enlarged by
    // (f - 1) screens on every side; false without a main camera.
    static bool IsNearScreen(engine::Vector3 worldPos, float f);

    // --- timed routines on the routine host -------------------------------------------------
    engine::RoutineHandle DelayCall(std::function<void()> action, float seconds);
    // Hides and shows the object count + 1 times, 0.05 s each way.
    engine::RoutineHandle Blink(engine::GameObject* go, int count);

    static constexpr float kBlinkHalfPeriod = 0.05f;  // seconds of game time

private:
    static engine::Routine DelayCallRoutine(std::function<void()> action, float seconds);
    static engine::Routine BlinkRoutine(engine::Handle<engine::GameObject> go, int count);
};

}  // namespace game::core
