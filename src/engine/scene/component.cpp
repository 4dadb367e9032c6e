/*
 * Gives components access to their object and keeps activation notices paired: `activeNotified_`
 * records whether OnActivate is outstanding, so SetEnabled and GameObject's own notifications do
 * not repeat each other.
 */
#include "engine/scene/component.hpp"

#include <typeindex>

#include "engine/assets/component_registry.hpp"
#include "engine/engine.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

Component::~Component() = default;

// Needs an owner that has an engine, unlike transform() and name(), which accept a detached
// component.
Engine& Component::engine() const {
    return *owner_->engine();
}

Transform* Component::transform() const {
    return owner_ ? owner_->transform() : nullptr;
}

const std::string& Component::name() const {
    static const std::string empty;
    return owner_ ? owner_->name() : empty;
}

std::string Component::TypeName() const {
    return ComponentRegistry::Get().NameOf(std::type_index(typeid(*this)));
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Only the flag changes here; the activation that later creates the component reads it.
    if (!owner_ || !owner_->activeInHierarchy() || !created_) return;
    Engine* e = owner_->engine();
    if (on && !activeNotified_) {
        activeNotified_ = true;
        OnActivate();
    } else if (!on && activeNotified_) {
        // Cleared before the hook, so a nested call does not send OnDeactivate twice.
        activeNotified_ = false;
        if (e) e->routines.StopAllFor(this);
        OnDeactivate();
    }
}

}  // namespace engine
