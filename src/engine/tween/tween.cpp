/*
 * Starts timed property changes and advances them frame by frame. The property helpers wrap a
 * getter and a setter in lambdas and hand them to To, which reads the start value, builds a state
 * and queues it through Add. The returned handle and the service's list share that state, so a
 * setter or a kill on the handle affects what Run does next. Kills only mark a state as done; Run
 * skips marked states and erases them after its loop.
 */
#include "engine/tween/tween.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"

namespace engine {

FISH_REGISTER_SERVICE(TweenService);

TweenService& Tweens(Engine& e) {
    return *e.Get<TweenService>();
}

TweenService& Tweens() {
    // Needs a current engine, because the pointer is dereferenced directly.
    return Tweens(*Engine::Current());
}

// --- handle ------------------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
    // Run reads the curve afresh at each step, so changing it midway can make the value jump: at
    // half time Linear gives 0.5 and OutQuad gives 0.75.
    if (state_) state_->ease = ease;
    return *this;
}
Tween& Tween::SetRealTime(bool on) {
    if (state_) state_->realTime = on;
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    // Holds one callback, so a second call replaces the first. Once the tween is done nothing
    // would run the callback, so it is not stored.
    if (state_ && !state_->done) state_->onComplete = std::move(fn);
    return *this;
}
void Tween::Kill() {
    if (!state_ || state_->done) return;
    state_->done = true;
    // Frees whatever the callback captured now, instead of when the last handle goes away.
    state_->onComplete = nullptr;
}
bool Tween::IsActive() const {
    return state_ && !state_->done;
}
bool Tween::IsComplete() const {
    // Stays false for a killed tween, which tells a kill from a normal finish when both read as
    // inactive.
    return state_ && state_->complete;
}
float Tween::duration() const {
    return state_ ? state_->duration : 0;
}
float Tween::elapsed() const {
    return state_ ? state_->elapsed : 0;
}
Ease Tween::ease() const {
    return state_ ? state_->ease : kDefaultEase;
}
bool Tween::realTime() const {
    return state_ && state_->realTime;
}

// --- service -----------------------------------------------------------------------------------

Tween TweenService::Add(std::shared_ptr<TweenState> s) {
    // Both the list and the handle own the state, so a handle can still read duration and elapsed
    // time after Run has erased the list entry.
    tweens_.push_back(s);
    return Tween(std::move(s));
}

Tween TweenService::To(const Object* target, TweenProperty property, std::function<float()> get,
                       std::function<void(float)> set, float to, float duration) {
    auto s = std::make_shared<TweenState>();
    s->target = target;
    // Without a target there is no token to watch, and Run skips the expiry check, so such a tween
    // runs until it ends or is killed.
    if (target) s->alive = target->Token();
    s->property = property;
    s->duration = duration;
    // Read once, at the start. Every later step is computed from this value, so outside changes to
    // the property are overwritten rather than added to.
    float from = get ? get() : 0;
    s->apply = [from, to, set = std::move(set)](float k) {
        // From 10 to 20, an eased progress of 0.25 sets 12.5.
        if (set) set(from + (to - from) * k);
    };
    return Add(std::move(s));
}

Tween TweenService::To(const Object* target, TweenProperty property, std::function<Vector3()> get,
                       std::function<void(Vector3)> set, Vector3 to, float duration) {
    auto s = std::make_shared<TweenState>();
    s->target = target;
    if (target) s->alive = target->Token();
    s->property = property;
    s->duration = duration;
    Vector3 from = get ? get() : Vector3{};
    s->apply = [from, to, set = std::move(set)](float k) {
        if (set) set(from + (to - from) * k);
    };
    return Add(std::move(s));
}

Tween TweenService::Move(Transform* t, Vector3 to, float duration) {
    // The target is the game object, not the transform, so that the Transform overloads of Kill
    // and Count, which look up the game object, find this tween. The lambdas hold a raw pointer,
    // which relies on Run testing the target's token before each apply.
    return To(
        t->gameObject(), TweenProperty::Position, [t] { return t->position(); },
        [t](Vector3 v) { t->SetPosition(v); }, to, duration);
}

Tween TweenService::LocalMove(Transform* t, Vector3 to, float duration) {
    return To(
        t->gameObject(), TweenProperty::LocalPosition, [t] { return t->localPosition(); },
        [t](Vector3 v) { t->SetLocalPosition(v); }, to, duration);
}

Tween TweenService::Scale(Transform* t, Vector3 to, float duration) {
    return To(
        t->gameObject(), TweenProperty::Scale, [t] { return t->localScale(); },
        [t](Vector3 v) { t->SetLocalScale(v); }, to, duration);
}

Tween TweenService::Scale(Transform* t, float to, float duration) {
    return Scale(t, Vector3{to, to, to}, duration);
}

Tween TweenService::ScaleX(Transform* t, float to, float duration) {
    return To(
        t->gameObject(), TweenProperty::Scale, [t] { return t->localScale().x; },
        [t](float v) {
            // The other two axes are read again at every step, so ScaleX and ScaleY can run
            // together without undoing each other. They share the Scale property, so a kill by
            // that property stops both.
            Vector3 s = t->localScale();
            t->SetLocalScale({v, s.y, s.z});
        },
        to, duration);
}

Tween TweenService::ScaleY(Transform* t, float to, float duration) {
    return To(
        t->gameObject(), TweenProperty::Scale, [t] { return t->localScale().y; },
        [t](float v) {
            Vector3 s = t->localScale();
            t->SetLocalScale({s.x, v, s.z});
        },
        to, duration);
}

