#include "engine/physics/physics_world.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

FISH_REGISTER_SERVICE(PhysicsWorld);

namespace {
constexpr size_t kCacheSize = 1024;  // direct-mapped cache of parent placements, power of two

// Where the fields a step reads (layer, activity, parent, transform) start inside an object;
// only a hint for prefetching, so a wrong value costs speed, never correctness.
constexpr size_t kObjectHot = 88;

uint64_t Mix(const void* p) {
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p)) * 0x9E3779B97F4A7C15ull;
}

// Also false for NaN.
bool Usable(float v) {
    return std::fabs(v) < 1e30f;
}

// A look-up that takes the whole box rather than one cell.
constexpr uint32_t kWholeBox = 0xffffffffu;

void Prefetch(const void* p, size_t offset = 0) {
    __builtin_prefetch(static_cast<const char*>(p) + offset);
}
}  // namespace

PhysicsWorld::PhysicsWorld(Engine& e) : cache_(kCacheSize) {}

PhysicsWorld::~PhysicsWorld() {
    for (const Entry& entry : colliders_) {
        if (entry.collider) entry.collider->world_ = nullptr;
    }
}

void PhysicsWorld::Run(Engine& e, Phase p) {
    if (p == Phase::FixedStep) Step();
}

void PhysicsWorld::Add(CircleCollider2D* c) {
    c->world_ = this;
    c->worldIndex_ = static_cast<uint32_t>(colliders_.size());
    colliders_.push_back({c, nullptr, -1, 0});
}

void PhysicsWorld::Forget(CircleCollider2D* c) {
    uint32_t k = c->worldIndex_;
    if (k < colliders_.size() && colliders_[k].collider == c) {
        colliders_[k].collider = nullptr;
        gaps_ = true;
    }
    c->world_ = nullptr;
}

void PhysicsWorld::Add(Rigidbody2D* b) {
    bodies_.emplace_back(b);
    bodiesChanged_ = true;
}

void PhysicsWorld::Step() {
    if (stepping_) return;  // a contact handler asking for a step gets none
    stepping_ = true;
    ++steps_;
    if (gaps_) Compact();
    BeginSnapshot(true);
    FindPairs();
    Deliver();
    stepping_ = false;
}

// Closes up the places of freed colliders. Only between steps, so that within one a collider's
// place names it.
void PhysicsWorld::Compact() {
    size_t w = 0;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        CircleCollider2D* c = colliders_[i].collider;
        if (!c) continue;
        if (w != i) {
            colliders_[w] = colliders_[i];
            c->worldIndex_ = static_cast<uint32_t>(w);
        }
        ++w;
    }
    colliders_.resize(w);
    gaps_ = false;
    bodiesKnown_ = false;
    // Kept listeners go by place: a place now holds another collider.
    listeners_.clear();
}

// --- snapshot ----------------------------------------------------------------------------------

void PhysicsWorld::BeginSnapshot(bool bodies) {
    if (++stamp_ == 0) {
        for (auto& s : cache_) s.stamp = 0;
        stamp_ = 1;
    }
    lastParent_ = nullptr;
    if (bodies) BuildBodyTable();
}

void PhysicsWorld::BuildBodyTable() {
    size_t before = bodies_.size();
    std::erase_if(bodies_, [](const Handle<Rigidbody2D>& h) { return !h || h->gone_; });
    if (!bodiesChanged_ && before == bodies_.size() && bodyEpoch_ != 0) return;
    bodiesChanged_ = false;
    if (++bodyEpoch_ == 0) {
        for (auto& s : colliders_) s.bodyEpoch = 0;
        bodyEpoch_ = 1;
    }
    size_t size = std::bit_ceil(std::max<size_t>(64, bodies_.size() * 4));  // mostly misses: keep it sparse
    bodyTable_.assign(size, -1);
    bodyTableShift_ = 64 - static_cast<uint32_t>(std::countr_zero(size));
    bodyOwners_.clear();
    bodyComponents_.clear();
    for (auto& h : bodies_) {
        const GameObject* g = h->gameObject();
        if (!g) {
            bodiesChanged_ = true;  // not attached yet: look again next time
            continue;
        }
        if (BodyOf(g) >= 0) continue;  // a second body on one object adds nothing
        size_t slot = Mix(g) >> bodyTableShift_;
        while (bodyTable_[slot] >= 0) slot = (slot + 1) & (size - 1);
        bodyTable_[slot] = static_cast<int32_t>(bodyOwners_.size());
        bodyOwners_.push_back(g);
        bodyComponents_.push_back(h.Get());
    }
}

