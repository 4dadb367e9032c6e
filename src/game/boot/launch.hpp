#pragma once

#include "engine/routine/routine.hpp"
#include "game/core/component_singleton.hpp"

namespace game::boot {

// The entry point: a component on the first scene's start-up object. It prepares the services
// that outlive scene loads, loads the design tables, initialises every manager in a fixed order,
// enters the home screen and then ticks the plain managers once per frame.
class Launch : public core::ComponentSingleton<Launch> {
public:
    // Replaces the duplicate check: a second start-up object is not removed by this component.
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Routine Startup();
    void InitManagers();
};

}  // namespace game::boot
