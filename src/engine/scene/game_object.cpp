/*
 * Keeps the object tree and tells components when their effective activity changes. An object
 * counts as active only if it and its ancestors are, so SetActive compares that answer before and
 * after the switch and NotifyActivation passes a change down the subtree. Hooks may destroy,
 * remove or toggle anything, so flags are set before a hook runs, and handles and activity are
 * checked again after it.
 */
#include "engine/scene/game_object.hpp"

#include "engine/engine.hpp"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_) {
        if (!g->activeSelf_) return false;
    }
    return true;
}

GameObject* GameObject::root() {
    GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g;
}

// Descends one name per '/' and returns null as soon as one is not found. Empty parts and "." stay
// at the current object, so "a//b" equals "a/b" and an empty path gives this object. Among live
// children of the same name, the first wins.
GameObject* GameObject::Find(std::string_view path) {
    GameObject* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (!part.empty() && part != ".") {
            GameObject* next = nullptr;
            for (auto& ch : cur->children_) {
                if (ch->IsAlive() && ch->name_ == part) {
                    next = ch.get();
                    break;
                }
            }
            cur = next;
        }
        if (end == path.size()) break;
        start = end + 1;
    }
    return cur;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c, bool runHooks) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    ++componentChanges_;
    Engine* e = engine_;
    if (e) e->RegisterComponent(raw);
    if (runHooks && activeInHierarchy()) {
        Handle<Component> h(raw);
        raw->created_ = true;
        raw->OnCreate();
        // OnCreate may have destroyed the component, switched the object off, or already caused
        // OnActivate by toggling it; each case must skip the call.
        if (h && activeInHierarchy() && raw->enabled_ && !raw->activeNotified_) {
            raw->activeNotified_ = true;
            raw->OnActivate();
        }
    }
    return raw;
}

void GameObject::RemoveComponent(Component* c) {
    for (auto it = components_.begin(); it != components_.end(); ++it) {
        if (it->get() != c) continue;
        Engine* e = engine_;
        Handle<Component> h(c);
        if (c->activeNotified_) {
            c->activeNotified_ = false;
            if (e) e->routines.StopAllFor(c);
            c->OnDeactivate();
        }
        // OnDestroy is sent only to a component that had OnCreate, and once.
        if (h && c->created_ && !c->destroyNotified_) {
            c->destroyNotified_ = true;
            c->OnDestroy();
        }
        // Find it again: hooks may have changed the list.
        for (auto jt = components_.begin(); jt != components_.end(); ++jt) {
            if (jt->get() == c) {
                auto owned = std::move(*jt);
                components_.erase(jt);
                ++componentChanges_;
                // With an engine, ownership passes to it and the component is not deleted here;
                // without one, `owned` deletes it at the end of this block.
                if (e) {
                    e->UnregisterComponent(c);
                    e->Bury(std::move(owned));
                }
                break;
            }
        }
        return;
    }
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    // Read before the flag changes. Under an inactive parent it is false both before and after, so
    // no hooks run.
    bool was = activeInHierarchy();
    activeSelf_ = on;
    NotifyActivation(was);
}

namespace {
// Lists parents before children. A child switched off itself is skipped with its subtree, as a
// change above it does not alter its activity.
void Collect(GameObject* g, std::vector<Handle<Component>>& out) {
    for (auto& c : g->components()) out.emplace_back(c.get());
    for (auto& ch : g->children()) {
        if (ch->activeSelf()) Collect(ch.get(), out);
    }
}
}  // namespace

void GameObject::NotifyActivation(bool wasActive) {
    bool now = activeInHierarchy();
    if (now == wasActive) return;
    std::vector<Handle<Component>> comps;
    Collect(this, comps);
    Engine* e = engine_;
    for (auto& h : comps) {
        Component* c = h.Get();
        if (!c) continue;
        GameObject* g = c->gameObject();
        if (now) {
            // An earlier hook in this loop may have switched this object off again; the nested
            // SetActive has then done its own notifying.
            if (!g->activeInHierarchy()) continue;
            if (!c->created_) {
                c->created_ = true;
                c->OnCreate();
                // OnCreate can end the component or its object's activity, so both are tested
                // before OnActivate.
                if (!h || !g->activeInHierarchy()) continue;
            }
            if (c->enabled_ && !c->activeNotified_) {
                c->activeNotified_ = true;
                c->OnActivate();
            }
        } else {
            if (g->activeInHierarchy()) continue;
            if (c->activeNotified_) {
                c->activeNotified_ = false;
                // Routines are stopped before the hook, so OnDeactivate runs with none of the
                // component's earlier ones pending.
                if (e) e->routines.StopAllFor(c);
                c->OnDeactivate();
            }
        }
    }
}

}  // namespace engine
