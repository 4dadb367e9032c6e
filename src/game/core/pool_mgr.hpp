#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/engine.hpp"
#include "game/core/res_mgr.hpp"
#include "game/core/singleton.hpp"

namespace game::core {

// Reuses scene objects by name under one root ("Pool"); first returned, first reused. Emptied on
// every scene load. (The particle effects and the scene loader rely on Spawn, Despawn, GetRoot
// and Clear.)
class PoolMgr : public core::Singleton<PoolMgr> {
public:
    void Init() {
        if (!root_) root_ = engine::Engine::Current()->CreateGameObject("Pool")->transform();
    }
    engine::Transform* GetRoot() const { return root_.Get(); }

    engine::GameObject* Spawn(const std::string& folder, const std::string& name, engine::Transform* parent,
                              bool resetLocal, bool forceLoad) {
        std::string key = name + "(Clone)";
        engine::GameObject* go = nullptr;
        auto& list = freeLists_[key];
        while (!list.empty() && !go) {
            go = list.front().Get();  // an object destroyed while pooled is skipped
            list.pop_front();
        }
        if (go) {
            go->transform()->SetParent(parent, true);
        } else {
            auto tmpl = ResMgr::Instance().LoadTemplate(folder + "/" + name);
            if (!tmpl) return nullptr;
            go = engine::Engine::Current()->Instantiate(*tmpl, parent, false);
            if (!go) return nullptr;
        }
        go->SetName(key);
        if (resetLocal) {
            go->transform()->SetLocalPosition({});
            go->transform()->SetLocalEulerAngles({});
        }
        go->SetActive(true);
        return go;
    }
    engine::GameObject* Spawn(const std::string& folder, const std::string& name, bool resetLocal = false,
                              bool forceLoad = false) {
        return Spawn(folder, name, GetRoot(), resetLocal, forceLoad);
    }
    engine::GameObject* Despawn(engine::GameObject* go, bool toRoot) {
        if (!go) return nullptr;
        freeLists_[go->name()].emplace_back(go);
        go->SetActive(false);
        if (toRoot) go->transform()->SetParent(GetRoot(), true);
        return go;
    }
    void Clear() { freeLists_.clear(); }
    size_t FreeCount(const std::string& key) const {
        auto it = freeLists_.find(key);
        return it == freeLists_.end() ? 0 : it->second.size();
    }
    size_t FreeTotal() const {
        size_t n = 0;
        for (auto& [k, v] : freeLists_) n += v.size();
        return n;
    }

private:
    engine::Handle<engine::Transform> root_;
    std::map<std::string, std::deque<engine::Handle<engine::GameObject>>> freeLists_;
};

}  // namespace game::core
