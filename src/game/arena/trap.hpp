#pragma once

#include "engine/scene/component.hpp"

namespace game::arena {

// A shark. Followers tell sharks from puffers by this component; the shark's swimming comes
// with the hazards.
class Trap : public engine::Component {};

}  // namespace game::arena
