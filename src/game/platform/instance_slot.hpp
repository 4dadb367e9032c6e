#pragma once

#include <memory>
#include <typeindex>

#include "engine/engine.hpp"

namespace game::platform {

// The current engine's handle to the one live T of a component that keeps its own static
// instance (the bridge, the haptics controller); made empty on first use.
template <typename T>
engine::Handle<T>& InstanceSlot(engine::Engine& e) {
    auto& map = e.singletons();
    auto key = std::type_index(typeid(engine::Handle<T>));
    auto it = map.find(key);
    if (it == map.end()) it = map.emplace(key, std::make_shared<engine::Handle<T>>()).first;
    return *static_cast<engine::Handle<T>*>(it->second.get());
}

}  // namespace game::platform
