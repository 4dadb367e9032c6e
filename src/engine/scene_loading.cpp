/*
 * Replaces the current scene's objects with those built from a scene prefab. DoSceneSwap does the
 * work; LoadSceneImmediate runs it at once, while LoadScene and LoadSceneAsync only leave a name
 * in pendingScene_, where a later request overwrites an earlier one.
 */
#include "engine/assets/field_io.hpp"
#include "engine/current_engine.hpp"
#include "engine/engine.hpp"
#include "engine/platform/prefs_store.hpp"

namespace engine {

namespace {
// Tells the asynchronous load that waits for this swap, if one does, that the swap is over.
void FinishLoad(std::shared_ptr<SceneLoad>& load) {
    if (!load) return;
    load->progress = 1;
    load->isDone = true;
    load.reset();
}
}  // namespace

// --- scenes ----------------------------------------------------------------------------------

bool Engine::LoadSceneImmediate(const std::string& name) {
    CurrentEngineScope current(this);
    DoSceneSwap(name);
    FlushDestroyed();
    if (!inFrame_) EndFrame();
    return sceneName_ == name;
}

void Engine::LoadScene(const std::string& name) {
    pendingScene_ = name;
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(const std::string& name) {
    pendingLoad_ = std::make_shared<SceneLoad>();
    pendingLoad_->name = name;
    pendingLoad_->progress = 0;
    pendingScene_ = name;
    return pendingLoad_;
}

void Engine::DoSceneSwap(const std::string& name) {
    auto prefab = resources.LoadPrefab("scenes/" + name);
    if (!prefab) {
        // Nothing has been removed yet, so a failed load leaves the old scene standing. The
        // waiting load is still marked done, or its caller would wait for ever.
        LogError("scene {0} could not be loaded", name);
        FinishLoad(pendingLoad_);
        return;
    }
    // Remove every object that is not marked to survive.
    std::vector<Handle<GameObject>> doomed;
    // Collected first because DestroyImmediate takes entries out of roots_. Handles are used since
    // one object's hooks may destroy another.
    for (auto& r : roots_) {
        if (!r->persistent_) doomed.emplace_back(r.get());
    }
    for (auto& h : doomed) DestroyImmediate(h.Get());
    sceneName_ = name;
    std::vector<Handle<GameObject>> created;
    if (auto it = prefab->tree.find("objects"); it != prefab->tree.end() && it->is_array()) {
        for (auto& node : *it) {
            RefContext refs(nullptr);
            GameObject* go = BuildFromJson(node, nullptr, refs, true);
            refs.RunDeferred();
            created.emplace_back(go);
        }
    }
    // Hooks wait until the whole scene is built, so the first object's OnCreate can already find
    // the last one.
    for (auto& h : created) {
        if (GameObject* g = h.Get()) RunCreationHooks(g);
    }
    FlushDestroyed();
    RunPhase(Phase::SceneSwapped);
    if (platform.prefs) platform.prefs->SaveSoon();
    FinishLoad(pendingLoad_);
}

}  // namespace engine