int32_t PhysicsWorld::BodyOf(const GameObject* g) const {
    if (bodyOwners_.empty()) return -1;
    size_t mask = bodyTable_.size() - 1;
    for (size_t slot = Mix(g) >> bodyTableShift_;; slot = (slot + 1) & mask) {
        int32_t id = bodyTable_[slot];
        if (id < 0) return -1;
        if (bodyOwners_[static_cast<size_t>(id)] == g) return id;
    }
}

PhysicsWorld::Node PhysicsWorld::Compute(const GameObject* g, const Node* p) const {
    const Transform* t = g->transform();
    Vector3 lp = t->localPosition(), ls = t->localScale();
    float lz = t->localEulerAngles().z;
    Node n{};
    int32_t own = BodyOf(g);
    if (p) {
        float lx = p->sx * lp.x, ly = p->sy * lp.y;
        n.px = p->px + lx * p->cs - ly * p->sn;
        n.py = p->py + lx * p->sn + ly * p->cs;
        n.angle = p->angle + lz;
        n.sx = p->sx * ls.x;
        n.sy = p->sy * ls.y;
        n.body = own >= 0 ? own : p->body;
        n.active = p->active && g->activeSelf();
    } else {
        n.px = lp.x;
        n.py = lp.y;
        n.angle = lz;
        n.sx = ls.x;
        n.sy = ls.y;
        n.body = own;
        n.active = g->activeSelf();
    }
    float rad = n.angle * kDeg2Rad;
    n.cs = std::cos(rad);
    n.sn = std::sin(rad);
    return n;
}

const PhysicsWorld::Node& PhysicsWorld::NodeOf(const GameObject* g) {
    size_t index = Mix(g) >> (64 - std::countr_zero(kCacheSize));
    if (cache_[index].key == g && cache_[index].stamp == stamp_) return cache_[index].node;
    Node parent{};
    const GameObject* pg = g->parent();
    if (pg) parent = NodeOf(pg);  // copied: the recursion may reuse this object's slot
    CacheSlot& mine = cache_[index];
    mine.node = Compute(g, pg ? &parent : nullptr);
    mine.key = g;
    mine.stamp = stamp_;
    return mine.node;
}

// Kept out of line: the gathering loop comes here only when the parent changes.
[[gnu::noinline]] const PhysicsWorld::Node& PhysicsWorld::ParentNode(const GameObject* pg) {
    lastParentNode_ = NodeOf(pg);
    lastParent_ = pg;
    return lastParentNode_;
}

