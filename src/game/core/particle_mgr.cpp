#include "game/core/particle_mgr.hpp"

#include "engine/engine.hpp"
#include "engine/render/particle_system.hpp"
#include "game/core/co_delegator.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/pool_mgr.hpp"

namespace game::core {

const char* ParticleMgr::TypeName(ParticleType type) {
    switch (type) {
        case ParticleType::Bubbles:
            return "Bubbles";
        case ParticleType::Join:
            return "Join";
        case ParticleType::Eat:
            return "Eat";
        case ParticleType::Merge:
            return "Merge";
        case ParticleType::One:
            return "One";
        case ParticleType::Star:
            return "Star";
    }
    return "";
}

void ParticleMgr::AddListeners() {
    EventMgr::AddListener(GameEvent::CreateParticle, this, &ParticleMgr::OnCreateParticle);
    EventMgr::AddListener(GameEvent::GameOver, this, &ParticleMgr::OnGameOver);
}

namespace {
bool IsEffect(ParticleType t) {
    return static_cast<int>(t) >= 0 && static_cast<int>(t) <= static_cast<int>(ParticleType::Star);
}
}  // namespace

void ParticleMgr::OnCreateParticle(const EventArgs& args) {
    const auto type = args.Get<ParticleType>(0);
    if (!IsEffect(type)) {
        engine::LogError("CreateParticle with a payload that names no effect");
        return;
    }
    bool attach = args.Bool(1);
    auto& pool = PoolMgr::Instance();
    engine::GameObject* effect = pool.Spawn("Particles", TypeName(type), pool.GetRoot(), false, false);
    if (!effect) return;  // the pool logged the missing template
    if (attach) {
        engine::Transform* parent = args.Get<engine::Transform*>(2);
        effect->transform()->SetParent(parent, true);
        effect->transform()->SetLocalPosition({0, 0, 8});
    } else {
        effect->transform()->SetPosition(args.Get<engine::Vector3>(2));
    }
    float duration = 0;
    if (auto* ps = effect->GetComponent<engine::ParticleSystem>()) {
        ps->Play();
        duration = ps->duration;
    } else {
        engine::LogError("particle effect {0} has no ParticleSystem", effect->name());
    }
    recycleRoutines.push_back(CoDelegator::Run(RecycleAfter(effect, duration)));
}

engine::Routine ParticleMgr::RecycleAfter(engine::Handle<engine::GameObject> effect, float seconds) {
    co_await engine::Seconds{seconds};
    engine::GameObject* go = effect.Get();
    if (!go) co_return;
    auto& pool = PoolMgr::Instance();
    go->transform()->SetParent(pool.GetRoot(), true);
    pool.Despawn(go, false);
}

void ParticleMgr::OnGameOver(const EventArgs&) {
    for (auto& h : recycleRoutines) CoDelegator::Stop(h);
    recycleRoutines.clear();
}

}  // namespace game::core
