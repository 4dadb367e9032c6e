/*
 * These static calls find or make the single CoDelegator component and forward to its engine's
 * routine service; starting, stopping by name and stopping all pass that component as owner, while
 * a handle suffices alone.
 */
#include "game/core/co_delegator.hpp"

namespace game::core {

FISH_REGISTER_COMPONENT(CoDelegator);

engine::RoutineHandle CoDelegator::Run(engine::Routine routine) {
    CoDelegator* host = Instance();
    return host->engine().routines.Start(host, std::move(routine));
}

void CoDelegator::StopAll() {
    CoDelegator* host = Instance();
    host->engine().routines.StopAllFor(host);
}

void CoDelegator::Stop(const engine::RoutineHandle& handle) {
    Instance()->engine().routines.Stop(handle);
}

void CoDelegator::Stop(const std::string& routineName) {
    CoDelegator* host = Instance();
    host->engine().routines.StopNamed(host, routineName);
}

}  // namespace game::core
