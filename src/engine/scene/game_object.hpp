#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

class Engine;

// Takes `item` out of `list`, keeping the order of the rest; null when it is not there.
template <typename T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T* item) {
    auto it = std::find_if(list.begin(), list.end(), [item](const auto& p) { return p.get() == item; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<T> owned = std::move(*it);
    list.erase(it);
    return owned;
}

// The component as a T, or null: dynamic_cast's answer, which depends on the component's dynamic
// type alone, kept per type in a small table so that most lookups do not walk the class tree.
template <typename T>
T* ComponentAs(Component* c) {
    if constexpr (std::is_base_of_v<Component, T>) {
        struct Seen {
            const std::type_info* type = nullptr;
            bool is = false;
        };
        static thread_local std::array<Seen, 32> seen;
        const std::type_info& type = typeid(*c);
        Seen& s = seen[(reinterpret_cast<std::uintptr_t>(&type) >> 4) & 31];
        if (s.type != &type) s = {&type, dynamic_cast<T*>(c) != nullptr};
        return s.is ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);
    }
}

// A scene object: name, tag, layer, active flag, ordered children, components and a transform.
// Owned by its parent, or by the engine's scene when it sits at the top level.
class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) {
        layer_ = l;
        layerBit_ = static_cast<unsigned>(l) < 32 ? 1u << l : 0u;
    }
    // The layer as a mask bit (none for a layer outside 0..31).
    uint32_t layerBit() const { return layerBit_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);
    bool destroyPending() const { return destroyPending_; }

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    GameObject* parent() const { return parent_; }
    // The engine that made this object; its components reach the engine through it.
    Engine* engine() const { return engine_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* root();

    // Adds a component; its OnCreate and OnActivate run before this returns when the object is
    // active in the hierarchy.
    template <typename T, typename... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c), true);
        return IsAlive() && raw->IsAlive() ? raw : nullptr;
    }
    Component* AttachComponent(std::unique_ptr<Component> c, bool runHooks);

    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (!c->IsAlive()) continue;
            if (auto* t = ComponentAs<T>(c.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (!c->IsAlive()) continue;
            if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
        }
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_) {
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <typename T>
    T* GetComponentInParent() {
        for (GameObject* g = this; g; g = g->parent_) {
            if (auto* t = g->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Grows whenever a component joins or leaves the list: callers holding a copy of the list
    // know it is still the list while this stays the same.
    uint32_t componentChanges() const { return componentChanges_; }
    void RemoveComponent(Component* c);  // immediate

    GameObject* Find(std::string_view path);  // child path below this object

private:
    friend class Engine;
    friend class Transform;
    void NotifyActivation(bool wasActive);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    uint32_t layerBit_ = 1;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    bool persistent_ = false;
    GameObject* parent_ = nullptr;
    Engine* engine_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    uint32_t componentChanges_ = 0;
};

}  // namespace engine
