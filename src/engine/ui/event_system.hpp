#pragma once

#include <vector>

#include "engine/engine_service.hpp"
#include "engine/input/input.hpp"
#include "engine/math/vector.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/pointer_event.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace engine::ui {

class Graphic;

// The UI event system, run in the input step. It reads the frame's pointer events (screen pixels,
// origin bottom left, y up), hit-tests the canvases from the top of the drawing order down
// (`Canvas::DrawOrder`, raycast targets only) and delivers, per event in order:
//   move: exits and enters as the objects under the pointer change; a drag begins once the pointer
//         has moved `kDragThreshold` pixels from the press, then every move is a drag; when the
//         drag goes to another object than the press, the pressed one is released at once, unclicked;
//   down: enters, then the press to the first object upwards with a down handler (else the first
//         with a click handler); the pressed selectable becomes the selected object (or nothing);
//   up:   the release to the pressed object, a click when the pointer is still over it, and the
//         end of the drag.
// An event goes to the first object, from the hit one upwards, that handles its kind.
class EventSystem : public EngineService {
public:
    static constexpr float kDragThreshold = 10;  // screen pixels from the press before a drag begins

    explicit EventSystem(Engine& e) : engine_(e) {}
    void Run(Engine& e, Phase p) override;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* go);
    // Whether the primary pointer went down or up in this frame.
    bool pressedThisFrame() const;
    bool releasedThisFrame() const;
    // The object the pointer is over (the topmost raycast target), or none.
    GameObject* hovered() const { return hovered_.empty() ? nullptr : hovered_.front().Get(); }

    // The topmost raycast target at a screen point.
    GameObject* RaycastTop(Vector2 screen) const;

private:
    void HandleEvent(const PointerEvent& ev);
    void UpdateHover(GameObject* hit);
    void Deliver(GameObject* target, PointerEventKind kind);
    static GameObject* FindHandler(GameObject* from, PointerEventKind kind);

    Engine& engine_;
    PointerEventData data_;
    std::vector<engine::Handle<GameObject>> hovered_;  // the hit object and its ancestors
    engine::Handle<GameObject> selected_;
    engine::Handle<GameObject> press_;
    engine::Handle<GameObject> drag_;
    bool held_ = false;
    bool dragging_ = false;
};

// The current engine's event system.
EventSystem* CurrentEventSystem();

}  // namespace engine::ui
