#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class FieldIO;
class Rigidbody2D;

// What every 2D collider shares: a local offset, the trigger flag and the mask of layers it
// reports contacts against. All contacts are trigger contacts (every body is kinematic), so the
// flag is carried for templates and read by nobody in the engine.
class Collider2D : public Component {
public:
    static constexpr int kAllLayers = -1;

    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 o) { offset_ = o; }
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool on) { isTrigger_ = on; }
    // Bit n set: contacts with colliders on layer n are reported (Layers::Mask builds the bits).
    int contactMask() const { return contactMask_; }
    void SetContactMask(int mask) { contactMask_ = mask; }

    // The nearest body on this object or an ancestor, or null.
    Rigidbody2D* attachedRigidbody() const;
    // The offset carried through the object's transform hierarchy.
    Vector2 WorldCentre() const;

    // Fields: "offset" [x, y], "isTrigger", "contactMask" (layer bits) or, when reading,
    // "contactLayers" (layer names, which win over the bits).
    void Serialize(FieldIO& io) override;

protected:
    Vector2 offset_{};
    bool isTrigger_ = true;
    int contactMask_ = kAllLayers;
};

}  // namespace engine
