#include "engine/assets/component_registry.hpp"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/scene/component.hpp"

namespace engine {

ComponentRegistry& ComponentRegistry::Get() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Add(const std::string& name, std::type_index type, Factory f) {
    factories_[name] = std::move(f);
    names_.emplace(type, name);
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) const {
    auto it = factories_.find(name);
    if (it == factories_.end()) return nullptr;
    return it->second();
}

std::string ComponentRegistry::NameOf(std::type_index type) const {
    auto it = names_.find(type);
    if (it != names_.end()) return it->second;
    return DemangledTypeName(type);
}

std::string DemangledTypeName(std::type_index type) {
    int status = 0;
    char* d = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string full = (status == 0 && d) ? d : type.name();
    std::free(d);
    // Drop template arguments' namespaces only at the outer level: "game::core::CameraMgr" -> "CameraMgr".
    size_t angle = full.find('<');
    std::string head = angle == std::string::npos ? full : full.substr(0, angle);
    size_t colon = head.rfind("::");
    if (colon != std::string::npos) full = full.substr(colon + 2);
    return full;
}

}  // namespace engine
