#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/component_singleton.hpp"
#include "game/core/events_fwd.hpp"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game::arena {

// The screen's class by its aspect ratio (width over height): a regular phone, a tall phone with
// a notch, a tablet.
enum class ScreenType { Phone = 0, TallPhone = 1, Tablet = 2 };

// The arena camera's manager, on the main camera. It follows the own fish after everything has
// moved, zooms out in steps as the fish grows, and classifies the screen once at start-up.
//
// The camera object survives scene loads, so the listeners registered at start-up and the screen
// class stay with the camera in use. The camera of a newly loaded scene is removed as a duplicate;
// before that, the surviving camera takes its size, position and scale (so each menu starts from
// the scene's view).
class CameraMgr : public core::ComponentSingleton<CameraMgr> {
public:
    static constexpr float BaseSize = 5.4f;  // world units, half the visible height at level 0
    // World units of size per level; also the seconds of game time a level change takes.
    static constexpr float SizeStep = 0.3f;
    static constexpr float ScaleStep = 0.08f;  // camera object scale added per level

    engine::Handle<engine::Transform> target;
    float smoothTime = 0.01f;  // seconds the follow takes to close most of the gap
    engine::Vector3 velocity{};
    ScreenType screenType = ScreenType::Phone;
    int sizeLevel = 0;
    int maxSize = 12;  // world units, the largest half visible height

    void OnCreate() override;
    void OnLateFrame() override;

    void Init();
    void CheckScreenType();
    static ScreenType ScreenTypeOf(int width, int height);
    void AddListeners();
    void RemoveListeners();
    void Clear() { RemoveListeners(); }
    void StartBattle() { sizeLevel = 0; }
    bool IsTallScreen() const { return screenType == ScreenType::TallPhone; }
    bool IsTablet() const { return screenType == ScreenType::Tablet; }
    // 0 at the base size, 1 at the largest.
    float SizeScale() const;

    void OnFollowChange(const core::events::FollowChange& args);
    void OnChangeCameraSize(const core::events::ChangeCameraSize& args);

    // The half-height and the transform scale a zoom level leads to.
    static float SizeOfLevel(int level, int maxSize = 12);
    static float ScaleOfLevel(int level);

private:
    engine::Camera* Cam() const;
    // Takes over the view of a camera loaded with a new scene.
    void Adopt(const CameraMgr& loaded);
    engine::Tween sizeTween;
    engine::Tween scaleTween;
};

}  // namespace game::arena
