#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/resource_store.hpp"
#include "engine/engine_service.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/random/random.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"

namespace engine {

// Progress of an asynchronous scene load: below 1 until the new scene is in place.
struct SceneLoad {
    std::string name;
    float progress = 0;
    bool isDone = false;
};

struct EngineOptions {
    uint64_t seed = 1;
    std::string assetRoot = ResourceStore::DefaultRoot();
};

// The engine context: scenes, clock, generator, routines, input, resources, log, platform services
// and the registered subsystems. The app and each test make their own; the newest one made is
// the current one.
class Engine {
public:
    explicit Engine(EngineOptions opts = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    Time time;
    Random random;
    Log log;
    Input input;
    ResourceStore resources;
    Platform platform;
    RoutineScheduler routines{*this};

    // --- frame loop -------------------------------------------------------------------------
    // Runs one frame of `dt` real seconds. Every frame, on every back end, takes these steps in
    // this order (docs/architecture.md tells the same in words):
    //   host messages   Phase::HostMessages: what the host sent since the last frame is delivered
    //   fixed steps     while the clock holds a fixed step (Time::kFixedStep): Phase::FixedStep,
    //                   the physics step and its OnContact calls
    //   input           the frame's pointer and key events, then Phase::Input: the UI event system
    //   first frames    OnFirstFrame of each created, active component that has not had it
    //   frame calls     OnFrame of every active component, in creation order
    //   routines        routines whose wait is over resume, again until none is ready
    //   tweens          Phase::Tweens: game-time tweens by the scaled delta, real-time ones by the
    //                   unscaled delta
    //   late frame      OnLateFrame of every active component (the camera follows here)
    //   removals        objects and components destroyed during the frame leave the scene
    //   scene swap      a pending scene load replaces the scene (Phase::SceneSwapped inside)
    //   render          Phase::Render: the frame is drawn (a back end may draw nothing)
    // After the frame (between frames) the preference store takes its snapshot to save, and a
    // stop request (SIGTERM, SIGINT) sets `quitRequested` and waits for the save.
    void RunFrame(float dt);
    void RunFrames(int count, float dt);
    bool quitRequested = false;

    // --- objects ----------------------------------------------------------------------------
    GameObject* CreateGameObject(const std::string& name, Transform* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr,
                            bool worldPositionStays = false);
    GameObject* Instantiate(GameObject* original, Transform* parent = nullptr,
                            bool worldPositionStays = false);
    // Reads a template into the plan its copies are built from, if its first copy has not done so
    // yet; a frame with time to spare calls it so that the frame of the first copy does not.
    static void PlanTemplate(const Prefab& prefab);
    void Destroy(GameObject* go);           // removed at the end of the frame
    void Destroy(Component* c);             // a component alone
    void DestroyImmediate(GameObject* go);  // removed now
    void DontDestroyOnLoad(GameObject* go);

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    GameObject* FindRoot(const std::string& name) const;
    GameObject* Find(const std::string& path) const;  // "Root/Child", active objects only
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    GameObject* FindWithTag(const std::string& tag) const;

    // Live components of type T on active objects, in creation order.
    template <typename T>
    T* FindObjectOfType() const {
        for (Component* c : components_) {
            if (!c || !c->IsAlive()) continue;
            if (auto* t = dynamic_cast<T*>(c)) {
                if (t->gameObject()->activeInHierarchy() && !t->gameObject()->destroyPending()) return t;
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (Component* c : components_) {
            if (!c || !c->IsAlive()) continue;
            if (auto* t = dynamic_cast<T*>(c)) {
                if (t->gameObject()->activeInHierarchy()) out.push_back(t);
            }
        }
        return out;
    }

    // --- scenes -----------------------------------------------------------------------------
    // Loads "scenes/NAME" at once (start-up, tests). Replaces every object not marked to survive.
    bool LoadSceneImmediate(const std::string& name);
    // Swaps the scene at the end of the current frame.
    void LoadScene(const std::string& name);
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }

    // --- services ---------------------------------------------------------------------------
    template <typename T>
    T* Get() {
        auto key = std::type_index(typeid(T));
        if (auto it = serviceCache_.find(key); it != serviceCache_.end()) return static_cast<T*>(it->second);
        for (auto& s : services_) {
            if (auto* t = dynamic_cast<T*>(s.get())) {
                serviceCache_[key] = t;
                return t;
            }
        }
        return nullptr;
    }
    void RunPhase(Phase p);

    // Plain per-engine storage for singletons, keyed by type.
    std::unordered_map<std::type_index, std::shared_ptr<void>>& singletons() { return singletons_; }

    // --- bookkeeping used by GameObject --------------------------------------------------
    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    // Every registered component in creation order; entries of removed ones may be null.
    const std::vector<Component*>& AllComponents() const { return components_; }
    // Every registered component of type T (active or not: callers check), in creation order.
    // The list is made at the first call and kept up to date as components are registered and
    // unregistered, so asking each frame costs nothing however many components there are.
    template <typename T>
    const std::vector<T*>& ComponentsOfType() const;
    void AdoptRoot(std::unique_ptr<GameObject> go);
    // A new object joins this engine: last under `parent`, or among the roots without one.
    void AttachNew(std::unique_ptr<GameObject> go, Transform* parent);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject* go);
    void Bury(std::unique_ptr<GameObject> go) { graveyard_.push_back(std::move(go)); }
    void Bury(std::unique_ptr<Component> c) { componentGraveyard_.push_back(std::move(c)); }
    // Runs creation and activation hooks on every component of a new tree.
    void RunCreationHooks(GameObject* root);

private:
    // Makes one of every registered service, in service order.
    void MakeServices();
    void DoSceneSwap(const std::string& name);
    void EndFrame();
    void FlushDestroyed();
    void FreeGraveyard();
    GameObject* BuildFromJson(const nlohmann::json& node, Transform* parent, class RefContext& refs,
                              bool root);
    GameObject* BuildFromPlan(const struct PrefabPlanNode& node, Transform* parent, class RefContext& refs,
                              bool root);
    nlohmann::json ToJson(GameObject* go, class RefContext& refs);

    // The components of one type, for ComponentsOfType.
    class ComponentTrack {
    public:
        virtual ~ComponentTrack() = default;
        virtual bool Matches(Component* c) const = 0;
        virtual void Add(Component* c) = 0;
        virtual void Remove(Component* c) = 0;
    };
    template <typename T>
    class TypedComponentTrack final : public ComponentTrack {
    public:
        bool Matches(Component* c) const override { return dynamic_cast<T*>(c) != nullptr; }
        void Add(Component* c) override { all.push_back(static_cast<T*>(c)); }
        void Remove(Component* c) override { std::erase(all, static_cast<T*>(c)); }
        std::vector<T*> all;
    };
    static size_t NextTrackSlot();
    // Starts the track in `slot` with every registered component it matches.
    ComponentTrack& StartTrack(size_t slot, std::unique_ptr<ComponentTrack> track) const;
    // The started tracks a component of c's dynamic type belongs to.
    const std::vector<size_t>& TrackSlots(Component* c) const;

    Engine* previous_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;
    mutable std::vector<std::unique_ptr<ComponentTrack>> tracks_;  // by slot; null until asked for
    // By the address of the dynamic type's type_info: a pointer is hashed, not the type's name (a
    // type with two type_info objects would only be matched twice).
    mutable std::unordered_map<const std::type_info*, std::vector<size_t>> trackSlots_;
    std::vector<Handle<GameObject>> destroyQueue_;
    std::vector<Handle<Component>> componentDestroyQueue_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<std::unique_ptr<EngineService>> services_;
    std::unordered_map<std::type_index, EngineService*> serviceCache_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> singletons_;
    std::string sceneName_;
    std::string pendingScene_;
    std::shared_ptr<SceneLoad> pendingLoad_;
    bool inFrame_ = false;
};

template <typename T>
const std::vector<T*>& Engine::ComponentsOfType() const {
    static const size_t slot = NextTrackSlot();
    if (slot < tracks_.size() && tracks_[slot])
        return static_cast<TypedComponentTrack<T>&>(*tracks_[slot]).all;
    return static_cast<TypedComponentTrack<T>&>(StartTrack(slot, std::make_unique<TypedComponentTrack<T>>()))
        .all;
}

}  // namespace engine
