#include "game/arena/bubble_mgr.hpp"

#include "engine/engine.hpp"
#include "engine/scene/transform.hpp"
#include "game/arena/player.hpp"
#include "game/arena/player_mgr.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/particle_mgr.hpp"

namespace game::arena {

namespace {
engine::Random& Rnd() {
    return engine::Engine::Current()->random;
}
}  // namespace

void BubbleMgr::Init() {
    interval = Rnd().Range(5.f, 10.f);
}

void BubbleMgr::Tick() {
    timer += engine::Engine::Current()->time.deltaTime;
    if (interval <= timer) {
        timer = 0;
        interval = Rnd().Range(5.f, 10.f);
    }
}

engine::Routine BubbleMgr::BubbleBurst() {
    int count = Rnd().Range(kMinBursts, kMaxBursts + 1);
    Player* own = PlayerMgr::Instance().player().Get();
    engine::Vector3 centre = own ? own->transform()->position() : engine::Vector3{};
    for (int done = 0; done < count; ++done) {
        co_await engine::Seconds{Rnd().Range(0.f, kLongestWait)};
        engine::Vector3 pos{Rnd().Range(centre.x - kRadius, centre.x + kRadius),
                            Rnd().Range(centre.y - kRadius, centre.y + kRadius), 0};
        core::EventMgr::Dispatch<core::GameEvent::CreateParticle>(core::ParticleType::Bubbles, false, pos);
    }
}

}  // namespace game::arena
