/*
 * Registers bodies with the engine's physics world and flags them when they are destroyed, so that
 * the world can let go of them.
 */
#include "engine/physics/rigidbody_2d.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/engine.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

FISH_REGISTER_COMPONENT(Rigidbody2D);

namespace {
// Without a current engine or physics world the flag stays false, so OnCreate can retry what the
// constructor could not do; once set, it prevents a second Add.
void Join(Rigidbody2D* b, bool& registered) {
    if (registered) return;
    Engine* e = Engine::Current();
    PhysicsWorld* w = e ? e->Get<PhysicsWorld>() : nullptr;
    if (!w) return;
    w->Add(b);
    registered = true;
}
}  // namespace

Rigidbody2D::Rigidbody2D() {
    Join(this, registered_);
}

void Rigidbody2D::OnCreate() {
    Join(this, registered_);
}

void Rigidbody2D::OnDestroy() {
    gone_ = true;  // the world drops it from its bodies at the next step
}

void Rigidbody2D::Serialize(FieldIO& io) {
    io("isKinematic", isKinematic_);
}

}  // namespace engine
