/*
 * Keeps the engine's objects and components from registration to burial, and finds objects by
 * name, path or tag. Each object is owned by roots_ or by its parent's children_, and raw pointers
 * elsewhere are only views. Destroy merely queues; FlushDestroyed empties the queues through
 * DestroyImmediate, which runs the hooks, kills the tokens and buries the tree, and FreeGraveyard
 * later releases it. Meanwhile components_ holds null gaps, so whoever walks it has to skip them.
 */
#include "engine/engine.hpp"

namespace engine {

// --- objects ---------------------------------------------------------------------------------

void Engine::RegisterComponent(Component* c) {
    c->registryIndex_ = components_.size();
    components_.push_back(c);
    if (!tracks_.empty()) {
        for (size_t slot : TrackSlots(c)) tracks_[slot]->Add(c);
    }
}

void Engine::UnregisterComponent(Component* c) {
    // The slot must still hold this very component, so a second call, or one for a component that
    // was never registered, does nothing.
    if (c->registryIndex_ < components_.size() && components_[c->registryIndex_] == c) {
        // The slot is emptied, not erased, so the registryIndex_ of every later component stays
        // right until FreeGraveyard closes the gaps.
        components_[c->registryIndex_] = nullptr;
        if (!tracks_.empty()) {
            for (size_t slot : TrackSlots(c)) tracks_[slot]->Remove(c);
        }
    }
}

// The counter is shared by all engines in the process, so a slot number is never handed out twice.
size_t Engine::NextTrackSlot() {
    static size_t next = 0;
    return next++;
}

Engine::ComponentTrack& Engine::StartTrack(size_t slot, std::unique_ptr<ComponentTrack> track) const {
    // Components registered earlier are added here; later ones arrive through RegisterComponent.
    for (Component* c : components_) {
        if (c && track->Matches(c)) track->Add(c);
    }
    // Growing can leave empty slots: slot 3 in an empty list makes four entries, the first three
    // null, which TrackSlots passes over.
    if (tracks_.size() <= slot) tracks_.resize(slot + 1);
    tracks_[slot] = std::move(track);
    trackSlots_.clear();  // every dynamic type is matched again, against the new track too
    return *tracks_[slot];
}

// The answer is worked out for the first component of a dynamic type and reused for the rest, so
// Matches has to depend on the type alone and not on a component's state.
const std::vector<size_t>& Engine::TrackSlots(Component* c) const {
    auto [it, added] = trackSlots_.try_emplace(&typeid(*c));
    if (added) {
        for (size_t i = 0; i < tracks_.size(); ++i) {
            if (tracks_[i] && tracks_[i]->Matches(c)) it->second.push_back(i);
        }
    }
    return it->second;
}

void Engine::AdoptRoot(std::unique_ptr<GameObject> go) {
    go->parent_ = nullptr;
    roots_.push_back(std::move(go));
}

void Engine::AttachNew(std::unique_ptr<GameObject> go, Transform* parent) {
    go->engine_ = this;
    if (!parent) {
        AdoptRoot(std::move(go));
        return;
    }
    go->parent_ = parent->gameObject();
    parent->gameObject()->children_.push_back(std::move(go));
}

std::unique_ptr<GameObject> Engine::ReleaseRoot(GameObject* go) {
    return TakeOut(roots_, go);
}

GameObject* Engine::CreateGameObject(const std::string& name, Transform* parent) {
    auto go = std::make_unique<GameObject>(name);
    GameObject* raw = go.get();
    AttachNew(std::move(go), parent);
    return raw;
}

void Engine::RunCreationHooks(GameObject* root) {
    if (!root->activeInHierarchy()) return;
    // Sized for a template's copy (64 components, 16 and 32 objects), so that they rarely grow.
    std::vector<Handle<Component>> comps;
    comps.reserve(64);
    std::vector<GameObject*> stack{root};
    stack.reserve(16);
    // Pre-order walk over the active part of the tree.
    std::vector<GameObject*> order;
    order.reserve(32);
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        order.push_back(g);
        // Children are pushed in reverse so that the first is popped first: a root with children A
        // (which has A1) and B gives root, A, A1, B.
        for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) {
            if ((*it)->activeSelf_) stack.push_back(it->get());
        }
    }
    // The list is complete before any hook runs, because hooks may add, remove or destroy
    // components and objects while it is being worked through.
    for (GameObject* g : order) {
        for (auto& c : g->components_) comps.emplace_back(c.get());
    }
    for (auto& h : comps) {
        Component* c = h.Get();
        if (!c || c->created_) continue;
        GameObject* g = c->gameObject();
        if (!g->activeInHierarchy()) continue;
        // Set before the call, so that a nested run over the same tree does not call OnCreate
        // again.
        c->created_ = true;
        c->OnCreate();
        // OnCreate may have destroyed the component or its object, or switched the object off;
        // OnActivate must not follow then.
        if (!h || !g->IsAlive() || !g->activeInHierarchy()) continue;
        if (c->enabled_ && !c->activeNotified_) {
            c->activeNotified_ = true;
            c->OnActivate();
        }
    }
}

