#pragma once

#include "game/core/component_singleton.hpp"

namespace game::platform {

// Plays music and sound effects; lives on the start-up object.
class SoundMgr : public core::ComponentSingleton<SoundMgr> {};

}  // namespace game::platform
