#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"

namespace game::ui {

// The canvas layer a window is placed on.
enum class WindowType { Normal = 0, Modal = 1, Tips = 2, System = 3 };

// The open and close animation of a window.
enum class WindowAnimType { None = 0, Position = 1, Scale = 2, Alpha = 3, ScaleAndAlpha = 4, Custom = 5 };

// The settings of one window, set in its template beside the window component.
class WindowInfo : public engine::Component {
public:
    WindowType windowType = WindowType::Normal;
    WindowAnimType animType = WindowAnimType::None;
    float animTime = 0.3f;  // seconds of game time of the position animation
    bool closeOnEmpty = false;
    bool mask = false;
    engine::Vector3 defaultPos{};
    engine::Vector3 openPos{};
    int group = 0;

    void Serialize(engine::FieldIO& io) override;
};

}  // namespace game::ui
