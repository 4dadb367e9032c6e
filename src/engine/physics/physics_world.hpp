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
// deactivate or destroy anything; once a collider has been deactivated, disabled or removed
// during the step, its remaining pairs are skipped. Changes made by handlers (positions, radii,
// layers) are seen by the next step.
class PhysicsWorld : public EngineService {
public:
    explicit PhysicsWorld(Engine& e);
    ~PhysicsWorld() override;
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
    // A collider stopped taking part (deactivated, disabled, removed).
    void Dropped(CircleCollider2D* c);
    // A registered collider is being freed.
    void Forget(CircleCollider2D* c);

    uint64_t stepCount() const { return steps_; }
    // Pairs found by the last step (delivered or skipped).
    size_t lastPairCount() const { return pairs_.size(); }
    const UniformGrid& grid() const { return grid_; }

private:
    // World placement of an object, as its transform would compute it.
    struct Node {
        float px, py;  // position
        float angle;   // degrees about z
        float cs, sn;  // cos and sin of angle
        float sx, sy;  // lossy scale
        int32_t body;  // index into bodyOwners_ of the nearest body, -1 for none
        bool active;   // active in the hierarchy and not about to be destroyed
    };
    struct CacheSlot {
        const GameObject* key = nullptr;
        uint32_t stamp = 0;
        Node node{};
    };
    // One collider's circle as the step sees it.
    struct Proxy {
        float x, y, r;
        uint32_t layerBit;
        uint32_t mask;
        int32_t body;
    };
    // A registered collider and what the world remembers of it between steps: the object it
    // lives on (read again in every step; from an earlier step only used to fetch the memory
    // ahead of time) and whether that object carries a body. The collider clears its entry when
    // it is freed; the list closes up at the start of the next step, so a collider's place stays
    // put while a step runs.
    struct Entry {
        CircleCollider2D* collider;
        GameObject* object;
        int32_t ownBody;     // index into bodyOwners_, -1 for none, valid for bodyEpoch
        uint32_t bodyEpoch;  // the set of bodies it was read under
    };
    // A body's circle, kept next to the others so the grid's visits read one array.
    struct BodyProxy {
        float x, y, r;
        uint32_t layerBit;
        uint32_t mask;
        int32_t body;
        uint32_t index;  // into colliders_
    };

    void BeginSnapshot(bool bodies);
    void BuildBodyTable();
    void Compact();
    int32_t BodyOf(const GameObject* g) const;
    const Node& NodeOf(const GameObject* g);
    Node Compute(const GameObject* g, const Node* parent) const;
    const Node& ParentNode(const GameObject* parent);
    bool ReadCircle(CircleCollider2D* c, Entry& entry, Proxy& p);
    bool TakesPart(uint32_t index, Proxy& p);
    void FindPairs();
    void Discover();
    bool ReadBodies();
    bool SweepAll();
    template <bool kMeasure>
    bool Sweep();
    void Deliver();
    // The components one collider's side calls, copied from its object's list, kept by the
    // collider's place; those of an object with too many components are copied to a scratch list.
    struct Listeners {
        static constexpr size_t kKept = 4;
        const CircleCollider2D* collider = nullptr;  // whose copy this is; null: copy again
        uint32_t changes = 0;                        // the object's list as it was copied
        uint32_t bodyEpoch = 0;
        uint32_t count = 0;
        bool scratch = false;
        Component* at[kKept];
    };
    bool CallSide(uint32_t self, uint32_t other, int& calls);
    static bool StillOn(const GameObject* g, const Component* c);

    uint64_t steps_ = 0;
    std::vector<Entry> colliders_;  // creation order; null where a freed collider was
    bool gaps_ = false;             // colliders_ has null entries to close up
    std::vector<Handle<Rigidbody2D>> bodies_;

    // Per-snapshot scratch, kept to avoid allocating in every step.
    uint32_t stamp_ = 0;
    std::vector<CacheSlot> cache_;
    std::vector<const GameObject*> bodyOwners_;
    std::vector<const Component*> bodyComponents_;
    std::vector<int32_t> bodyTable_;  // open addressing over bodyOwners_, -1 empty
    uint32_t bodyEpoch_ = 0;          // changes whenever the set of bodies does
    bool bodiesChanged_ = false;
    uint32_t bodyTableShift_ = 64;
    std::vector<uint8_t> dropped_;      // parallel to colliders_: left the world during this step
    std::vector<Listeners> listeners_;  // by place in colliders_, kept between steps
    std::vector<Component*> longList_;
    const GameObject* lastParent_ = nullptr;
    Node lastParentNode_{};

    // The colliders that carried a body in the last step, in creation order: a step reads them
    // first, puts them in the grid, then passes once over everyone else. When one of them stops
    // carrying a body, or another starts to, the step reads everything once more to find them.
    std::vector<uint32_t> bodyEntries_;
    bool bodiesKnown_ = false;
    uint32_t knownBodyEpoch_ = 0;
    std::vector<BodyProxy> bodyProxies_;
    std::vector<Aabb> bodyBoxes_;
    std::vector<float> plainRadii_;
    // A collider that may meet a body: its circle and the grid entries [first, last) of its
    // cell, or last = kWholeBox when it looks at its whole box.
    struct Look {
        Proxy p;
        uint32_t index, first, last;
    };
    std::vector<Look> looks_;
    // What the pair search needs to know of the whole set: which layers the bodies are on and
    // look at, and how far their boxes are widened for colliders of the usual size.
    uint32_t bodyLayers_ = 0, bodyMasks_ = 0;
    float widen_ = 0;
    float typicalCap_ = -1;        // twice the mean plain radius of the last step, -1 before the first
    std::vector<uint64_t> pairs_;  // indices into colliders_, lower << 32 | higher
    std::vector<uint64_t> plainPairs_;
    std::vector<std::vector<uint32_t>> bodyBuckets_;
    UniformGrid grid_;
    bool stepping_ = false;
};

}  // namespace engine
