#pragma once

#include <memory>
#include <typeindex>

#include "engine/engine.hpp"

namespace game::core {

// What the running engine keeps under one key.
struct EngineSlot {
    engine::Engine* engine = nullptr;        // null when no engine runs
    std::shared_ptr<void>* entry = nullptr;  // null when no engine runs, or the key has none yet
};

// The running engine's entry for Key, added empty when missing unless `make` is false. This is
// the one place the game asks which engine runs: a component reaches its engine through its
// object, a manager through the instance this lookup made. Many objects ask every frame, so the
// last filled entry stands while its engine and value live (a new engine, even at the same
// address, has new values, so the weak link expires).
template <typename Key>
EngineSlot SlotOf(bool make = true) {
    engine::Engine* e = engine::Engine::Current();
    thread_local engine::Engine* seenEngine = nullptr;
    thread_local std::weak_ptr<void> seenValue;
    thread_local std::shared_ptr<void>* seenEntry = nullptr;
    if (seenEntry && seenEngine == e && !seenValue.expired()) return {e, seenEntry};
    if (!e) return {};
    auto& map = e->singletons();
    const std::type_index key(typeid(Key));
    auto it = map.find(key);
    if (it == map.end()) {
        if (!make) return {e, nullptr};
        it = map.emplace(key, nullptr).first;
    }
    if (it->second) {
        seenEngine = e;
        seenValue = it->second;
        seenEntry = &it->second;
    }
    return {e, &it->second};
}

// The value of an entry, made with T's default on first use.
template <typename T>
T& Filled(std::shared_ptr<void>& entry) {
    if (!entry) entry = std::make_shared<T>();
    return *static_cast<T*>(entry.get());
}

// The running engine's T for Key, made on first use; a per-engine state of code that has no
// object of its own.
template <typename T, typename Key = T>
T& EngineState() {
    return Filled<T>(*SlotOf<Key>().entry);
}

// The running engine's T for Key if it has been made, else null; makes nothing.
template <typename T, typename Key = T>
T* MadeState() {
    EngineSlot s = SlotOf<Key>(false);
    return s.entry && *s.entry ? static_cast<T*>(s.entry->get()) : nullptr;
}

}  // namespace game::core
