/*
 * Writes a live object and its subtree as nested JSON, depth first, leaving out components and
 * children that are no longer alive. Transform values are local, so a child's place depends on the
 * parent node it sits in.
 */
#include "engine/assets/field_io.hpp"
#include "engine/engine.hpp"

namespace engine {

nlohmann::json Engine::ToJson(GameObject* go, RefContext& refs) {
    nlohmann::json node;
    node["name"] = go->name_;
    node["active"] = go->activeSelf_;
    node["tag"] = go->tag_;
    node["layer"] = go->layer_;
    auto vec = [](Vector3 v) { return nlohmann::json::array({v.x, v.y, v.z}); };
    node["position"] = vec(go->transform_.localPosition());
    node["rotation"] = vec(go->transform_.localEulerAngles());
    node["scale"] = vec(go->transform_.localScale());
    auto& comps = node["components"] = nlohmann::json::array();
    for (auto& c : go->components_) {
        if (!c->IsAlive()) continue;
        nlohmann::json cj;
        FieldIO io(false, cj, refs);
        c->Serialize(io);
        // Set after Serialize, so these two keys win over fields of the same name.
        cj["type"] = c->TypeName();
        cj["enabled"] = c->enabled_;
        comps.push_back(std::move(cj));
    }
    auto& kids = node["children"] = nlohmann::json::array();
    for (auto& ch : go->children_) {
        if (ch->IsAlive()) kids.push_back(ToJson(ch.get(), refs));
    }
    return node;
}

}  // namespace engine
