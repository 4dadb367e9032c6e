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
        engine::Engine* e = engine::Engine::Current();
        // Many objects ask every frame; the last answer stands while its engine and instance live
        // (a new engine, even at the same address, has a new instance, so the weak link expires).
        thread_local engine::Engine* cachedEngine = nullptr;
        thread_local std::weak_ptr<void> cachedAlive;
        thread_local T* cached = nullptr;
        if (cached && cachedEngine == e && !cachedAlive.expired()) return *cached;
        auto& map = e->singletons();
        auto key = std::type_index(typeid(Singleton<T>));
        auto it = map.find(key);
        if (it == map.end()) {
            auto made = std::make_shared<T>();
            it = map.emplace(key, made).first;
        }
        cachedEngine = e;
        cachedAlive = it->second;
        cached = static_cast<T*>(it->second.get());
        return *cached;
    }
    // Whether the instance has been made (for checks that must not create it).
    static bool Exists() {
        auto* e = engine::Engine::Current();
        return e && e->singletons().count(std::type_index(typeid(Singleton<T>))) > 0;
    }
};

}  // namespace game::core
