/*
 * Looks up a collider's body and world centre through its object, and carries the shared fields in
 * and out, with layer names replacing the mask bits on reading.
 */
#include "engine/physics/collider_2d.hpp"

#include <string>

#include "engine/assets/field_io.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/layers.hpp"

namespace engine {

Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (GameObject* g = gameObject(); g; g = g->parent()) {
        if (auto* b = g->GetComponent<Rigidbody2D>()) return b;
    }
    return nullptr;
}

// PhysicsWorld::ReadCircle works out the centre from offset_ by itself, so a change here does not
// reach contacts or overlap queries.
Vector2 Collider2D::WorldCentre() const {
    const Transform* t = transform();
    return t ? Vector2(t->TransformPoint(Vector3(offset_))) : offset_;
}

void Collider2D::Serialize(FieldIO& io) {
    io("offset", offset_);
    io("isTrigger", isTrigger_);
    io("contactMask", contactMask_);
    if (!io.reading()) return;
    auto it = io.json().find("contactLayers");
    if (it == io.json().end() || !it->is_array()) return;
    // Starts from no layers: an empty list, or one without a known name, ends as mask 0, which
    // matches no layer.
    int mask = 0;
    for (auto& entry : *it) {
        int layer = entry.is_string() ? Layers::NameToLayer(entry.get<std::string>()) : -1;
        if (layer < 0) {
            LogWarning("unknown layer {0} in the contact layers of a collider; it is left out", entry.dump());
            continue;
        }
        mask |= Layers::Mask(layer);
    }
    contactMask_ = mask;
}

}  // namespace engine
