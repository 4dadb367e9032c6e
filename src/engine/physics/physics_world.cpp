#include "engine/physics/physics_world.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/engine.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

FISH_REGISTER_SERVICE(PhysicsWorld);

namespace {
constexpr size_t kCacheSize = 1024;  // direct-mapped cache of parent placements, power of two

uint64_t Mix(const void* p) {
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p)) * 0x9E3779B97F4A7C15ull;
}

// Also false for NaN.
bool Usable(float v) {
    return std::fabs(v) < 1e30f;
}

// A look-up that takes the whole box rather than one cell.
constexpr uint32_t kWholeBox = 0xffffffffu;

// Asks for the cache lines of the first and last byte of the object at p, without reading it:
// the whole object unless it is misaligned across three lines.
template <typename T>
void PrefetchWhole(const T* p) {
    static_assert(sizeof(T) <= 128, "an object this large needs more than two prefetches");
    __builtin_prefetch(p);
    __builtin_prefetch(reinterpret_cast<const char*>(p) + sizeof(T) - 1);
}
}  // namespace

PhysicsWorld::PhysicsWorld(Engine& e) {
    placements_.slots.resize(kCacheSize);
}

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
    colliders_.push_back({c, nullptr, kBodyUnknown});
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
    bodies_.handles.emplace_back(b);
    bodies_.changed = true;
}

// A step: close up the places of freed colliders, start a snapshot (bodies and placements read
// afresh), find the pairs that report, and deliver them. Only the last stage runs game code.
void PhysicsWorld::Step() {
    if (stepping_) return;  // a contact handler asking for a step gets none
    stepping_ = true;
    ++steps_;
    if (gaps_) CloseGaps();
    BeginSnapshot(true);
    FindPairs();
#ifdef FISH_PHYSICS_CHECK_PAIRS
    CheckPairsAgainstEveryPair();
#endif
    Deliver();
    stepping_ = false;
}

// Closes up the places of freed colliders. Only between steps, so that within one a collider's
// place names it.
void PhysicsWorld::CloseGaps() {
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
    ForgetLearnt();
}

void PhysicsWorld::ForgetLearnt() {
    learnt_.bodiesKnown = false;
    learnt_.listeners.clear();
    for (Entry& entry : colliders_) entry.ownBody = kBodyUnknown;
}

// --- snapshot ----------------------------------------------------------------------------------

void PhysicsWorld::BeginSnapshot(bool refreshBodies) {
    placements_.Begin();
    if (refreshBodies && bodies_.Refresh()) ForgetLearnt();
}

void PhysicsWorld::Placements::Begin() {
    if (++stamp == 0) {
        for (auto& s : slots) s.stamp = 0;
        stamp = 1;
    }
    lastParent = nullptr;
}

bool PhysicsWorld::BodyTable::Refresh() {
    size_t before = handles.size();
    std::erase_if(handles, [](const Handle<Rigidbody2D>& h) { return !h || h->gone_; });
    if (!changed && before == handles.size() && !slots.empty()) return false;
    changed = false;
    size_t size = std::bit_ceil(std::max<size_t>(64, handles.size() * 4));  // mostly misses: keep it sparse
    slots.assign(size, -1);
    shift = 64 - static_cast<uint32_t>(std::countr_zero(size));
    owners.clear();
    components.clear();
    for (auto& h : handles) {
        const GameObject* g = h->gameObject();
        if (!g) {
            changed = true;  // not attached yet: look again next time
            continue;
        }
        if (Of(g) >= 0) continue;  // a second body on one object adds nothing
        size_t slot = Mix(g) >> shift;
        while (slots[slot] >= 0) slot = (slot + 1) & (size - 1);
        slots[slot] = static_cast<int32_t>(owners.size());
        owners.push_back(g);
        components.push_back(h.Get());
    }
    return true;
}

int32_t PhysicsWorld::BodyTable::Of(const GameObject* g) const {
    if (owners.empty()) return -1;
    size_t mask = slots.size() - 1;
    for (size_t slot = Mix(g) >> shift;; slot = (slot + 1) & mask) {
        int32_t id = slots[slot];
        if (id < 0) return -1;
        if (owners[static_cast<size_t>(id)] == g) return id;
    }
}

PhysicsWorld::Node PhysicsWorld::Compute(const GameObject* g, const Node* p) const {
    const Transform* t = g->transform();
    Vector3 lp = t->localPosition(), ls = t->localScale();
    float lz = t->localEulerAngles().z;
    Node n{};
    int32_t own = bodies_.Of(g);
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
    std::vector<Placements::Slot>& slots = placements_.slots;
    if (slots[index].key == g && slots[index].stamp == placements_.stamp) return slots[index].node;
    Node parent{};
    const GameObject* pg = g->parent();
    if (pg) parent = NodeOf(pg);  // copied: the recursion may reuse this object's slot
    Placements::Slot& mine = slots[index];
    mine.node = Compute(g, pg ? &parent : nullptr);
    mine.key = g;
    mine.stamp = placements_.stamp;
    return mine.node;
}

