/*
 * Builds object trees from plans, whether the source is a prefab, scene JSON or a live object
 * written out as JSON. Everything passes through BuildFromPlan, which creates objects and fills
 * components but runs no creation hooks. The caller then has to run the deferred references and
 * after that the hooks, as FinishCopy does, so that OnCreate sees a complete, wired tree. A
 * prefab's plan is kept for later copies; other JSON is planned for a single build.
 */
#include "engine/assets/field_io.hpp"
#include "engine/current_engine.hpp"
#include "engine/engine.hpp"
#include "engine/template_plan.hpp"

namespace engine {

GameObject* Engine::BuildFromJson(const nlohmann::json& node, Transform* parent, RefContext& refs,
                                  bool isRoot) {
    // The plan's components point into node, so node has to outlive the build.
    PrefabPlanNode plan;
    try {
        PlanNode(node, plan);
    } catch (const nlohmann::json::exception&) {
        // Reading the name as plain JSON accepts a value of any kind, so the report does not fail
        // on the same mistake as the plan.
        const nlohmann::json name = node.is_object() ? node.value("name", nlohmann::json()) : node;
        LogError("object {0} holds a value of the wrong kind; it is not made", name.dump());
        return nullptr;
    }
    return BuildFromPlan(plan, parent, refs, isRoot);
}

void Engine::PlanTemplate(const Prefab& prefab) {
    // The result is dropped because the plan stays with the prefab; an unusable template is
    // reported only when Instantiate is called.
    PlanOf(prefab);
}

GameObject* Engine::BuildFromPlan(const PrefabPlanNode& node, Transform* parent, RefContext& refs,
                                  bool isRoot) {
    auto go = std::make_unique<GameObject>(node.name);
    GameObject* raw = go.get();
    raw->activeSelf_ = node.active;
    raw->tag_ = node.tag;
    if (node.layer) raw->SetLayer(*node.layer);
    raw->transform_.SetLocalPosition(node.position);
    raw->transform_.SetLocalEulerAngles(node.rotation);
    raw->transform_.SetLocalScale(node.scale);
    // Attached before its components are made, so that the object already has its engine and
    // parent when they are added.
    AttachNew(std::move(go), parent);
    if (isRoot) refs.SetRoot(raw);
    raw->components_.reserve(raw->components_.size() + node.components.size());
    raw->children_.reserve(node.children.size());
    for (const PrefabPlanComponent& c : node.components) {
        if (c.kind == PrefabPlanComponent::Kind::NotAnObject) {
            // A bad entry costs only itself: the object and its other components are still built.
            LogError("component entry that is not an object in template object {0}", node.name);
            continue;
        }
        if (c.kind == PrefabPlanComponent::Kind::UnknownType) {
            LogError("unknown component type {0} in template object {1}", c.type, node.name);
            continue;
        }
        auto comp = (*c.factory)();
        if (!comp) {
            LogError("unknown component type {0} in template object {1}", c.type, node.name);
            continue;
        }
        FieldIO io(*c.fields, refs, c.slots);
        // Fields are read before the component is attached, so it joins the object with its values
        // in place.
        comp->Serialize(io);
        if (c.enabled) comp->enabled_ = *c.enabled;
        raw->AttachComponent(std::move(comp), false);
    }
    // Children come after the parent's components, so a reference to a child cannot be resolved
    // while those are read; that is left to RunDeferred.
    for (const PrefabPlanNode& ch : node.children) BuildFromPlan(ch, raw->transform(), refs, false);
    return raw;
}

namespace {
// Wires the copy's references, then runs its creation hooks; null when a hook destroyed it at once.
GameObject* FinishCopy(Engine& e, GameObject* go, RefContext& refs) {
    refs.RunDeferred();
    Handle<GameObject> h(go);
    e.RunCreationHooks(go);
    return h.Get();
}
}  // namespace

GameObject* Engine::Instantiate(const Prefab& prefab, Transform* parent, bool worldPositionStays) {
    CurrentEngineScope current(this);
    const PrefabPlan* plan = PlanOf(prefab);
    if (!plan) {
        LogError("template {0} holds a value of the wrong kind; no copy is made", prefab.path);
        return nullptr;
    }
    RefContext refs(nullptr);
    GameObject* go = BuildFromPlan(plan->root, parent, refs, true);
    if (worldPositionStays && parent) {
        // The template's values are world values: convert them into the parent's space.
        Vector3 p = go->transform_.localPosition();
        // Under a parent at x 2 without scale or rotation, a template position of x 5 becomes
        // local x 3. Rotation and scale are not converted and stay relative to the parent.
        go->transform_.SetPosition(p);
    }
    return FinishCopy(*this, go, refs);
}

GameObject* Engine::Instantiate(GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) return nullptr;
    CurrentEngineScope current(this);
    // The same context serves writing and rebuilding, so what ToJson records about references is
    // at hand when the copy is read.
    RefContext writeRefs(original);
    nlohmann::json tree = ToJson(original, writeRefs);
    if (!parent) {
        // A copy at the top level keeps the original's world placement.
        Transform* t = original->transform();
        // With no parent, local and world values are the same, so writing the world values over
        // the local ones is enough.
        Vector3 p = t->position(), e = t->eulerAngles(), s = t->lossyScale();
        tree["position"] = {p.x, p.y, p.z};
        tree["rotation"] = {e.x, e.y, e.z};
        tree["scale"] = {s.x, s.y, s.z};
    }
    GameObject* go = BuildFromJson(tree, parent, writeRefs, true);
    if (!go) return nullptr;
    if (worldPositionStays && parent) go->transform_.SetPosition(original->transform()->position());
    return FinishCopy(*this, go, writeRefs);
}

}  // namespace engine
