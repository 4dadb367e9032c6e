#include "game/core/co_delegator.hpp"

namespace game::core {

FISH_REGISTER_COMPONENT(CoDelegator);

engine::RoutineHandle CoDelegator::Run(engine::Routine routine) {
    return Instance()->engine().routines.Start(Instance(), std::move(routine));
}

void CoDelegator::StopAll() {
    Instance()->engine().routines.StopAllFor(Instance());
}

void CoDelegator::Stop(const engine::RoutineHandle& handle) {
    Instance()->engine().routines.Stop(handle);
}

void CoDelegator::Stop(const std::string& routineName) {
    Instance()->engine().routines.StopNamed(Instance(), routineName);
}

}  // namespace game::core
