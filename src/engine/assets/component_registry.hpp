#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace engine {

class Component;

// Maps the type names templates use to factories, so engine and game components are created from
// templates the same way.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static ComponentRegistry& Get();

    void Add(const std::string& name, std::type_index type, Factory f);
    std::unique_ptr<Component> Create(const std::string& name) const;
    // The factory of a type name, or null; it stays valid while the program runs.
    const Factory* Find(const std::string& name) const {
        auto it = factories_.find(name);
        return it == factories_.end() ? nullptr : &it->second;
    }
    bool Has(const std::string& name) const { return factories_.count(name) > 0; }
    // The registered name of a type, or its demangled class name when it is not registered.
    std::string NameOf(std::type_index type) const;

private:
    std::unordered_map<std::string, Factory> factories_;
    std::unordered_map<std::type_index, std::string> names_;
};

// Class name without namespaces, from the compiler's type information.
std::string DemangledTypeName(std::type_index type);

template <typename T>
std::string TypeNameOf() {
    return ComponentRegistry::Get().NameOf(std::type_index(typeid(T)));
}

struct ComponentRegistrar {
    ComponentRegistrar(const char* name, std::type_index type, ComponentRegistry::Factory f) {
        ComponentRegistry::Get().Add(name, type, std::move(f));
    }
};

#define FISH_REG_CAT2(a, b) a##b
#define FISH_REG_CAT(a, b) FISH_REG_CAT2(a, b)
// Registers a component type under its class name (unqualified). Use in the .cpp of the type.
#define FISH_REGISTER_COMPONENT(Type)                                            \
    static ::engine::ComponentRegistrar FISH_REG_CAT(fish_component_, __LINE__)( \
        #Type, std::type_index(typeid(Type)), [] { return std::make_unique<Type>(); })

}  // namespace engine
