#pragma once

#include <string>
#include <vector>

#include "engine/routine/routine.hpp"
#include "engine/scene/object.hpp"
#include "game/core/events_fwd.hpp"
#include "game/core/singleton.hpp"

namespace engine {
class GameObject;
}

namespace game::core {

// The member name is the effect's template name in the pool folder "Particles".
enum class ParticleType { Bubbles = 0, Join = 1, Eat = 2, Merge = 3, One = 4, Star = 5 };

// Plays the short effects asked for with CreateParticle: taken from the pool, placed, played and
// given back when their duration has passed. A game over abandons the pending returns.
class ParticleMgr : public Singleton<ParticleMgr> {
public:
    std::vector<engine::RoutineHandle> recycleRoutines;

    static const char* TypeName(ParticleType type);

    void Init() { AddListeners(); }
    void AddListeners();
    // Payload: [ParticleType, bool attach, Transform* parent when attached, else Vector3 world position].
    void OnCreateParticle(const core::events::CreateParticle& args);
    void OnGameOver(const core::events::GameOver& args);
    static engine::Routine RecycleAfter(engine::Handle<engine::GameObject> effect, float seconds);
};

}  // namespace game::core
