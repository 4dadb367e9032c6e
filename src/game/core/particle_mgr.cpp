/*
 * Turns CreateParticle events into pooled effect objects that are placed, played and handed back
 * after their duration. The handler spawns from PoolMgr, positions the object from the payload and
 * starts a delayed return on the routine host, keeping its handle in recycleRoutines. A game over
 * stops those routines and empties the list, so effects still waiting are not despawned by them.
 */
#include "game/core/particle_mgr.hpp"

#include <variant>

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
    // Reached only by a number outside the enumeration; OnCreateParticle turns those away through
    // IsEffect before it asks for a name.
    return "";
}

void ParticleMgr::AddListeners() {
    EventMgr::AddListener<GameEvent::CreateParticle>(this, &ParticleMgr::OnCreateParticle);
    EventMgr::AddListener<GameEvent::GameOver>(this, &ParticleMgr::OnGameOver);
}

namespace {
bool IsEffect(ParticleType t) {
    // Compares the underlying number: 0 (Bubbles) to 5 (Star) pass, -1 and 6 fail. The bound
    // relies on Star staying the last member.
    return static_cast<int>(t) >= 0 && static_cast<int>(t) <= static_cast<int>(ParticleType::Star);
}

// The place as the kind that attach asks for; the other kind is a payload fault and reads as a
// default (no parent, the origin).
template <typename T>
T PlaceAs(const events::CreateParticle& args) {
    // get_if yields null when the variant holds the other kind, so a mismatch is reported rather
    // than thrown.
    if (const T* place = std::get_if<T>(&args.place)) return *place;
    ReportPayloadFault(engine::Format("CreateParticle payload element 2 (place) is of type {0}, read as {1}",
                                      args.attach ? "engine::Vector3" : "engine::Transform*",
                                      args.attach ? "engine::Transform*" : "engine::Vector3"));
    return T{};
}
}  // namespace

void ParticleMgr::OnCreateParticle(const core::events::CreateParticle& args) {
    const auto type = args.type;
    if (!IsEffect(type)) {
        engine::LogError("CreateParticle with a payload that names no effect");
        return;
    }
    bool attach = args.attach;
    auto& pool = PoolMgr::Instance();
    engine::GameObject* effect = pool.Spawn("Particles", TypeName(type), pool.GetRoot(), false, false);
    if (!effect) return;  // the pool logged the missing template
    if (attach) {
        // The parent comes first because the local offset of (0, 0, 8) is measured from it.
        effect->transform()->SetParent(PlaceAs<engine::Transform*>(args), true);
        effect->transform()->SetLocalPosition({0, 0, 8});
    } else {
        effect->transform()->SetPosition(PlaceAs<engine::Vector3>(args));
    }
    // Stays 0 without a ParticleSystem, so the object is still scheduled to go back to the pool,
    // after a wait of zero seconds.
    float duration = 0;
    if (auto* ps = effect->GetComponent<engine::ParticleSystem>()) {
        ps->Play();
        duration = ps->duration;
    } else {
        engine::LogError("particle effect {0} has no ParticleSystem", effect->name());
    }
    recycleRoutines.push_back(CoDelegator::Run(RecycleAfter(effect, duration)));
}

// Takes a handle, not a pointer, because the object may be destroyed during the wait; the handle
// then reads as null and nothing is filed.
engine::Routine ParticleMgr::RecycleAfter(engine::Handle<engine::GameObject> effect, float seconds) {
    co_await engine::Seconds{seconds};
    engine::GameObject* go = effect.Get();
    if (!go) co_return;
    auto& pool = PoolMgr::Instance();
    // An attached effect would otherwise stay a child of the transform it was attached to. With
    // the move done here, Despawn is told not to repeat it.
    go->transform()->SetParent(pool.GetRoot(), true);
    pool.Despawn(go, false);
}

void ParticleMgr::OnGameOver(const core::events::GameOver&) {
    // The list also holds handles of routines that have already finished, so Stop is called on
    // those too.
    for (auto& h : recycleRoutines) CoDelegator::Stop(h);
    recycleRoutines.clear();
}

}  // namespace game::core