// The collider's world circle now, or false when it takes no part (inactive, disabled, not yet
// created, no size, or a placement that is not a number). An object marked for destruction
// stays in the world until it is removed at the end of the frame, as it stays in the hierarchy.
// Inlined into the gathering loop, which runs it for every collider in every step.
[[gnu::always_inline]] inline bool PhysicsWorld::ReadCircle(CircleCollider2D* c, Entry& slot, Proxy& out) {
    const GameObject* g = c->gameObject();
    if (!g || !c->enabled() || !c->created() || !g->activeSelf()) return false;
    const Transform* t = g->transform();
    Vector3 lp = t->localPosition(), ls = t->localScale();
    float px, py, sx, sy, angle;
    int32_t parentBody = -1;
    if (const GameObject* pg = g->parent()) {
        // Siblings come in runs (a fish's followers), so remember the last parent.
        const Node& p = pg == lastParent_ ? lastParentNode_ : ParentNode(pg);
        if (!p.active) return false;
        float lx = p.sx * lp.x, ly = p.sy * lp.y;
        px = p.px + lx * p.cs - ly * p.sn;
        py = p.py + lx * p.sn + ly * p.cs;
        sx = p.sx * ls.x;
        sy = p.sy * ls.y;
        angle = p.angle;
        parentBody = p.body;
    } else {
        px = lp.x;
        py = lp.y;
        sx = ls.x;
        sy = ls.y;
        angle = 0;
    }
    Vector2 off = c->offset_;
    // Zero (of either sign) in both, tested on the bits: most colliders sit on their object.
    if (((std::bit_cast<uint32_t>(off.x) | std::bit_cast<uint32_t>(off.y)) << 1) != 0) {
        float ox = sx * off.x, oy = sy * off.y;
        float rad = (angle + t->localEulerAngles().z) * kDeg2Rad;
        float cs = std::cos(rad), sn = std::sin(rad);
        px += ox * cs - oy * sn;
        py += ox * sn + oy * cs;
    }
    float r = c->radius_ * std::max(std::fabs(sx), std::fabs(sy));
    // One test for all three: a NaN or an infinity anywhere makes the sum fail it.
    if (!(r > 0) || !Usable(std::fabs(px) + std::fabs(py) + r)) return false;
    out.x = px;
    out.y = py;
    out.r = r;
    // Bodies come and go rarely: whether this object carries one is kept until they change.
    if (slot.bodyEpoch != bodyEpoch_) {
        slot.ownBody = BodyOf(g);
        slot.bodyEpoch = bodyEpoch_;
    }
    out.body = slot.ownBody >= 0 ? slot.ownBody : parentBody;
    out.layerBit = g->layerBit();
    out.mask = static_cast<uint32_t>(c->contactMask_);
    return true;
}

// The circle of the collider in place `index` if it takes part. A collider destroyed since the
// last step leaves the world here: at once, though it is only freed at the end of the frame.
[[gnu::always_inline]] inline bool PhysicsWorld::TakesPart(uint32_t index, Proxy& p) {
    Entry& entry = colliders_[index];
    CircleCollider2D* c = entry.collider;
    if (!c) return false;
    if (!c->IsAlive()) {
        c->world_ = nullptr;
        entry.collider = nullptr;
        gaps_ = true;
        return false;
    }
    entry.object = c->gameObject();
    return ReadCircle(c, entry, p);
}

void PhysicsWorld::FindPairs() {
    // Only pairs with a body report.
    bool any = !bodyOwners_.empty();
    if (any && !(bodiesKnown_ && knownBodyEpoch_ == bodyEpoch_ && ReadBodies() && SweepAll())) {
        // The colliders with a body are not the ones of the last step: find them, then search
        // again. Nothing changes between the two reads, so the second search goes through.
        Discover();
        any = ReadBodies() && SweepAll();
    }
    pairs_.clear();
    dropped_.assign(colliders_.size(), 0);
    if (listeners_.size() < colliders_.size()) listeners_.resize(colliders_.size());
    if (!any) return;
    // Pairs come out in creation order without sorting: a pair whose lower collider has no body
    // is found while that collider looks, in collider order; a pair whose lower collider is a
    // body is found while the higher one looks, so each body's list grows in order too. The two
    // streams are merged here.
    const size_t bodies = bodyProxies_.size();
    size_t i = 0;
    for (size_t k = 0; k < bodies; ++k) {
        uint64_t lo = bodyProxies_[k].index;
        for (; i < plainPairs_.size() && (plainPairs_[i] >> 32) < lo; ++i) pairs_.push_back(plainPairs_[i]);
        for (uint32_t hi : bodyBuckets_[k]) pairs_.push_back(lo << 32 | hi);
    }
    for (; i < plainPairs_.size(); ++i) pairs_.push_back(plainPairs_[i]);
}

// Reads every collider to learn which carry a body, and the usual size of the others.
void PhysicsWorld::Discover() {
    bodyEntries_.clear();
    plainRadii_.clear();
    const auto n = static_cast<uint32_t>(colliders_.size());
    for (uint32_t i = 0; i < n; ++i) {
        Proxy p;
        if (!TakesPart(i, p)) continue;
        if (p.body >= 0)
            bodyEntries_.push_back(i);
        else
            plainRadii_.push_back(p.r);
    }
    float sum = 0, widen = 0;
    for (float r : plainRadii_) sum += r;
    float cap = plainRadii_.empty() ? 0.f : 2 * sum / static_cast<float>(plainRadii_.size());
    for (float r : plainRadii_) {
        if (r <= cap) widen = std::max(widen, r);
    }
    typicalCap_ = cap;
    widen_ = widen;
    bodiesKnown_ = true;
    knownBodyEpoch_ = bodyEpoch_;
}

