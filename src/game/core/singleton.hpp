#pragma once

#include "engine/engine.hpp"
#include "game/core/engine_slot.hpp"

namespace game::core {

// A plain manager reaches the engine it was made for through engine().
class SingletonBase {
public:
    engine::Engine& engine() const { return *engine_; }

protected:
    explicit SingletonBase(engine::Engine* e) : engine_(e) {}

private:
    engine::Engine* engine_;
};

// A plain manager that exists once per run, made on first use. The instance lives in the current
// engine, so every engine (and every test) starts from fresh managers.
template <typename T>
class Singleton : public SingletonBase {
public:
    static T& Instance() { return EngineState<T, Singleton<T>>(); }
    // Whether the instance has been made (for checks that must not create it).
    static bool Exists() { return MadeState<T, Singleton<T>>() != nullptr; }

protected:
    // Made for the running engine, by Instance or (in tests) directly.
    Singleton() : SingletonBase(SlotOf<Singleton<T>>(false).engine) {}
};

}  // namespace game::core
