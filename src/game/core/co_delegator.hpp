#pragma once

#include <string>

#include "engine/routine/routine.hpp"
#include "game/core/component_singleton.hpp"

namespace game::core {

// The one routine host: plain objects start and stop their routines here.
class CoDelegator : public ComponentSingleton<CoDelegator> {
public:
    static engine::RoutineHandle Run(engine::Routine routine);
    static void StopAll();
    static void Stop(const engine::RoutineHandle& handle);
    static void Stop(const std::string& routineName);
};

}  // namespace game::core
