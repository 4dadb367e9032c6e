#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Engine;
}

namespace autopilot {

// Review harness for screenshots of a match, where nobody holds the mouse: while the match is in
// play it steers like a player would, with a press on the control area and a drag towards the
// nearest egg, as pointer events in screen pixels through the event system.
class ScreenshotAutopilot : public engine::Component {
public:
    // Adds a surviving object that carries the autopilot.
    static void Add(engine::Engine& e);

    void OnFrame() override;

private:
    bool pressed_ = false;
};

}  // namespace autopilot
