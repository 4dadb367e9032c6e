/*
 * Keeps a repeating random countdown on the frame clock and, apart from it, a routine that posts
 * bubble effects as events; the two share no state.
 */
#include "game/arena/bubble_mgr.hpp"

#include "engine/engine.hpp"
#include "engine/scene/transform.hpp"
#include "game/arena/player.hpp"
#include "game/arena/player_mgr.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/particle_mgr.hpp"

namespace game::arena {

void BubbleMgr::Init() {
    interval = engine().random.Range(5.f, 10.f);
}

void BubbleMgr::Tick() {
    timer += engine().time.deltaTime;
    if (interval <= timer) {
        timer = 0;
        interval = engine().random.Range(5.f, 10.f);
    }
}

engine::Routine BubbleMgr::BubbleBurst() {
    int count = engine().random.Range(kMinBursts, kMaxBursts + 1);
    Player* own = PlayerMgr::Instance().player().Get();
    // Read once, before the first wait, so the burst neither follows the fish nor touches it again
    // if it goes away. With no own fish the centre is the world origin.
    engine::Vector3 centre = own ? own->transform()->position() : engine::Vector3{};
    for (int done = 0; done < count; ++done) {
        // The waits run one after another: eight effects can take up to 16 seconds.
        co_await engine::Seconds{engine().random.Range(0.f, kLongestWait)};
        engine::Vector3 pos{engine().random.Range(centre.x - kRadius, centre.x + kRadius),
                            engine().random.Range(centre.y - kRadius, centre.y + kRadius), 0};
        core::EventMgr::Dispatch<core::GameEvent::CreateParticle>(core::ParticleType::Bubbles, false, pos);
    }
}

}  // namespace game::arena