// Reads the colliders known to carry a body and puts them in the grid; false when one of them
// no longer takes part with a body.
bool PhysicsWorld::ReadBodies() {
    bodyProxies_.clear();
    uint32_t layers = 0, masks = 0;
    float sum = 0;
    for (uint32_t index : bodyEntries_) {
        Proxy p;
        if (!TakesPart(index, p) || p.body < 0) return false;
        bodyProxies_.push_back({p.x, p.y, p.r, p.layerBit, p.mask, p.body, index});
        layers |= p.layerBit;
        masks |= p.mask;
        sum += p.r;
    }
    bodyLayers_ = layers;
    bodyMasks_ = masks;
    // Each body's box is widened by the radius of a usual plain collider, so such a collider
    // only needs to look in the cell of its centre; larger ones look at every cell their box meets.
    const size_t bodies = bodyProxies_.size();
    bodyBoxes_.resize(bodies);
    for (size_t k = 0; k < bodies; ++k) {
        const BodyProxy& b = bodyProxies_[k];
        float e = b.r + widen_;
        bodyBoxes_[k] = {b.x - e, b.y - e, b.x + e, b.y + e};
    }
    float mean = bodies ? sum / static_cast<float>(bodies) : 0.f;
    grid_.Build(bodyBoxes_, 2.f * (mean + widen_));
    if (bodyBuckets_.size() < bodies) bodyBuckets_.resize(bodies);
    for (size_t k = 0; k < bodies; ++k) bodyBuckets_[k].clear();
    return true;
}

// One pass over every collider in creation order: each looks up the bodies near it. Bodies
// were read already and only look here for the bodies before them. False when a collider turns
// out to carry a body it did not carry in the last step.
// The pass comes in two builds: one also measures the usual size of the plain colliders, which
// only decides speed, so every few steps is enough.
bool PhysicsWorld::SweepAll() {
    constexpr uint64_t kMeasureEvery = 16;
    return steps_ % kMeasureEvery == 0 ? Sweep<true>() : Sweep<false>();
}

