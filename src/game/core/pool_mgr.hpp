#pragma once

#include <deque>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/assets/resource_store.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/singleton.hpp"

namespace game::core {

// Reuses scene objects by name instead of making and destroying them during a match. An object's
// pool key is its name: the spawn name followed by "(Clone)". Templates come from
// "Prefab/<folder>/<name>". Reuse is first in, first out per key; nothing is ever destroyed here.
class PoolMgr : public core::Singleton<PoolMgr> {
public:
    // Makes the "Pool" object in the current scene; it goes away with that scene.
    void Init();
    // The "Pool" object's transform, or null once its scene is gone (objects then go to the top
    // level of the scene instead).
    engine::Transform* GetRoot() const { return root.Get(); }

    // A pooled or new object of that name under `parent` (the top level for null), active.
    // Null when a new one is needed and its template is missing.
    engine::GameObject* Spawn(const std::string& folder, const std::string& name, engine::Transform* parent,
                              bool resetLocal = false, bool forceLoad = false);
    // The same for a name given as a number (a skin id) or an enumeration member: its text form
    // names the object, so 1001 and "1001" share one key.
    template <typename N>
    requires(!std::is_convertible_v<const N&, std::string>) engine::GameObject* Spawn(
        const std::string& folder, const N& name, engine::Transform* parent, bool resetLocal = false,
        bool forceLoad = false) {
        return Spawn(folder, NameText(name), parent, resetLocal, forceLoad);
    }
    // Under the pool's root.
    // (The flags are deduced so that a call passing a parent never lands here.)
    template <typename N, typename R = bool, typename F = bool>
    requires std::is_same_v<R, bool> && std::is_same_v<F, bool> engine::GameObject* Spawn(
        const std::string& folder, const N& name, R resetLocal = false, F forceLoad = false) {
        return Spawn(folder, name, GetRoot(), resetLocal, forceLoad);
    }

    // Files the object under its current name and deactivates it; with toRoot it moves under the
    // pool's root, keeping its world placement. Returns the object.
    engine::GameObject* Despawn(engine::GameObject* go, bool toRoot = false);

    // Forgets every pooled object (a scene load removes the objects themselves).
    void Clear();

    size_t FreeCount(const std::string& key) const;

    std::unordered_map<std::string, std::deque<engine::Handle<engine::GameObject>>> freeLists;
    std::unordered_map<std::string, std::shared_ptr<const engine::Prefab>> templateCache;
    engine::Handle<engine::Transform> root;

private:
    static std::string NameText(const std::string& s) { return s; }
    template <typename N>
    requires std::is_integral_v<N>
    static std::string NameText(N n) { return std::to_string(n); }
    template <typename N>
    requires std::is_enum_v<N>
    static std::string NameText(N n) { return std::string(EnumName(n)); }
};

}  // namespace game::core
