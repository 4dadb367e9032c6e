#include "engine/physics/physics_world.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

FISH_REGISTER_SERVICE(PhysicsWorld, 100);

namespace {
constexpr size_t kCacheSize = 1024;  // direct-mapped cache of parent placements, power of two

// Where the fields a step reads (layer, activity, parent, transform) start inside an object;
// only a hint for prefetching, so a wrong value costs speed, never correctness.
constexpr size_t kObjectHot = 88;

uint64_t Mix(const void* p) { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p)) * 0x9E3779B97F4A7C15ull; }

uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }

// Also false for NaN.
bool Usable(float v) { return std::fabs(v) < 1e30f; }

void Prefetch(const void* p, size_t offset = 0) { __builtin_prefetch(static_cast<const char*>(p) + offset); }
}  // namespace

PhysicsWorld::PhysicsWorld(Engine& e) : cache_(kCacheSize) {}

void PhysicsWorld::Run(Engine& e, Phase p) {
    if (p == Phase::FixedStep) Step();
}

void PhysicsWorld::Add(CircleCollider2D* c) {
    colliders_.emplace_back(c);
    slots_.push_back({c, nullptr, -1, 0});
}

void PhysicsWorld::Add(Rigidbody2D* b) {
    bodies_.emplace_back(b);
    bodiesChanged_ = true;
}

void PhysicsWorld::Step() {
    if (stepping_) return;  // a contact handler asking for a step gets none
    stepping_ = true;
    ++steps_;
    BeginSnapshot();
    Gather();
    FindPairs();
    Deliver();
    stepping_ = false;
}

// --- snapshot ----------------------------------------------------------------------------------

void PhysicsWorld::BeginSnapshot() {
    if (++stamp_ == 0) {
        for (auto& s : cache_) s.stamp = 0;
        stamp_ = 1;
    }
    BuildBodyTable();
}

