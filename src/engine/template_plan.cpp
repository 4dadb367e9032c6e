/*
 * Reads template JSON into a plan that can be built from repeatedly. PlanNode fills one object and
 * calls itself for the children, and PlanOf keeps the result on the prefab. Components hold
 * pointers into the JSON, so that tree must stay unchanged and in place for as long as its plan is
 * used.
 */
#include "engine/template_plan.hpp"

#include "engine/scene/layers.hpp"

namespace engine {

namespace {
Vector3 ReadVec(const nlohmann::json& node, const char* key, Vector3 def) {
    auto it = node.find(key);
    // A missing, malformed or too short entry gives the whole default. Two numbers are enough:
    // scale [2, 3] becomes (2, 3, 1).
    if (it == node.end() || !it->is_array() || it->size() < 2) return def;
    auto num = [](const nlohmann::json& j) { return j.is_number() ? j.get<float>() : 0.f; };
    return {num((*it)[0]), num((*it)[1]), it->size() > 2 ? num((*it)[2]) : def.z};
}
}  // namespace

void PlanNode(const nlohmann::json& node, PrefabPlanNode& out) {
    out.name = node.value("name", std::string("GameObject"));
    out.active = node.value("active", true);
    out.tag = node.value("tag", std::string("Untagged"));
    if (auto it = node.find("layer"); it != node.end()) {
        if (it->is_string()) {
            int l = Layers::NameToLayer(it->get<std::string>());
            // An unknown layer name falls back to 0, whereas a missing entry or a number such as
            // 2.5 leaves the layer unset.
            out.layer = l < 0 ? 0 : l;
        } else if (it->is_number_integer()) {
            out.layer = it->get<int>();
        }
    }
    out.position = ReadVec(node, "position", {});
    out.rotation = ReadVec(node, "rotation", {});
    out.scale = ReadVec(node, "scale", {1, 1, 1});
    if (auto it = node.find("components"); it != node.end() && it->is_array()) {
        for (auto& cj : *it) {
            // The entry is added before it is checked, so bad ones stay in the plan and
            // BuildFromPlan can report them at each copy.
            PrefabPlanComponent& c = out.components.emplace_back();
            if (!cj.is_object()) {
                c.kind = PrefabPlanComponent::Kind::NotAnObject;
                continue;
            }
            auto typeIt = cj.find("type");
            c.type = typeIt != cj.end() && typeIt->is_string() ? typeIt->get<std::string>() : std::string();
            c.factory = ComponentRegistry::Get().Find(c.type);
            if (!c.factory) {
                c.kind = PrefabPlanComponent::Kind::UnknownType;
                continue;
            }
            c.fields = &cj;
            // Left unset when absent, so the component keeps its own default.
            if (cj.contains("enabled")) c.enabled = cj.value("enabled", true);
        }
    }
    if (auto it = node.find("children"); it != node.end() && it->is_array()) {
        for (auto& ch : *it) {
            if (ch.is_object()) PlanNode(ch, out.children.emplace_back());
        }
    }
}

const PrefabPlan* PlanOf(const Prefab& prefab) {
    if (!prefab.plan) {
        auto plan = std::make_shared<PrefabPlan>();
        try {
            PlanNode(prefab.tree, plan->root);
            plan->usable = true;
        } catch (const nlohmann::json::exception&) {
            // Drops what was read before the failure. The empty plan is still stored, so later
            // calls return null without reading the JSON again.
            plan->root = {};
        }
        prefab.plan = std::move(plan);
    }
    return prefab.plan->usable ? prefab.plan.get() : nullptr;
}

}  // namespace engine