// The object stays alive and usable until the next flush. The pending mark keeps a second call
// from queueing it again.
void Engine::Destroy(GameObject* go) {
    if (!go || !go->IsAlive() || go->destroyPending_) return;
    go->destroyPending_ = true;
    destroyQueue_.emplace_back(go);
}

void Engine::Destroy(Component* c) {
    if (!c || !c->IsAlive()) return;
    componentDestroyQueue_.emplace_back(c);
}

namespace {
void CollectTree(GameObject* g, std::vector<GameObject*>& out) {
    out.push_back(g);
    for (auto& ch : g->children()) CollectTree(ch.get(), out);
}
}  // namespace

void Engine::DestroyImmediate(GameObject* go) {
    if (!go || !go->IsAlive()) return;
    Handle<GameObject> h(go);
    go->destroyPending_ = true;
    // Deactivate first so that components undo their activation, then tell them they end.
    if (go->activeInHierarchy()) {
        // activeSelf_ is cleared only while the deactivation is announced; afterwards it is
        // restored, so OnDestroy hooks read the object's own setting.
        bool saved = go->activeSelf_;
        go->activeSelf_ = false;
        go->NotifyActivation(true);
        go->activeSelf_ = saved;
    }
    // A deactivation hook may itself have destroyed this object, in which case the inner call has
    // done the rest.
    if (!h) return;
    std::vector<GameObject*> tree;
    CollectTree(go, tree);
    std::vector<Handle<Component>> comps;
    for (GameObject* g : tree) {
        for (auto& c : g->components_) comps.emplace_back(c.get());
    }
    for (auto& hc : comps) {
        Component* c = hc.Get();
        // OnDestroy is the counterpart of OnCreate: a component that never had the one does not
        // get the other, and the mark stops a repeat.
        if (!c || !c->created_ || c->destroyNotified_) continue;
        c->destroyNotified_ = true;
        c->OnDestroy();
    }
    if (!h) return;
    // Detach and bury; handles read null from here on.
    tree.clear();
    // Collected anew, since the OnDestroy hooks may have added or removed children.
    CollectTree(go, tree);
    for (GameObject* g : tree) {
        for (auto& c : g->components_) {
            // Routines and registration go before the token, while the component still counts as
            // alive.
            routines.StopAllFor(c.get());
            UnregisterComponent(c.get());
            c->Kill();
        }
        g->Kill();
    }
    std::unique_ptr<GameObject> owned = go->parent_ ? TakeOut(go->parent_->children_, go) : ReleaseRoot(go);
    if (owned) Bury(std::move(owned));
}

void Engine::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    GameObject* r = go->root();
    // The mark goes on the root because DoSceneSwap tests roots only; marking a child therefore
    // keeps its whole tree.
    r->persistent_ = true;
}

void Engine::FlushDestroyed() {
    // Destruction hooks may destroy more; keep going until the queues are empty (100 passes at
    // most, so that hooks that keep destroying cannot hold the frame for ever).
    for (int pass = 0; pass < 100 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++pass) {
        // The queue is moved out so that hooks can append to a fresh one during the loop; what
        // they add is handled in the next pass.
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& hc : comps) {
            if (Component* c = hc.Get()) c->gameObject()->RemoveComponent(c);
        }
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& h : objs) DestroyImmediate(h.Get());
    }
}

// Call this only when nobody walks components_ or holds raw pointers to buried objects. Order is
// kept while the gaps close: A, null, B becomes A, B, and B's index drops from 2 to 1.
void Engine::FreeGraveyard() {
    graveyard_.clear();
    componentGraveyard_.clear();
    std::erase(components_, nullptr);
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
}

GameObject* Engine::FindRoot(const std::string& name) const {
    for (auto& r : roots_) {
        if (r->IsAlive() && r->name() == name) return r.get();
    }
    return nullptr;
}

// "a/b/c" is split into root "a" and the rest "b/c". Roots sharing a name are tried in turn until
// one leads to an active object.
GameObject* Engine::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (auto& r : roots_) {
        if (!r->IsAlive() || r->name() != head) continue;
        GameObject* g = slash == std::string::npos ? r.get() : r->Find(path.substr(slash + 1));
        if (g && g->activeInHierarchy()) return g;
    }
    return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    std::vector<GameObject*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // Skipping an inactive object skips its subtree too, so testing activeSelf alone is enough
        // for those below.
        if (!g->IsAlive() || !g->activeSelf()) continue;
        if (g->tag() == tag) out.push_back(g);
        for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
    }
    return out;
}

GameObject* Engine::FindWithTag(const std::string& tag) const {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