template <bool kMeasure>
bool PhysicsWorld::Sweep() {
    plainPairs_.clear();
    const UniformGrid::Cells cells = grid_.cells();
    const std::vector<uint32_t>& big = grid_.big();
    const BodyProxy* bodyData = bodyProxies_.data();
    const auto bodies = static_cast<uint32_t>(bodyProxies_.size());
    const uint32_t bodyLayers = bodyLayers_, bodyMasks = bodyMasks_;
    const uint32_t hasBig = big.empty() ? 0u : 1u;
    const float widen = widen_, cap = typicalCap_;
    float plainSum = 0, nextWiden = 0;
    uint32_t plainCount = 0;
    constexpr uint32_t kAhead = 16;
    const auto n = static_cast<uint32_t>(colliders_.size());
    const Entry* entries = colliders_.data();
    uint32_t nextBody = 0;
    uint32_t nextBodyIndex = bodies ? bodyData[0].index : n;
    // First the circles, and without branching, which of them have anything to look at: most
    // lie in cells no body's box reaches. A collider within the usual size takes the bodies of
    // its centre's cell (and those kept aside); others ask the grid for their whole box.
    looks_.resize(n + 1);
    Look* looks = looks_.data();
    uint32_t looking = 0;
    for (uint32_t i = 0; i < n; ++i) {
        if (i + kAhead < n) {
            // Addresses from the last step: prefetching never dereferences them.
            const Entry& ahead = entries[i + kAhead];
            Prefetch(ahead.collider);
            Prefetch(ahead.collider, 64);
            if (ahead.object) {
                Prefetch(ahead.object, kObjectHot);
                Prefetch(ahead.object, kObjectHot + 60);
            }
        }
        Look& look = looks[looking];
        Proxy& p = look.p;
        bool typical;
        if (i == nextBodyIndex) {
            const BodyProxy& b = bodyData[nextBody];
            p = {b.x, b.y, b.r, b.layerBit, b.mask, b.body};
            ++nextBody;
            nextBodyIndex = nextBody < bodies ? bodyData[nextBody].index : n;
            typical = false;
        } else {
            if (!TakesPart(i, p)) continue;
            if (p.body >= 0) return false;
            if (kMeasure) {
                plainSum += p.r;
                ++plainCount;
                if (p.r <= cap) nextWiden = std::max(nextWiden, p.r);
            }
            typical = p.r <= widen;
        }
        bool masks = ((p.mask & bodyLayers) != 0) & ((p.layerBit & bodyMasks) != 0);
        // Column and row as fractions first; only one inside the grid is turned into a cell.
        float fx = (p.x - cells.minX) * cells.inv, fy = (p.y - cells.minY) * cells.inv;
        bool inside = typical & (fx >= 0) & (fx < cells.nx) & (fy >= 0) & (fy < cells.ny);
        size_t c = inside ? static_cast<size_t>(static_cast<int>(fy)) * cells.columns +
                                static_cast<size_t>(static_cast<int>(fx))
                          : cells.empty;
        uint32_t first = cells.start[c], last = cells.start[c + 1];
        look.index = i;
        look.first = first;
        look.last = typical ? last : kWholeBox;
        looking += masks & (!typical | (first != last) | hasBig);
    }
    if (kMeasure) {
        // The usual size now sets the widening of the next steps.
        typicalCap_ = plainCount ? 2 * plainSum / static_cast<float>(plainCount) : 0.f;
        widen_ = nextWiden;
    }

    for (uint32_t l = 0; l < looking; ++l) {
        const Look& look = looks[l];
        const uint32_t i = look.index;
        const Proxy p = look.p;
        size_t run = plainPairs_.size();
        // Hits of this collider on later bodies, kept apart to come out in order.
        uint32_t later[8];
        uint32_t laterCount = 0;
        auto test = [&](uint32_t item) {
            const BodyProxy& q = bodyData[item];
            if (!(p.mask & q.layerBit) || !(q.mask & p.layerBit)) return;
            float dx = p.x - q.x, dy = p.y - q.y, rr = p.r + q.r;
            if (dx * dx + dy * dy >= rr * rr) return;
            if (q.index < i) {
                bodyBuckets_[item].push_back(i);
            } else if (laterCount < 8) {
                later[laterCount++] = q.index;
            } else {
                plainPairs_.push_back(uint64_t{i} << 32 | q.index);
            }
        };
        if (look.last != kWholeBox) {
            for (uint32_t k = look.first; k < look.last; ++k) test(cells.entries[k]);
            for (uint32_t item : big) test(item);
        } else {
            grid_.Query({p.x - p.r, p.y - p.r, p.x + p.r, p.y + p.r}, [&](uint32_t item) {
                const BodyProxy& q = bodyData[item];
                // Two bodies meet from both sides: keep the meeting seen from the later one.
                if (p.body >= 0 && (q.body == p.body || q.index >= i)) return;
                test(item);
            });
        }
        if (laterCount == 0) continue;
        // The few bodies one collider meets arrive in grid order.
        for (uint32_t k = 0; k < laterCount; ++k) plainPairs_.push_back(uint64_t{i} << 32 | later[k]);
        for (size_t a = run + 1; a < plainPairs_.size(); ++a) {
            for (size_t b = a; b > run && plainPairs_[b - 1] > plainPairs_[b]; --b)
                std::swap(plainPairs_[b - 1], plainPairs_[b]);
        }
    }
    return true;
}

// --- delivery -------------------------------------------------------------------------------------

void PhysicsWorld::Dropped(CircleCollider2D* c) {
    // Deactivated, disabled or removed while this step delivers: its remaining pairs are skipped.
    if (!stepping_) return;
    uint32_t w = c->worldIndex_;
    if (w < dropped_.size() && colliders_[w].collider == c) dropped_[w] = 1;
}

bool PhysicsWorld::StillOn(const GameObject* g, const Component* c) {
    if (!c->IsAlive()) return false;
    for (auto& own : g->components()) {
        if (own.get() == c) return true;
    }
    return false;
}

