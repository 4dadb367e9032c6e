#pragma once

#include "game/core/component_singleton.hpp"

namespace game::arena {

// The arena camera's manager; lives on the camera object.
class CameraMgr : public core::ComponentSingleton<CameraMgr> {
public:
    void Init() {}
};

}  // namespace game::arena
