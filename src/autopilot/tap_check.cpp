#include "autopilot/tap_check.hpp"

#include <cstdio>
#include <vector>

#include "engine/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ui/framework/base_window.hpp"

namespace autopilot {

namespace {

bool Within(const engine::GameObject* go, const engine::GameObject* root) {
    for (; go; go = go->parent()) {
        if (go == root) return true;
    }
    return false;
}

std::string Point(engine::Vector2 p) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", p.x, p.y);
    return buf;
}

}  // namespace

std::string WidgetPath(const engine::GameObject* widget) {
    std::vector<std::string> names;
    for (const engine::GameObject* g = widget; g; g = g->parent()) {
        if (auto* w = g->GetComponent<game::ui::BaseWindow>()) {
            names.push_back(w->WindowName());
            break;
        }
        names.push_back(g->name());
    }
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
    return path;
}

std::string WhyNotTappable(engine::GameObject* widget, engine::Vector2& at) {
    auto* rect = widget ? widget->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return "no such widget";
    const std::string name = WidgetPath(widget);
    if (!widget->activeInHierarchy()) return name + " is hidden";
    at = engine::ui::Canvas::WorldToScreen(rect->WorldCenter());
    const auto& device = engine::Engine::Current()->platform.device;
    if (at.x < 0 || at.y < 0 || at.x >= device.screenWidth || at.y >= device.screenHeight)
        return name + ": its centre " + Point(at) + " is off the " + std::to_string(device.screenWidth) +
               " x " + std::to_string(device.screenHeight) + " screen";
    engine::ui::EventSystem* events = engine::ui::CurrentEventSystem();
    engine::GameObject* top = events ? events->RaycastTop(at) : nullptr;
    if (Within(top, widget)) return "";
    return name + ": its centre " + Point(at) + " is covered by " +
           (top ? WidgetPath(top) : "nothing that takes a tap");
}

}  // namespace autopilot
