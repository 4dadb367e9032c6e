#include "game/core/co_delegator.hpp"

namespace game::core {

FISH_REGISTER_COMPONENT(CoDelegator);

engine::RoutineHandle CoDelegator::Run(engine::Routine routine) {
    return engine::Engine::Current()->routines.Start(Instance(), std::move(routine));
}

void CoDelegator::StopAll() {
    engine::Engine::Current()->routines.StopAllFor(Instance());
}

void CoDelegator::Stop(const engine::RoutineHandle& handle) {
    engine::Engine::Current()->routines.Stop(handle);
}

void CoDelegator::Stop(const std::string& routineName) {
    engine::Engine::Current()->routines.StopNamed(Instance(), routineName);
}

}  // namespace game::core
