#pragma once

#include <optional>

#include "engine/math/vector.hpp"

namespace engine {
class Engine;
}
namespace game::arena {
class Player;
}

namespace autopilot {

// Pixels from the press point to the finger while steering.
constexpr float kStickReach = 120;

// Where a steering fish heads from `from` (not normalised): towards the nearest free egg in play,
// or back towards the arena centre when there is none.
engine::Vector2 EggSteerDirection(engine::Vector3 from);

// The own fish while the match is in play and the fish is in the arena; null otherwise.
game::arena::Player* SteerableOwnFish();

// Where the finger goes down to steer, in screen pixels: mid-width, 30% down the screen.
engine::Vector2 StickPress(const engine::Engine& e);

// Where the finger is dragged from `press` to head the fish at `from` for the nearest egg;
// nothing when there is no direction to go (the fish sits on its target).
std::optional<engine::Vector2> StickTowardsEgg(engine::Vector2 press, engine::Vector3 from);

}  // namespace autopilot
