#include "engine/physics/circle_collider_2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/engine.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

FISH_REGISTER_COMPONENT(CircleCollider2D);

namespace {
// Creation order decides the order of contacts and query results, so join the world as soon as
// the collider exists; colliders made while no engine runs join at their creation hook.
void Join(CircleCollider2D* c, PhysicsWorld* joined) {
    if (joined) return;
    Engine* e = Engine::Current();
    if (PhysicsWorld* w = e ? e->Get<PhysicsWorld>() : nullptr) w->Add(c);
}
}  // namespace

CircleCollider2D::CircleCollider2D() {
    Join(this, world_);
}

CircleCollider2D::~CircleCollider2D() {
    if (world_) world_->Forget(this);
}

void CircleCollider2D::OnCreate() {
    Join(this, world_);
}

// Every way of leaving the world while active (deactivation of the object or an ancestor,
// disabling, removal, immediate destruction) passes through here first.
void CircleCollider2D::OnDeactivate() {
    if (world_) world_->Dropped(this);
}

float CircleCollider2D::WorldRadius() const {
    const Transform* t = transform();
    Vector3 s = t ? t->lossyScale() : Vector3::one();
    float r = radius_ * std::max(std::fabs(s.x), std::fabs(s.y));
    return r > 0 ? r : 0.f;
}

void CircleCollider2D::Serialize(FieldIO& io) {
    Collider2D::Serialize(io);
    io("radius", radius_);
}

}  // namespace engine
