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

uint64_t Mix(const void* p) { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p)) * 0x9E3779B97F4A7C15ull; }

uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }

bool Finite(float a, float b, float c) { return std::isfinite(a) && std::isfinite(b) && std::isfinite(c); }
}  // namespace

PhysicsWorld::PhysicsWorld(Engine& e) : engine_(e), cache_(kCacheSize) {}

void PhysicsWorld::Run(Engine& e, Phase p) {
    if (p == Phase::FixedStep) Step();
}

void PhysicsWorld::Add(CircleCollider2D* c) { colliders_.emplace_back(c); }

void PhysicsWorld::Add(Rigidbody2D* b) { bodies_.emplace_back(b); }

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
    std::erase_if(bodies_, [](const Handle<Rigidbody2D>& h) { return !h; });
    size_t size = std::bit_ceil(std::max<size_t>(16, bodies_.size() * 2));
    bodyTable_.assign(size, -1);
    bodyTableShift_ = 64 - static_cast<uint32_t>(std::countr_zero(size));
    bodyOwners_.clear();
    for (auto& h : bodies_) {
        const GameObject* g = h->gameObject();
        if (!g || BodyOf(g) >= 0) continue;  // a second body on one object adds nothing
        size_t slot = Mix(g) >> bodyTableShift_;
        while (bodyTable_[slot] >= 0) slot = (slot + 1) & (size - 1);
        bodyTable_[slot] = static_cast<int32_t>(bodyOwners_.size());
        bodyOwners_.push_back(g);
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
    bool selfOn = g->activeSelf() && !g->destroyPending();
    if (p) {
        float lx = p->sx * lp.x, ly = p->sy * lp.y;
        n.px = p->px + lx * p->cs - ly * p->sn;
        n.py = p->py + lx * p->sn + ly * p->cs;
        n.angle = p->angle + lz;
        n.sx = p->sx * ls.x;
        n.sy = p->sy * ls.y;
        n.body = own >= 0 ? own : p->body;
        n.active = p->active && selfOn;
    } else {
        n.px = lp.x;
        n.py = lp.y;
        n.angle = lz;
        n.sx = ls.x;
        n.sy = ls.y;
        n.body = own;
        n.active = selfOn;
    }
    float rad = n.angle * kDeg2Rad;
    n.cs = std::cos(rad);
    n.sn = std::sin(rad);
    return n;
}

const PhysicsWorld::Node& PhysicsWorld::NodeOf(const GameObject* g) {
    CacheSlot& slot = cache_[Mix(g) >> (64 - std::countr_zero(kCacheSize))];
    if (slot.key == g && slot.stamp == stamp_) return slot.node;
    Node parent{};
    const GameObject* pg = g->parent();
    if (pg) parent = NodeOf(pg);  // copied: the recursion may reuse this object's slot
    Node n = Compute(g, pg ? &parent : nullptr);
    CacheSlot& mine = cache_[Mix(g) >> (64 - std::countr_zero(kCacheSize))];
    mine.key = g;
    mine.stamp = stamp_;
    mine.node = n;
    return mine.node;
}

// The collider's world circle now, or false when it takes no part (inactive, disabled, pending
// destruction, no size, or a placement that is not a number).
bool PhysicsWorld::ReadCircle(CircleCollider2D* c, float& x, float& y, float& r, int32_t& body) {
    const GameObject* g = c->gameObject();
    if (!g || !c->enabled() || !g->activeSelf() || g->destroyPending()) return false;
    const Transform* t = g->transform();
    Vector3 lp = t->localPosition(), ls = t->localScale();
    float px, py, sx, sy, angle;
    int32_t parentBody = -1;
    const GameObject* pg = g->parent();
    if (pg) {
        const Node& p = NodeOf(pg);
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
    r = c->radius_ * std::max(std::fabs(sx), std::fabs(sy));
    if (!(r > 0) || !Finite(px, py, r)) return false;
    x = px;
    y = py;
    int32_t own = BodyOf(g);
    body = own >= 0 ? own : parentBody;
    return true;
}

void PhysicsWorld::Gather() {
    proxies_.clear();
    bodyProxies_.clear();
    bodyBoxes_.clear();
    size_t w = 0;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        CircleCollider2D* c = colliders_[i].Get();
        if (!c) continue;  // destroyed: dropped here, the only place indices may change
        if (w != i) colliders_[w] = std::move(colliders_[i]);
        uint32_t index = static_cast<uint32_t>(w++);
        Proxy p{};
        if (!ReadCircle(c, p.x, p.y, p.r, p.body)) continue;
        p.layerBit = LayerBit(c->gameObject()->layer());
        p.mask = static_cast<uint32_t>(c->contactMask());
        p.index = index;
        if (p.body >= 0) {
            bodyProxies_.push_back(static_cast<uint32_t>(proxies_.size()));
            bodyBoxes_.push_back({p.x - p.r, p.y - p.r, p.x + p.r, p.y + p.r});
        }
        proxies_.push_back(p);
    }
    colliders_.resize(w);
}

