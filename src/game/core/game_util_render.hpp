#pragma once

#include <string>

#include "engine/math/vector.hpp"

namespace engine {
class SpriteRenderer;
namespace ui {
class Image;
}
}  // namespace engine

namespace game::core {

// The operations of GameUtil that need the camera or sprites.

// Sets the renderer's sprite from an atlas; a missing sprite logs "setsprite is null" + atlas +
// "/" + name and clears the sprite. A null target does nothing.
void SetSprite(engine::SpriteRenderer* target, const std::string& spriteName, const std::string& atlasName);
// The same for a UI image; with `nativeSize` a found sprite also gives the image its size (its
// pixel size in canvas units).
void SetSprite(engine::ui::Image* target, const std::string& spriteName, const std::string& atlasName,
               bool nativeSize);

// True when the point is off the screen of the main camera but inside the screen enlarged by
// (f - 1) screens on every side. False without a main camera.
bool IsNearScreen(engine::Vector3 worldPos, float f);

}  // namespace game::core
