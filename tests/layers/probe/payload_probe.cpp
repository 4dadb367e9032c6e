// Compiled by the payload tests with the game's include roots and one PROBE_CASE: case 0 sends and
// listens with the declared payloads and must compile; every other case gets one payload wrong and
// must fail to compile with the typed layer's message, so a failure has no other cause.
#include "game/arena/base_player.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/particle_mgr.hpp"

namespace {

using game::core::EventMgr;
using game::core::GameEvent;
namespace events = game::core::events;

struct Listener {
    void OnGradeChange(const events::GradeChange& e) { level = e.level + e.levelsGained; }
    void OnGoldChange(const events::GoldChange& e) { level = e.gold; }
    int level = 0;
};

[[maybe_unused]] void Probe(Listener& l, game::arena::BasePlayer* fish) {
#if PROBE_CASE == 0
    EventMgr::Dispatch<GameEvent::GradeChange>(1, 5);
    EventMgr::Dispatch<GameEvent::PlayerDie>(fish);
    EventMgr::Dispatch<GameEvent::CreateParticle>(game::core::ParticleType::Star, false, engine::Vector3{});
    EventMgr::Dispatch<GameEvent::GameOver>();
    EventMgr::AddListener<GameEvent::GradeChange>(&l, &Listener::OnGradeChange);
    EventMgr::RemoveListener<GameEvent::GoldChange>(&l, &Listener::OnGoldChange);
#elif PROBE_CASE == 1  // a string where the level is an int
    EventMgr::Dispatch<GameEvent::GradeChange>(1, std::string("5"));
#elif PROBE_CASE == 2  // a float where the level is an int
    EventMgr::Dispatch<GameEvent::GradeChange>(1, 5.5f);
#elif PROBE_CASE == 3  // the level left out
    EventMgr::Dispatch<GameEvent::GradeChange>(1);
#elif PROBE_CASE == 4  // a payload for an event that carries none
    EventMgr::Dispatch<GameEvent::GameOver>(1);
#elif PROBE_CASE == 5  // a listener that reads another event's payload
    EventMgr::AddListener<GameEvent::GoldChange>(&l, &Listener::OnGradeChange);
#elif PROBE_CASE == 6  // a fish where the event carries a transform or a position
    EventMgr::Dispatch<GameEvent::CreateParticle>(game::core::ParticleType::Star, false, fish);
#endif
}

}  // namespace
