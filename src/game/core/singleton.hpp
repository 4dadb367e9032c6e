#pragma once

#include <memory>

#include "engine/engine.hpp"
#include "game/core/engine_slot.hpp"

namespace game::core {

template <typename T>
class Singleton;

// A plain manager reaches the engine it was made for through engine().
class SingletonBase {
public:
    engine::Engine& engine() const { return *engine_; }

private:
    template <typename>
    friend class Singleton;
    engine::Engine* engine_ = nullptr;
};

// A plain manager that exists once per run, made on first use. The instance lives in the current
// engine, so every engine (and every test) starts from fresh managers.
template <typename T>
class Singleton : public SingletonBase {
public:
    static T& Instance() {
        EngineSlot s = SlotOf<Singleton<T>>();
        if (!*s.entry) {
            auto made = std::make_shared<T>();
            made->engine_ = s.engine;
            *s.entry = made;
        }
        return *static_cast<T*>(s.entry->get());
    }
    // Whether the instance has been made (for checks that must not create it).
    static bool Exists() { return MadeState<T, Singleton<T>>() != nullptr; }
};

}  // namespace game::core
