/*
 * Adds up frame time while active and, once the lifetime is reached, clears the timer and despawns
 * its object.
 */
#include "game/arena/ripper.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/engine.hpp"
#include "game/core/pool_mgr.hpp"

namespace game::arena {

FISH_REGISTER_COMPONENT(Ripper);

void Ripper::OnFrame() {
    timer += engine().time.deltaTime;
    if (timer < kLifeTime) return;
    timer = 0;
    core::PoolMgr::Instance().Despawn(gameObject(), false);
}

}  // namespace game::arena
