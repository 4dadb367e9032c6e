#pragma once

#include "engine/scene/component.hpp"

namespace engine {

class FieldIO;

// Marks a moving body. The game moves bodies through their transforms (every body is kinematic);
// a collider belongs to the nearest body on its own object or an ancestor, and two colliders of
// one body never report against each other.
class Rigidbody2D : public Component {
public:
    Rigidbody2D();

    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool on) { isKinematic_ = on; }

    void Serialize(FieldIO& io) override;
    void OnCreate() override;
    // Removed from its object or destroyed: from the next step on it carries nothing, though it is
    // only freed at the end of the frame.
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    bool isKinematic_ = true;
    bool registered_ = false;
    bool gone_ = false;
};

}  // namespace engine
