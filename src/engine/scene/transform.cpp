/*
 * World position, angle and scale are worked out from the stored local values by climbing the
 * parent chain on each call; nothing is cached, so a change to a parent shows at once in its
 * descendants. The parent and child links live in the game objects and are reached through owner_.
 * SetParent and SetSiblingIndex move the unique_ptr that owns the object. The world setters
 * convert against the current parent, so links have to change before they are called.
 */
#include "engine/scene/transform.hpp"

#include "engine/engine.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

std::weak_ptr<char> Transform::Token() const {
    return owner_->Token();
}

Transform* Transform::parent() const {
    return owner_->parent_ ? owner_->parent_->transform() : nullptr;
}

void Transform::SetParent(GameObject* parent, bool worldPositionStays) {
    SetParent(parent ? parent->transform() : nullptr, worldPositionStays);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* np = newParent ? newParent->gameObject() : nullptr;
    if (np == owner_->parent_) return;
    // The walk starts at the new parent itself, so an object cannot become its own parent either.
    for (GameObject* g = np; g; g = g->parent_) {
        if (g == owner_) return;  // would make a cycle
    }
    // Read before the links change; afterwards these getters would climb through the new parent.
    Vector3 wp = position();
    Vector3 we = eulerAngles();
    Vector3 ws = lossyScale();
    bool wasActive = owner_->activeInHierarchy();

    std::unique_ptr<GameObject> self;
    Engine* e = owner_->engine_;
    if (GameObject* op = owner_->parent_) {
        self = TakeOut(op->children_, owner_);
    } else if (e) {
        self = e->ReleaseRoot(owner_);
    }
    // No link has changed at this point, so an object with neither parent nor engine stays as it
    // was.
    if (!self) return;
    owner_->parent_ = np;
    if (np) {
        np->children_.push_back(std::move(self));
    } else if (e) {
        e->AdoptRoot(std::move(self));
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetEulerAngles(we);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        // World scale 6 under a parent of 2 gives local 3; where the parent's scale is 0, the
        // world value is kept undivided.
        auto safe = [](float w, float p) { return p != 0 ? w / p : w; };
        localScale_ = {safe(ws.x, ps.x), safe(ws.y, ps.y), safe(ws.z, ps.z)};
    }
    owner_->NotifyActivation(wasActive);
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

// Angles are summed without wrapping: 270 under a parent at 180 reads 450.
Vector3 Transform::eulerAngles() const {
    Transform* p = parent();
    Vector3 e = localEuler_;
    if (p) e.z += p->eulerAngles().z;
    return e;
}

void Transform::SetEulerAngles(Vector3 world) {
    Transform* p = parent();
    Vector3 e = world;
    if (p) e.z -= p->eulerAngles().z;
    localEuler_ = e;
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

// Scales, then rotates, then moves: with position x 10, scale 2 and no rotation, local x 3 becomes
// 16.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 s = lossyScale();
    Vector2 scaled{local.x * s.x, local.y * s.y};
    Vector2 r = Rotate(scaled, eulerAngles().z);
    Vector3 p = position();
    return {p.x + r.x, p.y + r.y, p.z + local.z * s.z};
}

// Undoes the steps of TransformPoint in reverse order: 16 becomes 6, then 3. An axis with scale 0
// cannot be undone and yields 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = position();
    Vector2 d{world.x - p.x, world.y - p.y};
    Vector2 r = Rotate(d, -eulerAngles().z);
    Vector3 s = lossyScale();
    auto safe = [](float v, float k) { return k != 0 ? v / k : 0.f; };
    return {safe(r.x, s.x), safe(r.y, s.y), safe(world.z - p.z, s.z)};
}

Vector3 Transform::up() const {
    return Rotate({0, 1}, eulerAngles().z);
}
Vector3 Transform::right() const {
    return Rotate({1, 0}, eulerAngles().z);
}

int Transform::childCount() const {
    return static_cast<int>(owner_->children_.size());
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return owner_->children_[static_cast<size_t>(index)]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* g = owner_->Find(path);
    return g ? g->transform() : nullptr;
}

int Transform::GetSiblingIndex() const {
    if (GameObject* p = owner_->parent_) {
        for (size_t i = 0; i < p->children_.size(); ++i) {
            if (p->children_[i].get() == owner_) return static_cast<int>(i);
        }
        return 0;
    }
    if (Engine* e = owner_->engine_) {
        auto& r = e->roots();
        for (size_t i = 0; i < r.size(); ++i) {
            if (r[i].get() == owner_) return static_cast<int>(i);
        }
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* p = owner_->parent_;
    if (!p) return;
    auto& sib = p->children_;
    int cur = GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    if (cur == index) return;
    auto self = std::move(sib[static_cast<size_t>(cur)]);
    // The index counts positions after the removal: moving A to 2 in A B C D leaves B C D, then
    // gives B C A D.
    sib.erase(sib.begin() + cur);
    sib.insert(sib.begin() + index, std::move(self));
}

void Transform::SetAsLastSibling() {
    if (GameObject* p = owner_->parent_) SetSiblingIndex(static_cast<int>(p->children_.size()) - 1);
}

}  // namespace engine
