/*
 * Keeps deactivated scene objects in free lists and hands them out again before instantiating a
 * template. Spawn and Despawn meet through the object's name: Spawn sets it to the key, and
 * Despawn files under whatever the name is at that moment, so renaming an object in between sends
 * it to another list.
 */
#include "game/core/pool_mgr.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "game/core/res_mgr.hpp"

namespace game::core {

void PoolMgr::Init() {
    engine::GameObject* go = engine().CreateGameObject("Pool");
    go->transform()->SetPosition({0, 0, 0});
    root = go->transform();
}

engine::GameObject* PoolMgr::Spawn(const std::string& folder, const std::string& name,
                                   engine::Transform* parent, bool resetLocal, bool forceLoad) {
    // "Eat" is looked up as "Eat(Clone)". The folder is not part of the key, so equal names from
    // two folders share one list.
    const std::string key = name + "(Clone)";
    engine::GameObject* go = nullptr;
    if (auto it = freeLists.find(key); it != freeLists.end()) {
        auto& list = it->second;
        // Something outside the pool may have destroyed a filed object; such entries are skipped.
        while (!list.empty() && !go) {
            go = list.front().Get();
            list.pop_front();
        }
        if (go) go->transform()->SetParent(parent, true);
    }
    if (!go) {
        std::shared_ptr<const engine::Prefab> tmpl;
        // forceLoad passes over the template cache only; a pooled object has already been
        // preferred by this point.
        if (!forceLoad) {
            if (auto c = templateCache.find(name); c != templateCache.end()) tmpl = c->second;
        }
        if (!tmpl) tmpl = ResMgr::Instance().LoadTemplate(folder + "/" + name);
        if (!tmpl) return nullptr;
        go = engine().Instantiate(*tmpl, parent, false);
        if (!go) return nullptr;
    }
    go->SetName(key);
    if (resetLocal) {
        go->transform()->SetLocalPosition({0, 0, 0});
        go->transform()->SetLocalEulerAngles({0, 0, 0});
    }
    // A reused object was deactivated by Despawn; it is switched on only once its parent, name and
    // optional reset are in place.
    go->SetActive(true);
    return go;
}

engine::GameObject* PoolMgr::Despawn(engine::GameObject* go, bool toRoot) {
    if (!go) return nullptr;
    // operator[] makes an empty list the first time a name is filed.
    auto& list = freeLists[go->name()];
    // Filing an object twice would hand it to two users later.
    if (std::find(list.begin(), list.end(), engine::Handle<engine::GameObject>(go)) != list.end()) {
        engine::LogWarning("PoolMgr: {0} is already in the pool", go->name());
    } else {
        list.emplace_back(go);
    }
    go->SetActive(false);
    if (toRoot) go->transform()->SetParent(GetRoot(), true);
    return go;
}

void PoolMgr::Clear() {
    // Drops the handles only; the objects they point to are not destroyed or changed.
    freeLists.clear();
    templateCache.clear();
}

size_t PoolMgr::FreeCount(const std::string& key) const {
    auto it = freeLists.find(key);
    return it == freeLists.end() ? 0 : it->second.size();
}

}  // namespace game::core
