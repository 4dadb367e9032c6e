#include "engine/engine.hpp"

#include "engine/current_engine.hpp"
#include "engine/platform/prefs_store.hpp"
#include "engine/platform/stop_request.hpp"

namespace engine {

Engine* g_current = nullptr;

Engine* Engine::Current() {
    return g_current;
}

Engine::Engine(EngineOptions opts) : random(opts.seed), resources(opts.assetRoot) {
    previous_ = g_current;
    g_current = this;
    MakeServices();
}

Engine::~Engine() {
    Engine* saved = g_current;
    g_current = this;
    RunPhase(Phase::Shutdown);
    // The only place besides a stop request where the game waits for its saves.
    if (platform.prefs) platform.prefs->Flush();
    // Destroy the scene without running game hooks: the run is over.
    routines.Clear();
    roots_.clear();
    graveyard_.clear();
    componentGraveyard_.clear();
    services_.clear();
    singletons_.clear();
    g_current = (saved == this) ? previous_ : saved;
}

void Engine::RunFrames(int count, float dt) {
    for (int i = 0; i < count; ++i) RunFrame(dt);
}

void Engine::RunFrame(float dt) {
    CurrentEngineScope current(this);
    inFrame_ = true;
    time.BeginFrame(dt);

    RunPhase(Phase::HostMessages);

    // 1e-9 s of slack: deltas that add up to a whole step but round just below it still take it.
    while (time.fixedAccumulator + 1e-9 >= Time::kFixedStep) {
        time.fixedAccumulator -= Time::kFixedStep;
        RunPhase(Phase::FixedStep);
    }

    input.BeginFrame();
    RunPhase(Phase::Input);

    // First frames, then per-frame calls, over the components that exist now.
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c || c->firstFrameDone_ || !c->created_ || !c->IsActiveAndEnabled()) continue;
        c->firstFrameDone_ = true;
        c->OnFirstFrame();
    }
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c || c->noFrameCalls_ || !c->firstFrameDone_ || !c->IsActiveAndEnabled()) continue;
        c->OnFrame();
    }

    routines.ResumeReady();
    RunPhase(Phase::Tweens);

    n = components_.size();
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c || c->noLateFrameCalls_ || !c->firstFrameDone_ || !c->IsActiveAndEnabled()) continue;
        c->OnLateFrame();
    }

    FlushDestroyed();
    if (!pendingScene_.empty()) {
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        DoSceneSwap(name);
    }
    RunPhase(Phase::Render);
    FreeGraveyard();
    inFrame_ = false;
    EndFrame();
}

void Engine::EndFrame() {
    // Between frames: every change of the frame is in, so a save taken now is a whole one.
    if (platform.prefs) platform.prefs->EndFrame();
    if (StopRequested() && !quitRequested) {
        quitRequested = true;
        LogInfo("Stop requested; saving and leaving");
        if (platform.prefs) platform.prefs->Flush();
    }
}

}  // namespace engine
