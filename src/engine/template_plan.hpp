#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/assets/resource_store.hpp"
#include "engine/math/vector.hpp"

namespace engine {

// A template read once into what building a copy needs: every object's values, and for every
// component its factory and where its fields lie (found at the first copy). Every tree is built
// from one: a template's is kept with it, other JSON (a scene, a copied object) is read into one
// for the one build.
struct PrefabPlanComponent {
    enum class Kind { Made, NotAnObject, UnknownType } kind = Kind::Made;
    std::string type;
    const ComponentRegistry::Factory* factory = nullptr;
    const nlohmann::json* fields = nullptr;
    std::optional<bool> enabled;
    mutable std::vector<FieldSlot> slots;  // learnt at the first copy; the plan is used on one thread
};

struct PrefabPlanNode {
    std::string name;
    bool active = true;
    std::string tag;
    std::optional<int> layer;
    Vector3 position, rotation, scale;
    std::vector<PrefabPlanComponent> components;
    std::vector<PrefabPlanNode> children;
};

struct PrefabPlan {
    PrefabPlanNode root;
    bool usable = false;  // false: a value of the wrong kind; no copy can be made
};

// Reads one template object; throws on a value of the wrong kind (nlohmann::json's reads do).
void PlanNode(const nlohmann::json& node, PrefabPlanNode& out);

// The template's plan, made at its first copy (or ahead, see PlanTemplate); null when the
// template holds a value of the wrong kind.
const PrefabPlan* PlanOf(const Prefab& prefab);

}  // namespace engine
