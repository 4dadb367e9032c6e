#pragma once

#include <vector>

#include "engine/engine.hpp"

namespace engine::ui {

// Every component of type T the engine holds (active or not; callers check), in creation order.
// The engine keeps the list as components come and go (Engine::ComponentsOfType): a scan of all
// components each time one came or went was a large share of a match frame.
template <typename T>
const std::vector<T*>& ComponentsOfType(const Engine& e) {
    return e.ComponentsOfType<T>();
}

}  // namespace engine::ui
