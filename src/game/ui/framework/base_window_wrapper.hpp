#pragma once

#include "engine/assets/component_registry.hpp"
#include "engine/engine.hpp"
#include "game/core/engine_slot.hpp"
#include "game/ui/framework/base_window.hpp"
#include "game/ui/framework/window_mgr.hpp"

namespace game::ui {

// Gives a window class T its static Instance: the window, created (not opened) through the window
// manager on first use and cached while it lives.
template <typename T>
class BaseWindowWrapper : public BaseWindow {
public:
    static T* Instance() {
        auto& slot = core::EngineState<engine::Handle<T>, BaseWindowWrapper<T>>();
        if (T* t = slot.Get()) return t;
        BaseWindow* w = WindowMgr::Instance().GetWindow(engine::TypeNameOf<T>());
        slot = dynamic_cast<T*>(w);
        return slot.Get();
    }
};

}  // namespace game::ui
