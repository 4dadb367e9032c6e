#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/ui/framework/window_info.hpp"

namespace game::ui {

// The UI root: four canvases, one per window layer (their drawing order is set in the scene by
// their sorting orders). It survives scene loads; a second root (the reloaded scene's) removes
// itself at once.
class UIRootTwoD : public engine::Component {
public:
    engine::Handle<engine::Transform> normalCanvas;
    engine::Handle<engine::Transform> modalCanvas;
    engine::Handle<engine::Transform> tipCanvas;
    engine::Handle<engine::Transform> systemCanvas;

    void Serialize(engine::FieldIO& io) override;
    void OnCreate() override;

    static UIRootTwoD* Instance();
    // Puts a window on the canvas of its type, keeping its local placement; another type leaves
    // it where it is.
    void SortWindow(engine::Transform* window, WindowType type);
    engine::Transform* CanvasFor(WindowType type) const;
};

}  // namespace game::ui