// Kept out of line: the gathering loop comes here only when the parent changes.
[[gnu::noinline]] const PhysicsWorld::Node& PhysicsWorld::ParentNode(const GameObject* pg) {
    placements_.lastParentNode = NodeOf(pg);
    placements_.lastParent = pg;
    return placements_.lastParentNode;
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
        const Node& p = pg == placements_.lastParent ? placements_.lastParentNode : ParentNode(pg);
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
    if (slot.ownBody == kBodyUnknown) slot.ownBody = bodies_.Of(g);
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

// --- pair search ----------------------------------------------------------------------------------

// Only pairs with a body report. The search starts from the colliders that carried a body in the
// last step: it reads them first and puts them in the grid, then passes once over everyone else.
// When one of them stops carrying a body, or another starts to, it learns them again and
// searches once more; nothing changes between the two reads, so the second search goes through.
void PhysicsWorld::FindPairs() {
    bool any = !bodies_.owners.empty();
    if (any && !(learnt_.bodiesKnown && SearchWithKnownBodies())) {
        LearnBodyCarriers();
        any = SearchWithKnownBodies();
    }
    pairs_.clear();
    dropped_.assign(colliders_.size(), 0);
    if (learnt_.listeners.size() < colliders_.size()) learnt_.listeners.resize(colliders_.size());
    if (any) MergePairs();
}

// The search proper; false when the colliders with a body are not those learnt.
bool PhysicsWorld::SearchWithKnownBodies() {
    if (!ReadKnownBodies()) return false;
    PutBodiesInGrid();
    // Measuring the usual size of the plain colliders only decides speed: every few steps is enough.
    constexpr uint64_t kMeasureEvery = 16;  // fixed steps
    if (!(steps_ % kMeasureEvery == 0 ? GatherLooks<true>() : GatherLooks<false>())) return false;
    TestLooks();
    return true;
}

// Reads every collider to learn which carry a body, and the usual size of the others.
void PhysicsWorld::LearnBodyCarriers() {
    std::vector<uint32_t>& carriers = learnt_.bodyEntries;
    std::vector<float>& radii = scratch_.plainRadii;
    carriers.clear();
    radii.clear();
    const auto n = static_cast<uint32_t>(colliders_.size());
    for (uint32_t i = 0; i < n; ++i) {
        Proxy p;
        if (!TakesPart(i, p)) continue;
        if (p.body >= 0)
            carriers.push_back(i);
        else
            radii.push_back(p.r);
    }
    float sum = 0, widen = 0;
    for (float r : radii) sum += r;
    float cap = radii.empty() ? 0.f : 2 * sum / static_cast<float>(radii.size());
    for (float r : radii) {
        if (r <= cap) widen = std::max(widen, r);
    }
    learnt_.typicalCap = cap;
    learnt_.widen = widen;
    learnt_.bodiesKnown = true;
}

// Reads the colliders known to carry a body; false when one of them no longer takes part with a body.
bool PhysicsWorld::ReadKnownBodies() {
    std::vector<BodyProxy>& bodies = scratch_.bodies;
    bodies.clear();
    uint32_t layers = 0, masks = 0;
    for (uint32_t index : learnt_.bodyEntries) {
        Proxy p;
        if (!TakesPart(index, p) || p.body < 0) return false;
        bodies.push_back({p.x, p.y, p.r, p.layerBit, p.mask, p.body, index});
        layers |= p.layerBit;
        masks |= p.mask;
    }
    scratch_.bodyLayers = layers;
    scratch_.bodyMasks = masks;
    return true;
}

// Each body's box is widened by the radius of a usual plain collider, so such a collider only
// needs to look in the cell of its centre; larger ones look at every cell their box meets.
void PhysicsWorld::PutBodiesInGrid() {
    const std::vector<BodyProxy>& bodies = scratch_.bodies;
    const size_t count = bodies.size();
    const float widen = learnt_.widen;
    std::vector<Aabb>& boxes = scratch_.bodyBoxes;
    boxes.resize(count);
    float sum = 0;
    for (size_t k = 0; k < count; ++k) {
        const BodyProxy& b = bodies[k];
        float e = b.r + widen;
        boxes[k] = {b.x - e, b.y - e, b.x + e, b.y + e};
        sum += b.r;
    }
    float mean = count ? sum / static_cast<float>(count) : 0.f;
    grid_.Build(boxes, 2.f * (mean + widen));
    std::vector<std::vector<uint32_t>>& buckets = scratch_.bodyBuckets;
    if (buckets.size() < count) buckets.resize(count);
    for (size_t k = 0; k < count; ++k) buckets[k].clear();
}

// One pass over every collider in creation order: reads its circle (bodies were read already)
// and, without branching, whether it has anything to look at: most lie in cells no body's box
// reaches. A collider within the usual size takes the bodies of its centre's cell (and those
// kept aside); others ask the grid for their whole box. False when a collider turns out to carry
// a body it did not carry in the last step.
template <bool kMeasure>
bool PhysicsWorld::GatherLooks() {
    const UniformGrid::Cells cells = grid_.cells();
    const BodyProxy* bodyData = scratch_.bodies.data();
    const auto bodies = static_cast<uint32_t>(scratch_.bodies.size());
    const uint32_t bodyLayers = scratch_.bodyLayers, bodyMasks = scratch_.bodyMasks;
    const uint32_t hasBig = grid_.big().empty() ? 0u : 1u;
    const float widen = learnt_.widen, cap = learnt_.typicalCap;
    float plainSum = 0, nextWiden = 0;
    uint32_t plainCount = 0;
    constexpr uint32_t kAhead = 16;  // list places read ahead of the one tested
    const auto n = static_cast<uint32_t>(colliders_.size());
    const Entry* entries = colliders_.data();
    uint32_t nextBody = 0;
    uint32_t nextBodyIndex = bodies ? bodyData[0].index : n;
    scratch_.looks.resize(n + 1);
    Look* looks = scratch_.looks.data();
    uint32_t looking = 0;
    for (uint32_t i = 0; i < n; ++i) {
        if (i + kAhead < n) {
            // The collider and the placement of its object, from the last step: a collider still
            // in the list is not freed, nor is the object it lives on.
            const Entry& ahead = entries[i + kAhead];
            if (ahead.collider) {
                PrefetchWhole(ahead.collider);
                if (ahead.object) PrefetchWhole(ahead.object->transform());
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
    scratch_.looking = looking;
    if (kMeasure) {
        // The usual size now sets the widening of the next steps.
        learnt_.typicalCap = plainCount ? 2 * plainSum / static_cast<float>(plainCount) : 0.f;
        learnt_.widen = nextWiden;
    }
    return true;
}

// Tests each gathered collider against the bodies it looks at. A pair whose lower collider has
// no body goes to the plain pairs, in order of the lower one; a pair whose lower collider is a
// body goes to that body's bucket, in order of the higher one.
void PhysicsWorld::TestLooks() {
    std::vector<uint64_t>& plainPairs = scratch_.plainPairs;
    plainPairs.clear();
    const UniformGrid::Cells cells = grid_.cells();
    const std::vector<uint32_t>& big = grid_.big();
    const BodyProxy* bodyData = scratch_.bodies.data();
    std::vector<std::vector<uint32_t>>& buckets = scratch_.bodyBuckets;
    const Look* looks = scratch_.looks.data();
    const uint32_t looking = scratch_.looking;
    for (uint32_t l = 0; l < looking; ++l) {
        const Look& look = looks[l];
        const uint32_t i = look.index;
        const Proxy p = look.p;
        size_t run = plainPairs.size();
        // Hits of this collider on later bodies, kept apart to come out in order.
        uint32_t later[8];
        uint32_t laterCount = 0;
        auto test = [&](uint32_t item) {
            const BodyProxy& q = bodyData[item];
            if (!(p.mask & q.layerBit) || !(q.mask & p.layerBit)) return;
            float dx = p.x - q.x, dy = p.y - q.y, rr = p.r + q.r;
            if (dx * dx + dy * dy >= rr * rr) return;
            if (q.index < i) {
                buckets[item].push_back(i);
            } else if (laterCount < 8) {
                later[laterCount++] = q.index;
            } else {
                plainPairs.push_back(uint64_t{i} << 32 | q.index);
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
        for (uint32_t k = 0; k < laterCount; ++k) plainPairs.push_back(uint64_t{i} << 32 | later[k]);
        for (size_t a = run + 1; a < plainPairs.size(); ++a) {
            for (size_t b = a; b > run && plainPairs[b - 1] > plainPairs[b]; --b)
                std::swap(plainPairs[b - 1], plainPairs[b]);
        }
    }
}

// Pairs come out in creation order without sorting: the plain pairs are in order of their lower
// collider, each body's bucket in order of its higher one; the two streams are merged here.
void PhysicsWorld::MergePairs() {
    const std::vector<uint64_t>& plainPairs = scratch_.plainPairs;
    const std::vector<BodyProxy>& bodies = scratch_.bodies;
    size_t i = 0;
    for (size_t k = 0; k < bodies.size(); ++k) {
        uint64_t lo = bodies[k].index;
        for (; i < plainPairs.size() && (plainPairs[i] >> 32) < lo; ++i) pairs_.push_back(plainPairs[i]);
        for (uint32_t hi : scratch_.bodyBuckets[k]) pairs_.push_back(lo << 32 | hi);
    }
    for (; i < plainPairs.size(); ++i) pairs_.push_back(plainPairs[i]);
}

// --- pair check ----------------------------------------------------------------------------------

// Tests every body's circle against every other circle of the step and compares with the pairs
// the search found, order included. Built in with FISH_PHYSICS_CHECK_PAIRS (the sanitizer build
// turns it on): a difference is a fault in the search, so it is logged and the program stops.
void PhysicsWorld::CheckPairsAgainstEveryPair() {
    std::vector<Look>& circles = scratch_.checked;
    std::vector<uint64_t>& every = scratch_.everyPair;
    circles.clear();
    every.clear();
    float largest = 0;
    if (!bodies_.owners.empty()) {  // without bodies nothing reports, and nothing needs reading
        for (uint32_t i = 0; i < colliders_.size(); ++i) {
            Proxy p;
            if (!TakesPart(i, p)) continue;
            circles.push_back({p, i, 0, 0});
            largest = std::max(largest, p.r);
        }
    }
    // Only pairs with a body report: each body meets every circle without a body and the bodies
    // after it. Circles in order of x, so that a body only tests those whose x can be close
    // enough: two circles that overlap are nearer in x than their radii together (the window is
    // a little wider, for rounding far from the origin).
    std::sort(circles.begin(), circles.end(), [](const Look& a, const Look& b) { return a.p.x < b.p.x; });
    for (const Look& a : circles) {
        const Proxy& p = a.p;
        if (p.body < 0) continue;
        const float reach = (p.r + largest) * 1.001f + std::fabs(p.x) * 1e-5f + 1e-3f;
        auto from = std::lower_bound(circles.begin(), circles.end(), p.x - reach,
                                     [](const Look& c, float x) { return c.p.x < x; });
        for (auto b = from; b != circles.end() && b->p.x <= p.x + reach; ++b) {
            const Proxy& q = b->p;
            if (q.body == p.body || (q.body >= 0 && b->index < a.index)) continue;
            if (!(p.mask & q.layerBit) || !(q.mask & p.layerBit)) continue;
            float dx = p.x - q.x, dy = p.y - q.y, rr = p.r + q.r;
            if (dx * dx + dy * dy >= rr * rr) continue;
            every.push_back(a.index < b->index ? uint64_t{a.index} << 32 | b->index
                                               : uint64_t{b->index} << 32 | a.index);
        }
    }
    std::sort(every.begin(), every.end());
    if (every == pairs_) return;
    size_t at = 0;
    while (at < every.size() && at < pairs_.size() && every[at] == pairs_[at]) ++at;
    auto describe = [this](const std::vector<uint64_t>& list, size_t k) {
        if (k >= list.size()) return std::string("nothing");
        auto name = [this](uint64_t place) {
            const CircleCollider2D* c = colliders_[place].collider;
            const GameObject* g = c ? c->gameObject() : nullptr;
            return Format("{0} ({1})", g ? g->name() : std::string("?"), place);
        };
        return name(list[k] >> 32) + " with " + name(list[k] & 0xffffffffu);
    };
    std::string text = Format(
        "physics step {0}: the pair search found {1} pairs, testing every pair found {2}; at place {3} "
        "the search has {4}, testing every pair has {5}",
        steps_, pairs_.size(), every.size(), at, describe(pairs_, at), describe(every, at));
    LogError("{0}", text);
    std::fprintf(stderr, "%s\n", text.c_str());
    std::abort();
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
    // sides, in this step and later ones, while its object's list stays the same (and the set of
    // bodies, which forgets every copy when it changes).
    Listeners& kept = learnt_.listeners[self];
    if (kept.collider != collider || kept.changes != changes) {
        const Component* const ownBody =
            entry.ownBody >= 0 ? bodies_.components[static_cast<size_t>(entry.ownBody)] : nullptr;
        const auto& list = object->components();
        const size_t n = list.size();
        Component** to = kept.at;
        if (n > Listeners::kKept) {
            // Too many to keep: copied again on every side; a step never runs inside another, so
            // this scratch list is ours.
            scratch_.longList.resize(n);
            to = scratch_.longList.data();
        }
        size_t count = 0;
        for (size_t k = 0; k < n; ++k) {
            Component* c = list[k].get();
            to[count] = c;
            count += (c != collider) & (c != ownBody);
        }
        kept.collider = n > Listeners::kKept ? nullptr : collider;
        kept.changes = changes;
        kept.count = static_cast<uint32_t>(count);
        kept.scratch = n > Listeners::kKept;
    }
    Component* const* listeners = kept.scratch ? scratch_.longList.data() : kept.at;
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