Tween TweenService::AnchorPos(ui::RectTransform* r, Vector2 to, float duration) {
    // Two-component values travel through the Vector3 form of To, which saves a third overload.
    return To(
        r, TweenProperty::AnchoredPosition, [r] { return Vector3(r->anchoredPosition()); },
        [r](Vector3 v) { r->SetAnchoredPosition(v); }, Vector3(to), duration);
}

Tween TweenService::Size(ui::RectTransform* r, Vector2 to, float duration) {
    return To(
        r, TweenProperty::SizeDelta, [r] { return Vector3(r->sizeDelta); },
        [r](Vector3 v) { r->sizeDelta = v; }, Vector3(to), duration);
}

Tween TweenService::Fade(ui::CanvasGroup* g, float to, float duration) {
    return To(
        g, TweenProperty::Alpha, [g] { return g->alpha; }, [g](float v) { g->alpha = v; }, to, duration);
}

Tween TweenService::Fade(ui::Graphic* g, float to, float duration) {
    return To(
        g, TweenProperty::Alpha, [g] { return g->color.a; }, [g](float v) { g->color.a = v; }, to, duration);
}

Tween TweenService::Fill(ui::Image* img, float to, float duration) {
    return To(
        img, TweenProperty::Fill, [img] { return img->fillAmount(); },
        [img](float v) { img->SetFillAmount(v); }, to, duration);
}

Tween TweenService::Value(ui::Slider* s, float to, float duration) {
    return To(
        s, TweenProperty::SliderValue, [s] { return s->value(); }, [s](float v) { s->SetValue(v); }, to,
        duration);
}

Tween TweenService::NormalizedPos(ui::ScrollView* s, Vector2 to, float duration) {
    return To(
        s, TweenProperty::ScrollPosition, [s] { return Vector3(s->normalizedPosition()); },
        [s](Vector3 v) { s->SetNormalizedPosition(v); }, Vector3(to), duration);
}

Tween TweenService::HorizontalNormalizedPos(ui::ScrollView* s, float to, float duration) {
    // Shares ScrollPosition with NormalizedPos, so killing that property stops either kind.
    return To(
        s, TweenProperty::ScrollPosition, [s] { return s->horizontalNormalizedPosition(); },
        [s](float v) { s->SetHorizontalNormalizedPosition(v); }, to, duration);
}

Tween TweenService::OrthoSize(Camera* c, float to, float duration) {
    return To(
        c, TweenProperty::CameraSize, [c] { return c->orthographicSize; },
        [c](float v) { c->orthographicSize = v; }, to, duration);
}

// Targets are matched by address. A null object pointer matches the tweens started without a
// target, whereas the Transform overload returns 0 for null.
int TweenService::Kill(const Object* target, std::optional<TweenProperty> property) {
    int n = 0;
    for (auto& s : tweens_) {
        if (s->done || s->target != target) continue;
        if (property && s->property != *property) continue;
        // Marks without erasing, since a setter or completion callback may call this while Run is
        // looping over the list by index.
        s->done = true;
        s->onComplete = nullptr;
        ++n;
    }
    return n;
}

int TweenService::Kill(const Transform* target, std::optional<TweenProperty> property) {
    return target ? Kill(target->gameObject(), property) : 0;
}

int TweenService::KillAll() {
    int n = 0;
    for (auto& s : tweens_) {
        if (s->done) continue;
        s->done = true;
        s->onComplete = nullptr;
        ++n;
    }
    return n;
}

int TweenService::Count() const {
    // The list can still hold finished or killed entries until Run erases them, so its size would
    // count too many.
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& s) { return !s->done; }));
}

int TweenService::Count(const Object* target) const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [target](auto& s) { return !s->done && s->target == target; }));
}

int TweenService::Count(const Transform* target) const {
    return target ? Count(target->gameObject()) : 0;
}

void TweenService::Run(Engine& e, Phase p) {
    if (p == Phase::Shutdown) {
        // Pending tweens are dropped at shutdown without their completion callbacks.
        tweens_.clear();
        return;
    }
    if (p != Phase::Tweens) return;
    // Tweens started by completion callbacks wait for the next frame.
    size_t n = tweens_.size();
    // Indexing is required here: a callback may start a tween, and the push_back can reallocate
    // the vector and invalidate iterators. The second bound ends the loop if the list shrinks
    // meanwhile.
    for (size_t i = 0; i < n && i < tweens_.size(); ++i) {
        // A copy rather than a reference, so the state outlives any reallocation or clearing of
        // the list during its own callbacks.
        std::shared_ptr<TweenState> s = tweens_[i];
        if (s->done) continue;
        // Must come before apply, whose setter may use a raw pointer to the destroyed target.
        if (s->target && s->alive.expired()) {
            s->done = true;
            s->onComplete = nullptr;
            continue;
        }
        s->elapsed += s->realTime ? e.time.unscaledDeltaTime : e.time.deltaTime;
        // With a duration of 0.3, an elapsed 0.15 gives 0.5, and anything past 0.3 is capped at 1.
        // A zero or negative duration finishes on its first step.
        float t = s->duration > 0 ? std::min(1.f, s->elapsed / s->duration) : 1.f;
        // The last step passes exactly 1 instead of asking the curve, so rounding in Evaluate
        // cannot leave the property short of its end.
        if (s->apply) s->apply(t >= 1 ? 1.f : Evaluate(s->ease, t));
        // Checked again because the setter may have killed this tween, and a killed one must not
        // complete.
        if (t >= 1 && !s->done) {
            s->done = true;
            s->complete = true;
            // Moved into a local so its captures are released after the call. A callback that
            // holds a handle to its own tween would otherwise keep the state alive in a cycle.
            auto cb = std::move(s->onComplete);
            s->onComplete = nullptr;
            if (cb) cb();
        }
    }
    std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& s) { return s->done; });
}

}  // namespace engine