// --- pairs ----------------------------------------------------------------------------------------

void PhysicsWorld::FindPairs() {
    pairs_.clear();
    if (bodyProxies_.empty()) return;  // only pairs with a body report
    // Bodies go into the grid and every collider looks up the bodies near it: the game has few
    // bodies (heads, hazards) and thousands of plain colliders (eggs, followers).
    double sum = 0;
    uint32_t bodyLayers = 0, bodyMasks = 0;
    for (uint32_t k : bodyProxies_) {
        const Proxy& b = proxies_[k];
        sum += b.r;
        bodyLayers |= b.layerBit;
        bodyMasks |= b.mask;
    }
    grid_.Build(bodyBoxes_, static_cast<float>(2.0 * sum / static_cast<double>(bodyProxies_.size())));

    for (const Proxy& p : proxies_) {
        if (!(p.mask & bodyLayers) || !(p.layerBit & bodyMasks)) continue;
        grid_.Query({p.x - p.r, p.y - p.r, p.x + p.r, p.y + p.r}, [&](uint32_t item) {
            const Proxy& q = proxies_[bodyProxies_[item]];
            if (p.body >= 0) {
                // Both have bodies: each pair is met from both sides, keep the first.
                if (q.body == p.body || p.index >= q.index) return;
            }
            if (!(p.mask & q.layerBit) || !(q.mask & p.layerBit)) return;
            float dx = p.x - q.x, dy = p.y - q.y, rr = p.r + q.r;
            if (dx * dx + dy * dy >= rr * rr) return;
            uint64_t lo = std::min(p.index, q.index), hi = std::max(p.index, q.index);
            pairs_.push_back(lo << 32 | hi);
        });
    }
    std::sort(pairs_.begin(), pairs_.end());
}

bool PhysicsWorld::Participates(const CircleCollider2D* c) {
    if (!c->enabled()) return false;
    for (const GameObject* g = c->gameObject(); g; g = g->parent()) {
        if (!g->activeSelf() || g->destroyPending()) return false;
    }
    return c->gameObject() != nullptr;
}

// Calls OnContact(other) on the components of self's object while both colliders still take part.
bool PhysicsWorld::CallSide(uint32_t self, uint32_t other) {
    auto live = [&](CircleCollider2D*& s, CircleCollider2D*& o) {
        s = colliders_[self].Get();
        o = colliders_[other].Get();
        return s && o && Participates(s) && Participates(o);
    };
    CircleCollider2D *s, *o;
    if (!live(s, o)) return false;
    // Raw pointers are safe for the rest of the step: removed components and objects are only
    // freed at the end of the frame, and IsAlive tells whether each one still counts.
    sideComponents_.clear();
    for (auto& comp : s->gameObject()->components()) sideComponents_.push_back(comp.get());
    for (size_t k = 0; k < sideComponents_.size(); ++k) {
        Component* comp = sideComponents_[k];
        if (!live(s, o)) return false;
        if (!comp->IsAlive() || !comp->created() || !comp->enabled()) continue;
        comp->OnContact(o);
    }
    return true;
}

void PhysicsWorld::Deliver() {
    for (size_t i = 0; i < pairs_.size(); ++i) {
        auto lo = static_cast<uint32_t>(pairs_[i] >> 32), hi = static_cast<uint32_t>(pairs_[i]);
        if (CallSide(lo, hi)) CallSide(hi, lo);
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
    if (!(radius >= 0) || !Finite(centre.x, centre.y, radius)) {
        LogWarning("overlap query with centre ({0}, {1}) and radius {2} ignored", centre.x, centre.y, radius);
        return;
    }
    BeginSnapshot();
    auto mask = static_cast<uint32_t>(layerMask);
    for (size_t i = 0; i < colliders_.size(); ++i) {
        CircleCollider2D* c = colliders_[i].Get();
        if (!c || !c->gameObject() || !(LayerBit(c->gameObject()->layer()) & mask)) continue;
        float x, y, r;
        int32_t body;
        if (!ReadCircle(c, x, y, r, body)) continue;
        float dx = x - centre.x, dy = y - centre.y, rr = r + radius;
        if (dx * dx + dy * dy < rr * rr) out.push_back(c);
    }
}

}  // namespace engine
