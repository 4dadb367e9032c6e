#pragma once

// Whether a finger could press a widget: the centre of its rectangle lies on the screen and the
// topmost raycast target there is the widget or one of its children.

#include <string>

#include "engine/math/vector.hpp"

namespace engine {
class GameObject;
}

namespace autopilot {

// Empty when a press at the centre of `widget` (screen pixels in `at`) reaches it; otherwise why
// not, naming the widget and what is in the way.
std::string WhyNotTappable(engine::GameObject* widget, engine::Vector2& at);

// The names from the widget's window (or its root) down to the widget.
std::string WidgetPath(const engine::GameObject* widget);

}  // namespace autopilot