// Calls OnContact(other) on the components of self's object while both colliders still take part.
// A handler may drop either collider or remove components, so after the first call each next
// call checks again. Raw pointers are fine here: removed objects and components are only freed
// at the end of the frame.
[[gnu::always_inline]] inline bool PhysicsWorld::CallSide(uint32_t self, uint32_t other, int& calls) {
    // Read by place each time: handlers may add colliders, which moves the list.
    const Entry& entry = colliders_[self];
    CircleCollider2D* const collider = entry.collider;
    CircleCollider2D* const otherCollider = colliders_[other].collider;
    if (!collider || !otherCollider) return false;
    GameObject* const object = entry.object;  // read by this step
    const uint32_t changes = object->componentChanges();
    // The collider and the object's own body never listen; the others are copied, since handlers
    // may add or remove components while they run. The copy is kept for the collider's next
    // sides, in this step and later ones, while its object's list and the bodies stay the same.
    Listeners& kept = listeners_[self];
    if (kept.collider != collider || kept.changes != changes || kept.bodyEpoch != bodyEpoch_) {
        const Component* const ownBody =
            entry.ownBody >= 0 ? bodyComponents_[static_cast<size_t>(entry.ownBody)] : nullptr;
        const auto& list = object->components();
        const size_t n = list.size();
        Component** to = kept.at;
        if (n > Listeners::kKept) {
            // Too many to keep: copied again on every side; a step never runs inside another, so
            // this scratch list is ours.
            longList_.resize(n);
            to = longList_.data();
        }
        size_t count = 0;
        for (size_t k = 0; k < n; ++k) {
            Component* c = list[k].get();
            to[count] = c;
            count += (c != collider) & (c != ownBody);
        }
        kept.collider = n > Listeners::kKept ? nullptr : collider;
        kept.changes = changes;
        kept.bodyEpoch = bodyEpoch_;
        kept.count = static_cast<uint32_t>(count);
        kept.scratch = n > Listeners::kKept;
    }
    Component* const* listeners = kept.scratch ? longList_.data() : kept.at;
    const size_t count = kept.count;
    for (size_t k = 0; k < count; ++k) {
        Component* c = listeners[k];
        if (calls > 0) {
            if (dropped_[self] | dropped_[other]) return false;
            // Nothing joined or left the list since it was copied: only a destroyed one is skipped.
            if (object->componentChanges() == changes ? !c->IsAlive() : !StillOn(object, c)) continue;
        }
        if (!c->created() || !c->enabled()) continue;
        c->OnContact(otherCollider);
        ++calls;
    }
    return true;
}

void PhysicsWorld::Deliver() {
    const uint64_t* pairs = pairs_.data();
    const size_t n = pairs_.size();
    for (size_t i = 0; i < n; ++i) {
        auto a = static_cast<uint32_t>(pairs[i] >> 32), b = static_cast<uint32_t>(pairs[i]);
        if (dropped_[a] | dropped_[b]) continue;
        int calls = 0;
        if (CallSide(a, b, calls) && !(dropped_[a] | dropped_[b])) CallSide(b, a, calls);
    }
}

// --- queries --------------------------------------------------------------------------------------

std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vector2 centre, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    OverlapCircle(centre, radius, layerMask, out);
    return out;
}

void PhysicsWorld::OverlapCircle(Vector2 centre, float radius, int layerMask, std::vector<Collider2D*>& out) {
    out.clear();
    if (!(radius >= 0) || !Usable(radius) || !Usable(centre.x) || !Usable(centre.y)) {
        LogWarning("overlap query with centre ({0}, {1}) and radius {2} ignored", centre.x, centre.y, radius);
        return;
    }
    // A query from a contact handler keeps the step's bodies: the pairs being delivered name
    // bodies by their place in that table. Bodies added meanwhile join at the next step.
    BeginSnapshot(!stepping_);
    auto mask = static_cast<uint32_t>(layerMask);
    for (size_t i = 0; i < colliders_.size(); ++i) {
        CircleCollider2D* c = colliders_[i].collider;
        if (!c || !c->IsAlive() || !c->gameObject() || !(c->gameObject()->layerBit() & mask)) continue;
        Proxy p;
        if (!ReadCircle(c, colliders_[i], p)) continue;
        float dx = p.x - centre.x, dy = p.y - centre.y, rr = p.r + radius;
        if (dx * dx + dy * dy < rr * rr) out.push_back(c);
    }
}

}  // namespace engine
