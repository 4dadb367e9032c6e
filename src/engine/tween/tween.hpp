#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/engine_service.hpp"
#include "engine/math/vector.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

class Engine;
class Transform;
class Camera;
namespace ui {
class RectTransform;
class CanvasGroup;
class Graphic;
class Image;
class Slider;
class ScrollView;
}  // namespace ui

// What a tween drives; kills can name one property of a target.
enum class TweenProperty {
    Position,
    LocalPosition,
    AnchoredPosition,
    SizeDelta,
    Scale,
    Alpha,
    Fill,
    SliderValue,
    ScrollPosition,
    CameraSize,
    Custom,
};

struct TweenState;

// A handle to a started tween. Setters return the handle so a tween reads as one line:
//   Tweens().Scale(t, Vector3::one(), 0.3f).SetEase(Ease::InOutCirc).SetRealTime().OnComplete(...);
// A default handle, or one whose tween finished or was killed, reads as inactive; calls on it do
// nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> s) : state_(std::move(s)) {}

    Tween& SetEase(Ease ease);
    // Real time ignores the game's time scale (window animations use it).
    Tween& SetRealTime(bool on = true);
    Tween& OnComplete(std::function<void()> fn);
    // Stops the tween where it is; its completion callback never runs.
    void Kill();
    bool IsActive() const;
    bool IsComplete() const;
    float duration() const;
    float elapsed() const;
    Ease ease() const;
    bool realTime() const;
    bool operator==(const Tween& o) const { return state_ == o.state_; }

private:
    std::shared_ptr<TweenState> state_;
};

struct TweenState {
    const void* target = nullptr;  // identity for kills
    std::weak_ptr<char> alive;     // the target's token: the tween is dropped once it expires
    TweenProperty property = TweenProperty::Custom;
    float duration = 0;
    float elapsed = 0;
    Ease ease = kDefaultEase;
    bool realTime = false;
    bool done = false;                 // finished or killed; removed at the next advance
    bool complete = false;             // reached its end value
    std::function<void(float)> apply;  // eased progress -> property
    std::function<void()> onComplete;
};

// Advances every tween once per frame in the tween step, in start order, so of several tweens on
// one property the newest one wins each frame. Tweens keep running on inactive objects and are
// dropped silently (no completion) when their target is destroyed. A tween started during a frame
// first advances in that frame's tween step.
class TweenService : public EngineService {
public:
    explicit TweenService(Engine& e) : engine_(e) {}
    void Run(Engine& e, Phase p) override;

    // The general forms: the start value is read now through `get`.
    Tween To(const Object* target, TweenProperty property, std::function<float()> get,
             std::function<void(float)> set, float to, float duration);
    Tween To(const Object* target, TweenProperty property, std::function<Vector3()> get,
             std::function<void(Vector3)> set, Vector3 to, float duration);

    // Transform tweens (their target is the transform's object).
    Tween Move(Transform* t, Vector3 to, float duration);
    Tween LocalMove(Transform* t, Vector3 to, float duration);
    Tween Scale(Transform* t, Vector3 to, float duration);
    Tween Scale(Transform* t, float to, float duration);
    Tween ScaleX(Transform* t, float to, float duration);
    Tween ScaleY(Transform* t, float to, float duration);
    // UI tweens (their target is the component).
    Tween AnchorPos(ui::RectTransform* r, Vector2 to, float duration);
    Tween Size(ui::RectTransform* r, Vector2 to, float duration);
    Tween Fade(ui::CanvasGroup* g, float to, float duration);
    Tween Fade(ui::Graphic* g, float to, float duration);
    Tween Fill(ui::Image* img, float to, float duration);
    Tween Value(ui::Slider* s, float to, float duration);
    Tween NormalizedPos(ui::ScrollView* s, Vector2 to, float duration);
    Tween HorizontalNormalizedPos(ui::ScrollView* s, float to, float duration);
    // The camera's half-height (its target is the camera component).
    Tween OrthoSize(Camera* c, float to, float duration);

    // Kills without completing; a property limits the kill to those tweens. Returns the number
    // killed; killing what is already finished does nothing.
    int Kill(const Object* target, std::optional<TweenProperty> property = std::nullopt);
    int Kill(const Transform* target, std::optional<TweenProperty> property = std::nullopt);
    int KillAll();
    // Running tweens (of one target).
    int Count() const;
    int Count(const Object* target) const;
    int Count(const Transform* target) const;

private:
    Tween Add(std::shared_ptr<TweenState> s);
    Engine& engine_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

// The tween service of `e`, or of the current engine for callers with no object in hand.
TweenService& Tweens(Engine& e);
TweenService& Tweens();

}  // namespace engine
