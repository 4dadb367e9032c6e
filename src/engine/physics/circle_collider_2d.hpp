#pragma once

#include "engine/physics/collider_2d.hpp"

namespace engine {

// A circle for contacts and overlap queries. The radius may change at any time (it is read at the
// start of each fixed step) and grows with the object's world scale, the larger of |x| and |y|,
// so an object grown from scale 0 touches nothing until it has grown.
class PhysicsWorld;

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D();
    ~CircleCollider2D() override;

    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }
    float WorldRadius() const;

    void Serialize(FieldIO& io) override;
    void OnCreate() override;
    void OnDeactivate() override;

private:
    friend class PhysicsWorld;
    float radius_ = 0.5f;
    // The world this collider joined and its place in that world's list (so leaving mid-step is
    // O(1)); the world clears the pointer when it goes first.
    PhysicsWorld* world_ = nullptr;
    uint32_t worldIndex_ = 0;
};

}  // namespace engine
