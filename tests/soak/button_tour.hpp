#pragma once

// Finds the buttons a finger can press on the open windows and remembers which were pressed.
// A button is reachable when it is active and interactable and a press at its centre lands on it
// (the topmost raycast target there is the button or one of its children), so a button under a
// dialog's mask or scrolled off the screen is not. Every active button counts as seen, reachable
// or not, so one that is shown and can never be pressed is reported as missed.

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/scene/object.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Button;
}

namespace soak {

class ButtonTour {
public:
    struct Target {
        std::string id;  // "Window/child/.../button"
        engine::Vector2 at;
    };

    // The active, interactable buttons of every open window, in window then tree order.
    static std::vector<engine::ui::Button*> Active();
    // Those of them a press can reach.
    static std::vector<Target> Reachable();
    // The id of the button a press at `screen` lands on, or "" when none.
    static std::string ButtonAt(engine::Vector2 screen);

    // Notes every reachable button, and every other active one, as seen on its screen.
    void See(const std::vector<Target>& targets);
    // A press and release at the target, queued for the next frame, and noted as pressed.
    void Press(const Target& t);
    // A press and release at a point; the button it lands on, if any, is noted as pressed.
    void PressPoint(engine::Vector2 screen);
    // A button that closes its window (and may end the visit of a screen before its other
    // buttons are pressed).
    static bool IsCloser(const std::string& id);
    // A reachable button never pressed yet (the one seen least, closing buttons last), else a
    // random one; false when none.
    bool Pick(const std::vector<Target>& targets, std::mt19937_64& rng, Target& out, bool preferNew) const;
    // Notes a press made by a pilot.
    void NotePressed(const std::string& id) {
        ++pressed_[id];
        lastPressed_ = id;
    }
    bool WasPressed(const std::string& id) const { return pressed_.count(id) != 0; }
    bool WasReachable(const std::string& id) const { return reachable_.count(id) != 0; }
    // A reachable button whose press last brought up a button seen and never pressed since (the
    // mode button for the mode cards, the settings button for its switches); false when none.
    bool PickOpener(const std::vector<Target>& targets, Target& out) const;

    // Buttons seen reachable and never pressed.
    std::vector<std::string> Missed() const;
    // One line per button seen or pressed: presses and whether it was ever reachable.
    std::string Report() const;
    size_t pressedCount() const { return pressed_.size(); }
    size_t seenCount() const { return seen_.size(); }

private:
    std::map<std::string, int> pressed_;         // presses per button
    std::map<std::string, int> seen_;            // times seen reachable (0: only seen out of reach)
    std::set<std::string> reachable_;            // ever seen reachable
    std::map<std::string, std::string> opener_;  // the press before a button was first seen
    std::string lastPressed_;
};

}  // namespace soak
