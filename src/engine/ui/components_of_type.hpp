#pragma once

#include <cstdint>
#include <vector>

#include "engine/engine.hpp"

namespace engine::ui {

// Every component of type T the engine holds (alive or not, active or not; callers check), found
// again only when components come or go: a scan of all components each frame was a large share of
// a match frame.
template <typename T>
const std::vector<T*>& ComponentsOfType(const Engine& e) {
    struct Found {
        const Engine* engine = nullptr;
        uint64_t stamp = 0;
        std::vector<T*> all;
    };
    static Found found;
    if (found.engine != &e || found.stamp != e.ComponentStamp()) {
        found.all.clear();
        for (Component* c : e.AllComponents()) {
            if (auto* t = dynamic_cast<T*>(c)) found.all.push_back(t);
        }
        found.engine = &e;
        found.stamp = e.ComponentStamp();
    }
    return found.all;
}

}  // namespace engine::ui
