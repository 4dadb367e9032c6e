#pragma once

#include <string>

#include "engine/math/vector.hpp"

namespace engine {
class SpriteRenderer;
}

namespace game::core {

// The operations of GameUtil that need the camera or sprites.

// Sets the renderer's sprite from an atlas; a missing sprite logs "setsprite is null" + atlas +
// "/" + name and clears the sprite. A null target does nothing.
void SetSprite(engine::SpriteRenderer* target, const std::string& spriteName, const std::string& atlasName);

// True when the point is off the screen of the main camera but inside the screen enlarged by
// (f - 1) screens on every side. False without a main camera.
bool IsNearScreen(engine::Vector3 worldPos, float f);

}  // namespace game::core
