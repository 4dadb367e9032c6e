#pragma once

#include <cstdint>
#include <vector>

#include "engine/engine_service.hpp"
#include "engine/math/vector.hpp"
#include "engine/physics/uniform_grid.hpp"
#include "engine/scene/object.hpp"

namespace engine {

class Engine;
class GameObject;
class Component;
class Collider2D;
class CircleCollider2D;
class Rigidbody2D;

// The 2D physics of the arena: trigger contacts once per fixed step and overlap queries.
//
// A step reads every collider's world circle first (a snapshot), finds the pairs that report,
// then calls OnContact(other) on the components of both sides. Handlers may move, re-parent,
// deactivate or destroy anything; a pair whose collider is no longer active, enabled and alive
// when its turn comes is skipped. Changes made by handlers (positions, radii, layers) are seen by
// the next step.
class PhysicsWorld : public EngineService {
public:
    explicit PhysicsWorld(Engine& e);
    void Run(Engine& e, Phase p) override;

    // One fixed step; the engine calls it from the frame loop.
    void Step();

    // Active, enabled colliders on a layer of `layerMask` whose circle overlaps the given one, in
    // collider creation order.
    std::vector<Collider2D*> OverlapCircle(Vector2 centre, float radius, int layerMask = -1);
    void OverlapCircle(Vector2 centre, float radius, int layerMask, std::vector<Collider2D*>& out);

    // Colliders and bodies add themselves when made.
    void Add(CircleCollider2D* c);
    void Add(Rigidbody2D* b);

    uint64_t stepCount() const { return steps_; }
    // Pairs found by the last step (delivered or skipped).
    size_t lastPairCount() const { return pairs_.size(); }
    const UniformGrid& grid() const { return grid_; }

private:
    // World placement of an object, as its transform would compute it.
    struct Node {
        float px, py;    // position
        float angle;     // degrees about z
        float cs, sn;    // cos and sin of angle
        float sx, sy;    // lossy scale
        int32_t body;    // index into bodyOwners_ of the nearest body, -1 for none
        bool active;     // active in the hierarchy and not about to be destroyed
    };
    struct CacheSlot {
        const GameObject* key = nullptr;
        uint32_t stamp = 0;
        Node node{};
    };
    // One collider as the step sees it.
    struct Proxy {
        float x, y, r;
        uint32_t layerBit;
        uint32_t mask;
        int32_t body;
        uint32_t index;  // in colliders_, which is creation order
    };

    void BeginSnapshot();
    void BuildBodyTable();
    int32_t BodyOf(const GameObject* g) const;
    const Node& NodeOf(const GameObject* g);
    Node Compute(const GameObject* g, const Node* parent) const;
    bool ReadCircle(CircleCollider2D* c, float& x, float& y, float& r, int32_t& body);
    void Gather();
    void FindPairs();
    void Deliver();
    bool CallSide(uint32_t self, uint32_t other);
    static bool Participates(const CircleCollider2D* c);

    Engine& engine_;
    uint64_t steps_ = 0;
    std::vector<Handle<CircleCollider2D>> colliders_;
    std::vector<Handle<Rigidbody2D>> bodies_;

    // Per-snapshot scratch, kept to avoid allocating in every step.
    uint32_t stamp_ = 0;
    std::vector<CacheSlot> cache_;
    std::vector<const GameObject*> bodyOwners_;
    std::vector<int32_t> bodyTable_;  // open addressing over bodyOwners_, -1 empty
    uint32_t bodyTableShift_ = 64;
    std::vector<Proxy> proxies_;
    std::vector<uint32_t> bodyProxies_;
    std::vector<Aabb> bodyBoxes_;
    std::vector<uint64_t> pairs_;
    std::vector<Component*> sideComponents_;
    UniformGrid grid_;
    bool stepping_ = false;
};

}  // namespace engine
