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
        int32_t body;  // index into the body table of the nearest body, -1 for none
        bool active;   // active in the hierarchy and not about to be destroyed
    };
    // One collider's circle as the step sees it.
    struct Proxy {
        float x, y, r;
        uint32_t layerBit;
        uint32_t mask;
        int32_t body;
    };
    // Whether an object carries a body is not known yet (see Entry::ownBody).
    static constexpr int32_t kBodyUnknown = -2;
    // A registered collider and what the world remembers of it between steps: the object it
    // lives on (read again in every step; from an earlier step only used to fetch the memory
    // ahead of time) and whether that object carries a body. The collider clears its entry when
    // it is freed; the list closes up at the start of the next step, so a collider's place stays
    // put while a step runs.
    struct Entry {
        CircleCollider2D* collider;
        GameObject* object;
        int32_t ownBody;  // index into the body table, -1 for none, kBodyUnknown until read
    };
    // A body's circle, kept next to the others so the grid's visits read one array.
    struct BodyProxy {
        float x, y, r;
        uint32_t layerBit;
        uint32_t mask;
        int32_t body;
        uint32_t index;  // into colliders_
    };
    // A collider that may meet a body: its circle and the grid entries [first, last) of its
    // cell, or last = kWholeBox when it looks at its whole box.
    struct Look {
        Proxy p;
        uint32_t index, first, last;
    };
    // The components one collider's side calls, copied from its object's list, kept by the
    // collider's place; those of an object with too many components are copied to a scratch list.
    struct Listeners {
        static constexpr size_t kKept = 4;
        const CircleCollider2D* collider = nullptr;  // whose copy this is; null: copy again
        uint32_t changes = 0;                        // the object's list as it was copied
        uint32_t count = 0;
        bool scratch = false;
        Component* at[kKept];
    };

    // The bodies and a table from an object to the body on it. Rebuilt at the start of a step (or
    // of a query between steps) when a body came or went.
    struct BodyTable {
        std::vector<Handle<Rigidbody2D>> handles;  // every registered body, dropped once gone
        std::vector<const GameObject*> owners;     // by body index
        std::vector<const Component*> components;  // by body index
        std::vector<int32_t> slots;                // open addressing over owners, -1 empty
        uint32_t shift = 64;
        bool changed = false;  // a body joined, or one is not on an object yet
        // True when the set of bodies changed and the table was built again.
        bool Refresh();
        int32_t Of(const GameObject* g) const;
    };

    // The world placements of parents within one snapshot (a step, or a query), so that siblings
    // and deep chains are computed once. A new snapshot bumps the stamp, which empties the cache.
    struct Placements {
        struct Slot {
            const GameObject* key = nullptr;
            uint32_t stamp = 0;
            Node node{};
        };
        uint32_t stamp = 0;
        std::vector<Slot> slots;
        const GameObject* lastParent = nullptr;  // siblings come in runs: the last parent asked for
        Node lastParentNode{};
        void Begin();
    };

    // What a step learns for the next ones: which colliders carry a body, the components each
    // collider's side calls, and the usual size of the colliders without a body. All of it only
    // saves work. A step checks the first two as it reads the colliders and falls back to
    // reading everything when they are out of date; the size only decides speed.
    // ForgetLearnt() is the one place that invalidates it, together with every entry's ownBody.
    // Two things call it: places in the collider list closing up (a place then names another
    // collider) and a change in the set of bodies (body indices then mean other bodies).
    struct Learnt {
        std::vector<uint32_t> bodyEntries;  // places of the colliders with a body, in order
        bool bodiesKnown = false;
        std::vector<Listeners> listeners;  // by place in colliders_
        float widen = 0;                   // how far bodies' boxes are widened for usual colliders
        float typicalCap = -1;             // twice the mean plain radius, -1 before the first read
    };

    // Filled and used within one step; kept only so that a step does not allocate.
    struct Scratch {
        std::vector<BodyProxy> bodies;  // the circles of the colliders with a body, in order
        std::vector<Aabb> bodyBoxes;
        std::vector<float> plainRadii;
        uint32_t bodyLayers = 0, bodyMasks = 0;  // layers the bodies are on and look at
        std::vector<Look> looks;
        uint32_t looking = 0;  // looks in use
        // Pairs whose lower collider has no body, and by body the higher colliders it meets.
        std::vector<uint64_t> plainPairs;
        std::vector<std::vector<uint32_t>> bodyBuckets;
        std::vector<Component*> longList;  // listeners of an object with many components
        // The check of the search (a build option): every circle, and the pairs it finds.
        std::vector<Look> checked;
        std::vector<uint64_t> everyPair;
    };

    // The stages of a step, in order.
    void CloseGaps();
    void BeginSnapshot(bool refreshBodies);
    void ForgetLearnt();
    void FindPairs();
    bool SearchWithKnownBodies();
    void LearnBodyCarriers();
    bool ReadKnownBodies();
    void PutBodiesInGrid();
    template <bool kMeasure>
    bool GatherLooks();
    void TestLooks();
    void MergePairs();
    void CheckPairsAgainstEveryPair();
    void Deliver();

    // Reading the circles.
    const Node& NodeOf(const GameObject* g);
    Node Compute(const GameObject* g, const Node* parent) const;
    const Node& ParentNode(const GameObject* parent);
    bool ReadCircle(CircleCollider2D* c, Entry& entry, Proxy& p);
    bool TakesPart(uint32_t index, Proxy& p);

    // Delivering.
    bool CallSide(uint32_t self, uint32_t other, int& calls);
    static bool StillOn(const GameObject* g, const Component* c);

    uint64_t steps_ = 0;
    std::vector<Entry> colliders_;  // creation order; null where a freed collider was
    bool gaps_ = false;             // colliders_ has null entries to close up
    bool stepping_ = false;
    BodyTable bodies_;
    Placements placements_;
    Learnt learnt_;
    Scratch scratch_;
    UniformGrid grid_;
    // The step's result: its pairs (indices into colliders_, lower << 32 | higher) and, parallel
    // to colliders_, which colliders left the world while it delivers them.
    std::vector<uint64_t> pairs_;
    std::vector<uint8_t> dropped_;
};

}  // namespace engine
