/*
 * Keeps count of the buttons seen and pressed in the open windows, and chooses which to press
 * next. Active lists the usable buttons and Reachable narrows them to those that a tap at their
 * centre would hit. See takes these targets and notes which press came before a button's first
 * appearance; PickOpener and Pick choose from the same targets using that record. Missed and
 * Report read the counts back. Buttons are known by their widget path rather than by pointer, so
 * the record outlasts the widgets.
 */
#include "soak/button_tour.hpp"

#include <algorithm>
#include <cstdio>

#include "autopilot/tap_check.hpp"
#include "engine/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ui/framework/base_window.hpp"
#include "game/ui/framework/window_mgr.hpp"

namespace soak {

namespace {

// The first object from `go` upwards that carries a button.
engine::GameObject* ButtonObjectAbove(engine::GameObject* go) {
    // The search starts at the object itself. A null start, as when a ray hits nothing, gives
    // null.
    for (; go; go = go->parent()) {
        if (go->GetComponent<engine::ui::Button>()) return go;
    }
    return nullptr;
}

// The right and top edges are outside: on a screen 540 wide, x 539.5 counts and x 540 does not.
bool OnScreen(engine::Vector2 p) {
    const auto& device = engine::Engine::Current()->platform.device;
    return p.x >= 0 && p.y >= 0 && p.x < device.screenWidth && p.y < device.screenHeight;
}

void Tap(engine::Vector2 at) {
    auto& input = engine::Engine::Current()->input;
    input.PushPointer({engine::PointerEvent::Kind::Down, at});
    input.PushPointer({engine::PointerEvent::Kind::Up, at});
}

}  // namespace

std::vector<engine::ui::Button*> ButtonTour::Active() {
    std::vector<engine::ui::Button*> out;
    auto& windows = game::ui::WindowMgr::Instance();
    for (const std::string& name : windows.openList) {
        auto it = windows.windows.find(name);
        // A name in openList may have no entry, or an entry whose window is gone; both are
        // skipped.
        game::ui::BaseWindow* w = it == windows.windows.end() ? nullptr : it->second.window.Get();
        if (!w || !w->gameObject()->activeInHierarchy()) continue;
        std::vector<engine::ui::Button*> buttons;
        w->gameObject()->GetComponentsInChildren(buttons);
        for (engine::ui::Button* b : buttons) {
            // Reachable uses the RectTransform without a null check, so a button lacking one must
            // be dropped here.
            if (b->IsActiveAndEnabled() && b->IsInteractable() &&
                b->gameObject()->GetComponent<engine::ui::RectTransform>())
                out.push_back(b);
        }
    }
    return out;
}

std::vector<ButtonTour::Target> ButtonTour::Reachable() {
    std::vector<Target> out;
    engine::ui::EventSystem* events = engine::ui::CurrentEventSystem();
    if (!events) return out;
    for (engine::ui::Button* b : Active()) {
        auto* rect = b->gameObject()->GetComponent<engine::ui::RectTransform>();
        const engine::Vector2 at = engine::ui::Canvas::WorldToScreen(rect->WorldCenter());
        // The topmost widget is often a label or image inside the button, hence the climb. If
        // another widget covers the centre, the climb ends at a different button or at none.
        if (!OnScreen(at) || ButtonObjectAbove(events->RaycastTop(at)) != b->gameObject()) continue;
        out.push_back({autopilot::WidgetPath(b->gameObject()), at});
    }
    return out;
}

std::string ButtonTour::ButtonAt(engine::Vector2 screen) {
    engine::ui::EventSystem* events = engine::ui::CurrentEventSystem();
    engine::GameObject* b = events ? ButtonObjectAbove(events->RaycastTop(screen)) : nullptr;
    if (!b) return "";
    auto* button = b->GetComponent<engine::ui::Button>();
    // A button that is switched off gives an empty path; the search does not go on to one further
    // up.
    return button->IsActiveAndEnabled() && button->IsInteractable() ? autopilot::WidgetPath(b) : "";
}

void ButtonTour::See(const std::vector<Target>& targets) {
    for (const Target& t : targets) {
        // A button first noted while out of reach has count 0, so its first reachable sighting
        // makes the count 1 and replaces its opener with the press that uncovered it.
        if (++seen_[t.id] == 1) opener_[t.id] = lastPressed_;
    }
    // A button shown but off the screen or under another widget counts as seen too: one that a
    // finger can never reach is then never pressed, and the tour reports it.
    for (engine::ui::Button* b : Active()) {
        const std::string id = autopilot::WidgetPath(b->gameObject());
        // emplace adds nothing if the path is known, so the opener is set once and a count is
        // never reset to 0.
        if (!reachable_.count(id) && seen_.emplace(id, 0).second) opener_[id] = lastPressed_;
    }
    for (const Target& t : targets) reachable_.insert(t.id);
}

void ButtonTour::Press(const Target& t) {
    Tap(t.at);
    NotePressed(t.id);
}

void ButtonTour::PressPoint(engine::Vector2 screen) {
    // The button is looked up before the tap, since the tap may change what lies at this point.
    // The tap is sent even when no button is there.
    if (std::string id = ButtonAt(screen); !id.empty()) NotePressed(id);
    Tap(screen);
}

// Looks for a way back to a button that was once reachable but has not been pressed: if the button
// pressed just before it appeared is on the screen now, pressing that again may bring it up.
// Without a match, out is left untouched.
bool ButtonTour::PickOpener(const std::vector<Target>& targets, Target& out) const {
    for (const auto& [id, n] : seen_) {
        if (WasPressed(id) || !reachable_.count(id)) continue;
        auto opener = opener_.find(id);
        if (opener == opener_.end()) continue;
        for (const Target& t : targets) {
            if (t.id == opener->second) {
                out = t;
                return true;
            }
        }
    }
    return false;
}

bool ButtonTour::Pick(const std::vector<Target>& targets, std::mt19937_64& rng, Target& out,
                      bool preferNew) const {
    if (targets.empty()) return false;
    if (preferNew) {
        // The button seen the fewest times first (what a press just brought up), a closing button
        // only when nothing else on the screen is new.
        const Target* best = nullptr;
        // Pairs compare by their first part, and false sorts before true: an ordinary button seen
        // 40 times still beats a closing button seen once. On a tie the earlier target stays.
        auto rank = [&](const Target& t) {
            auto it = seen_.find(t.id);
            return std::pair<bool, int>(IsCloser(t.id), it == seen_.end() ? 0 : it->second);
        };
        for (const Target& t : targets) {
            if (!WasPressed(t.id) && (!best || rank(t) < rank(*best))) best = &t;
        }
        if (best) {
            out = *best;
            return true;
        }
    }
    // Reached when nothing new is left or new buttons are not preferred, so pressed buttons can
    // come up again. The upper bound is inclusive; the empty check above keeps size() - 1 from
    // wrapping round.
    out = targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(rng)];
    return true;
}

bool ButtonTour::IsCloser(const std::string& id) {
    return id.ends_with("/btnClose") || id == "PauseWindow/imgTip";
}

// Includes the buttons that See recorded with count 0, which were shown but never within reach.
std::vector<std::string> ButtonTour::Missed() const {
    std::vector<std::string> out;
    for (const auto& [id, n] : seen_) {
        if (!WasPressed(id)) out.push_back(id);
    }
    return out;
}

std::string ButtonTour::Report() const {
    std::map<std::string, std::pair<int, int>> rows;  // presses, times seen
    // Both maps feed the rows, so a button pressed through PressPoint but never passed to See
    // still gets a line, with 0 as its reachable count.
    for (const auto& [id, n] : pressed_) rows[id].first = n;
    for (const auto& [id, n] : seen_) rows[id].second = n;
    std::string out;
    char line[256];
    for (const auto& [id, r] : rows) {
        std::snprintf(line, sizeof line, "  %-52s pressed %5d  reachable %6d\n", id.c_str(), r.first,
                      r.second);
        out += line;
    }
    return out;
}

}  // namespace soak