void PhysicsWorld::BuildBodyTable() {
    size_t before = bodies_.size();
    std::erase_if(bodies_, [](const Handle<Rigidbody2D>& h) { return !h; });
    if (!bodiesChanged_ && before == bodies_.size() && bodyEpoch_ != 0) return;
    bodiesChanged_ = false;
    if (++bodyEpoch_ == 0) {
        for (auto& s : slots_) s.bodyEpoch = 0;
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

// The collider's world circle now, or false when it takes no part (inactive, disabled, not yet
// created, no size, or a placement that is not a number). An object marked for destruction
// stays in the world until it is removed at the end of the frame, as it stays in the hierarchy.
bool PhysicsWorld::ReadCircle(CircleCollider2D* c, Slot& slot, Proxy& out) {
    const GameObject* g = c->gameObject();
    if (!g || !c->enabled() || !c->created() || !g->activeSelf()) return false;
    const Transform* t = g->transform();
    Vector3 lp = t->localPosition(), ls = t->localScale();
    float px, py, sx, sy, angle;
    int32_t parentBody = -1;
    if (const GameObject* pg = g->parent()) {
        // Siblings come in runs (a fish's followers), so remember the last parent.
        if (pg != lastParent_ || lastParentStamp_ != stamp_) {
            lastParentNode_ = NodeOf(pg);
            lastParent_ = pg;
            lastParentStamp_ = stamp_;
        }
        const Node& p = lastParentNode_;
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
    if (off.x != 0 || off.y != 0) {
        float ox = sx * off.x, oy = sy * off.y;
        float rad = (angle + t->localEulerAngles().z) * kDeg2Rad;
        float cs = std::cos(rad), sn = std::sin(rad);
        px += ox * cs - oy * sn;
        py += ox * sn + oy * cs;
    }
    float r = c->radius_ * std::max(std::fabs(sx), std::fabs(sy));
    if (!(r > 0) || !Usable(r) || !Usable(px) || !Usable(py)) return false;
    out.x = px;
    out.y = py;
    out.r = r;
    // Bodies come and go rarely: whether this object carries one is kept until they change.
    if (slot.bodyEpoch != bodyEpoch_) {
        slot.ownBody = BodyOf(g);
        slot.bodyEpoch = bodyEpoch_;
    }
    out.body = slot.ownBody >= 0 ? slot.ownBody : parentBody;
    out.layerBit = LayerBit(g->layer());
    out.mask = static_cast<uint32_t>(c->contactMask_);
    return true;
}

void PhysicsWorld::Gather() {
    proxies_.clear();
    refs_.clear();
    bodyProxies_.clear();
    constexpr size_t kAhead = 16;
    size_t n = colliders_.size(), w = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) {
            // Addresses from the last step: prefetching never dereferences them.
            const Slot& ahead = slots_[i + kAhead];
            Prefetch(ahead.collider);
            Prefetch(ahead.collider, 64);
            if (ahead.object) {
                Prefetch(ahead.object, kObjectHot);
                Prefetch(ahead.object, kObjectHot + 60);
            }
        }
        CircleCollider2D* c = colliders_[i].Get();
        if (!c) continue;  // destroyed: dropped here, the only place the list is compacted
        if (w != i) {
            colliders_[w] = std::move(colliders_[i]);
            slots_[w] = slots_[i];
        }
        Slot& slot = slots_[w++];
        GameObject* g = c->gameObject();
        slot.collider = c;
        slot.object = g;
        Proxy p;
        if (!ReadCircle(c, slot, p)) continue;
        if (p.body >= 0) bodyProxies_.push_back(static_cast<uint32_t>(proxies_.size()));
        c->snapshotStep_ = steps_;
        c->snapshotIndex_ = static_cast<uint32_t>(proxies_.size());
        proxies_.push_back(p);
        const Component* ownBody = slot.ownBody >= 0 ? bodyComponents_[static_cast<size_t>(slot.ownBody)] : nullptr;
        refs_.push_back({c, g, ownBody});
    }
    colliders_.resize(w);
    slots_.resize(w);
    dropped_.assign(proxies_.size(), 0);
}

// --- pairs ----------------------------------------------------------------------------------------

void PhysicsWorld::FindPairs() {
    pairs_.clear();
    if (bodyProxies_.empty()) return;  // only pairs with a body report
    // Bodies go into the grid and every collider looks up the bodies near it: the game has few
    // bodies (heads, hazards) and thousands of plain colliders (eggs, followers). Each body's box
    // is widened by the radius of a typical plain collider, so such a collider only needs to look
    // in the cell of its centre; larger ones look at every cell their box meets.
    double bodySum = 0, plainSum = 0;
    size_t plain = 0;
    uint32_t bodyLayers = 0, bodyMasks = 0;
    for (const Proxy& p : proxies_) {
        if (p.body >= 0) {
            bodySum += p.r;
            bodyLayers |= p.layerBit;
            bodyMasks |= p.mask;
        } else {
            plainSum += p.r;
            ++plain;
        }
    }
    float widen = 0;
    if (plain > 0) {
        float cap = static_cast<float>(2 * plainSum / static_cast<double>(plain));
        for (const Proxy& p : proxies_) {
            if (p.body < 0 && p.r <= cap) widen = std::max(widen, p.r);
        }
    }
    bodyBoxes_.clear();
    for (uint32_t k : bodyProxies_) {
        const Proxy& b = proxies_[k];
        float e = b.r + widen;
        bodyBoxes_.push_back({b.x - e, b.y - e, b.x + e, b.y + e});
    }
    grid_.Build(bodyBoxes_, static_cast<float>(2.0 * (bodySum / static_cast<double>(bodyProxies_.size()) + widen)));

    // Pairs come out in creation order without sorting: a pair whose lower collider has no body
    // is found while that collider looks, in collider order; a pair whose lower collider is a
    // body is found while the higher one looks, so each body's list grows in order too. The two
    // streams are merged at the end.
    size_t bodies = bodyProxies_.size();
    if (bodyBuckets_.size() < bodies) bodyBuckets_.resize(bodies);
    for (size_t k = 0; k < bodies; ++k) bodyBuckets_[k].clear();
    plainPairs_.clear();
    const Proxy* all = proxies_.data();
    const uint32_t* bodyIndex = bodyProxies_.data();
    const std::vector<uint32_t>& big = grid_.big();
    auto uint = [](size_t v) { return static_cast<uint32_t>(v); };
    for (uint32_t pi = 0; pi < uint(proxies_.size()); ++pi) {
        const Proxy p = all[pi];
        if (!(p.mask & bodyLayers) || !(p.layerBit & bodyMasks)) continue;
        size_t run = plainPairs_.size();
        auto visit = [&](uint32_t item) {
            uint32_t qi = bodyIndex[item];
            const Proxy& q = all[qi];
            // Two bodies meet from both sides: keep the meeting seen from the later one.
            if (p.body >= 0 && (q.body == p.body || qi >= pi)) return;
            if (!(p.mask & q.layerBit) || !(q.mask & p.layerBit)) return;
            float dx = p.x - q.x, dy = p.y - q.y, rr = p.r + q.r;
            if (dx * dx + dy * dy >= rr * rr) return;
            if (qi < pi) {
                bodyBuckets_[item].push_back(pi);
            } else {
                plainPairs_.push_back(uint64_t{pi} << 32 | qi);
            }
        };
        if (p.body < 0 && p.r <= widen) {
            auto [it, end] = grid_.CellAt(p.x, p.y);
            for (; it != end; ++it) visit(*it);
            for (uint32_t item : big) visit(item);
        } else {
            grid_.Query({p.x - p.r, p.y - p.r, p.x + p.r, p.y + p.r}, visit);
        }
        // The few bodies one collider meets arrive in grid order.
        for (size_t a = run + 1; a < plainPairs_.size(); ++a) {
            for (size_t b = a; b > run && plainPairs_[b - 1] > plainPairs_[b]; --b) std::swap(plainPairs_[b - 1], plainPairs_[b]);
        }
    }
    size_t i = 0;
    for (size_t k = 0; k < bodies; ++k) {
        uint64_t lo = bodyIndex[k];
        for (; i < plainPairs_.size() && (plainPairs_[i] >> 32) < lo; ++i) pairs_.push_back(plainPairs_[i]);
        for (uint32_t hi : bodyBuckets_[k]) pairs_.push_back(lo << 32 | hi);
    }
    for (; i < plainPairs_.size(); ++i) pairs_.push_back(plainPairs_[i]);
}

// --- delivery -------------------------------------------------------------------------------------

void PhysicsWorld::Dropped(CircleCollider2D* c) {
    // Deactivated, disabled or removed while this step delivers: its remaining pairs are skipped.
    if (!stepping_ || c->snapshotStep_ != steps_) return;
    uint32_t k = c->snapshotIndex_;
    if (k < refs_.size() && refs_[k].collider == c) dropped_[k] = 1;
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
bool PhysicsWorld::CallSide(uint32_t self, uint32_t other, int& calls) {
    const ProxyRef& s = refs_[self];
    const ProxyRef& o = refs_[other];
    // The collider and the object's own body never listen; copy the others, since handlers may
    // add or remove components while they run.
    Component* local[8];
    size_t count = 0;
    sideComponents_.clear();
    for (auto& comp : s.object->components()) {
        Component* c = comp.get();
        if (c == s.collider || c == s.ownBody) continue;
        if (count < 8) {
            local[count++] = c;
        } else {
            sideComponents_.push_back(c);
        }
    }
    auto call = [&](Component* c) {
        if (calls > 0) {
            if (dropped_[self] || dropped_[other]) return false;
            if (!StillOn(s.object, c)) return true;
        }
        if (!c->created() || !c->enabled()) return true;
        c->OnContact(o.collider);
        ++calls;
        return true;
    };
    for (size_t k = 0; k < count; ++k) {
        if (!call(local[k])) return false;
    }
    // Objects with many components; a step never runs inside another, so this list is ours.
    for (Component* c : sideComponents_) {
        if (!call(c)) return false;
    }
    return true;
}

void PhysicsWorld::Deliver() {
    // The pairs visit thousands of scattered objects: fetch each pair's collider and object a
    // few pairs ahead, then its component list, then the components themselves.
    size_t n = pairs_.size();
    auto lo = [&](size_t i) { return static_cast<uint32_t>(pairs_[i] >> 32); };
    auto hi = [&](size_t i) { return static_cast<uint32_t>(pairs_[i] & 0xffffffffu); };
    for (size_t i = 0; i < n; ++i) {
        if (i + 12 < n) {
            for (uint32_t k : {lo(i + 12), hi(i + 12)}) {
                Prefetch(refs_[k].collider);
                Prefetch(refs_[k].object, kObjectHot);
                Prefetch(refs_[k].object, kObjectHot + 60);
            }
        }
        if (i + 6 < n) {
            for (uint32_t k : {lo(i + 6), hi(i + 6)}) Prefetch(refs_[k].object->components().data());
        }
        if (i + 3 < n) {
            for (uint32_t k : {lo(i + 3), hi(i + 3)}) {
                for (auto& c : refs_[k].object->components()) Prefetch(c.get());
            }
        }
        uint32_t a = lo(i), b = hi(i);
        if (dropped_[a] || dropped_[b]) continue;
        int calls = 0;
        if (CallSide(a, b, calls) && !dropped_[a] && !dropped_[b]) CallSide(b, a, calls);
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
    BeginSnapshot();
    auto mask = static_cast<uint32_t>(layerMask);
    for (size_t i = 0; i < colliders_.size(); ++i) {
        CircleCollider2D* c = colliders_[i].Get();
        if (!c || !c->gameObject() || !(LayerBit(c->gameObject()->layer()) & mask)) continue;
        Proxy p;
        if (!ReadCircle(c, slots_[i], p)) continue;
        float dx = p.x - centre.x, dy = p.y - centre.y, rr = p.r + radius;
        if (dx * dx + dy * dy < rr * rr) out.push_back(c);
    }
}

}  // namespace engine
