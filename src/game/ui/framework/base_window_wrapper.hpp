#pragma once

#include <memory>
#include <typeindex>

#include "engine/assets/component_registry.hpp"
#include "engine/engine.hpp"
#include "game/ui/framework/base_window.hpp"
#include "game/ui/framework/window_mgr.hpp"

namespace game::ui {

// Gives a window class T its static Instance: the window, created (not opened) through the window
// manager on first use and cached while it lives.
template <typename T>
class BaseWindowWrapper : public BaseWindow {
public:
    static T* Instance() {
        auto& slot = Slot();
        if (T* t = slot.Get()) return t;
        BaseWindow* w = WindowMgr::Instance().GetWindow(engine::TypeNameOf<T>());
        slot = dynamic_cast<T*>(w);
        return slot.Get();
    }

private:
    // The cache lives in the current engine so every engine starts without one.
    static engine::Handle<T>& Slot() {
        auto& map = engine::Engine::Current()->singletons();
        auto key = std::type_index(typeid(BaseWindowWrapper<T>));
        auto it = map.find(key);
        if (it == map.end()) it = map.emplace(key, std::make_shared<engine::Handle<T>>()).first;
        return *static_cast<engine::Handle<T>*>(it->second.get());
    }
};

}  // namespace game::ui
