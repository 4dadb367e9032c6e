#pragma once

#include <memory>
#include <typeindex>

#include "engine/engine.hpp"

namespace game::core {

class SingletonBase {};

// A plain manager that exists once per run, made on first use. The instance lives in the current
// engine, so every engine (and every test) starts from fresh managers.
template <typename T>
class Singleton : public SingletonBase {
public:
    static T& Instance() {
        auto& map = engine::Engine::Current()->singletons();
        auto key = std::type_index(typeid(Singleton<T>));
        auto it = map.find(key);
        if (it == map.end()) {
            auto made = std::make_shared<T>();
            it = map.emplace(key, made).first;
        }
        return *static_cast<T*>(it->second.get());
    }
    // Whether the instance has been made (for checks that must not create it).
    static bool Exists() {
        auto* e = engine::Engine::Current();
        return e && e->singletons().count(std::type_index(typeid(Singleton<T>))) > 0;
    }
};

}  // namespace game::core
