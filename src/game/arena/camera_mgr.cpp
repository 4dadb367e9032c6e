/*
 * Moves the camera after a target with damped x and y motion and zooms it by size level. Two
 * events feed it: one only stores the target, which the late frame hook then chases, the other
 * starts a pair of tweens for camera size and object scale. Both arrive only after Init has added
 * the listeners. The object outlives scene loads, so a camera met later passes its placement to
 * the existing one.
 */
#include "game/arena/camera_mgr.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/ease.hpp"
#include "game/core/event_mgr.hpp"

namespace game::arena {

FISH_REGISTER_COMPONENT(CameraMgr);

using core::EventMgr;
using core::GameEvent;

namespace {

// Critically damped smoothing of one coordinate towards a target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the smoothing time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never overshoot.
    if ((target - current > 0) == (out > target)) {
        out = target;
        // Comes out as zero, since out was just set to the target. dt must not be 0 here, or this
        // would be 0 / 0 and the velocity NaN.
        velocity = (out - target) / dt;
    }
    return out;
}

}  // namespace

void CameraMgr::OnCreate() {
    CameraMgr* first = Instance();
    if (first != this) {
        first->Adopt(*this);
        ComponentSingleton::OnCreate();
        return;
    }
    engine().DontDestroyOnLoad(gameObject());
}

// Running tweens are killed first, as they would overwrite the adopted size and scale on later
// frames. Zeroing the velocity stops the old motion from carrying over to the new position.
void CameraMgr::Adopt(const CameraMgr& loaded) {
    sizeTween.Kill();
    scaleTween.Kill();
    const engine::Transform* from = loaded.transform();
    transform()->SetPosition(from->position());
    transform()->SetLocalScale(from->localScale());
    velocity = {};
    const engine::Camera* src = loaded.gameObject()->GetComponent<engine::Camera>();
    if (engine::Camera* cam = Cam(); cam && src) cam->orthographicSize = src->orthographicSize;
}

engine::Camera* CameraMgr::Cam() const {
    return gameObject()->GetComponent<engine::Camera>();
}

void CameraMgr::Init() {
    CheckScreenType();
    AddListeners();
}

ScreenType CameraMgr::ScreenTypeOf(int width, int height) {
    if (height <= 0) {
        engine::LogError("screen size {0} x {1} cannot be classified; Phone is used", width, height);
        return ScreenType::Phone;
    }
    const double aspect = static_cast<double>(width) / static_cast<double>(height);
    // Aspect is width over height, and both bounds are strict: 1536 x 2048 gives 0.75, Tablet;
    // 1080 x 1920 gives 0.5625, Phone; exactly 0.5 is TallPhone.
    if (aspect > 0.7) return ScreenType::Tablet;
    if (aspect > 0.5) return ScreenType::Phone;
    return ScreenType::TallPhone;
}

void CameraMgr::CheckScreenType() {
    const auto& d = engine().platform.device;
    screenType = ScreenTypeOf(d.screenWidth, d.screenHeight);
}

void CameraMgr::AddListeners() {
    EventMgr::AddListener<GameEvent::FollowChange>(this, &CameraMgr::OnFollowChange);
    EventMgr::AddListener<GameEvent::ChangeCameraSize>(this, &CameraMgr::OnChangeCameraSize);
}

void CameraMgr::RemoveListeners() {
    EventMgr::RemoveListener<GameEvent::FollowChange>(this, &CameraMgr::OnFollowChange);
    EventMgr::RemoveListener<GameEvent::ChangeCameraSize>(this, &CameraMgr::OnChangeCameraSize);
}

// 0 at BaseSize and 1 at maxSize, linear between and not clamped; without a camera it is 0.
float CameraMgr::SizeScale() const {
    const engine::Camera* cam = Cam();
    const float size = cam ? cam->orthographicSize : BaseSize;
    return (size - BaseSize) / (static_cast<float>(maxSize) - BaseSize);
}

// Negative levels count as 0, and the result is capped at maxSize. ScaleOfLevel has no such cap,
// so the scale keeps growing with levels that no longer change the size.
float CameraMgr::SizeOfLevel(int level, int maxSize) {
    const int l = std::max(level, 0);
    return std::min(static_cast<float>(l) * SizeStep + BaseSize, static_cast<float>(maxSize));
}

float CameraMgr::ScaleOfLevel(int level) {
    return static_cast<float>(std::max(level, 0)) * ScaleStep + 1;
}

void CameraMgr::OnFollowChange(const core::events::FollowChange& args) {
    target = args.target;
}

void CameraMgr::OnChangeCameraSize(const core::events::ChangeCameraSize& args) {
    const int level = args.level;
    // A repeated level leaves the running tweens alone instead of restarting them.
    if (level == sizeLevel) return;
    sizeLevel = level;
    auto& tweens = engine::Tweens(engine());
    // A newer zoom replaces one still running.
    sizeTween.Kill();
    scaleTween.Kill();
    if (engine::Camera* cam = Cam()) {
        // The lambdas hold a handle, not the raw pointer, so a tween that outlasts the camera
        // reads BaseSize and writes nothing.
        engine::Handle<engine::Camera> h(cam);
        sizeTween = tweens
                        .To(
                            cam, engine::TweenProperty::CameraSize,
                            [h] { return h ? h->orthographicSize : BaseSize; },
                            [h](float v) {
                                if (h) h->orthographicSize = v;
                            },
                            SizeOfLevel(level, maxSize), SizeStep)
                        .SetEase(engine::Ease::InOutCirc);
    }
    scaleTween = tweens.Scale(transform(), ScaleOfLevel(level), SizeStep).SetEase(engine::Ease::InOutCirc);
}

void CameraMgr::OnLateFrame() {
    const engine::Transform* t = target.Get();
    if (!t) return;
    const float dt = engine().time.deltaTime;
    // A zero time step would reach the division by dt in SmoothDamp.
    if (dt <= 0) return;
    const engine::Vector3 cur = transform()->position();
    const engine::Vector3 goal = t->position();
    // Starting from the current position keeps the camera's own z; only x and y follow the target.
    engine::Vector3 next = cur;
    next.x = SmoothDamp(cur.x, goal.x, velocity.x, smoothTime, dt);
    next.y = SmoothDamp(cur.y, goal.y, velocity.y, smoothTime, dt);
    transform()->SetPosition(next);
}

}  // namespace game::arena
