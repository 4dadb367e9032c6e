#pragma once

#include <memory>
#include <string>

#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

// Draws one atlas sprite at its object's transform, `pixelsPerUnit` sprite pixels to a world unit,
// placed by its pivot. Templates name the sprite by path: {"type": "SpriteRenderer",
// "sprite": "Atlas/Env/egg", "color": [1, 1, 1, 1], "sortingOrder": 2, "flipX": false}.
class SpriteRenderer : public Renderer {
public:
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    // Null clears the sprite; nothing is drawn then.
    void SetSprite(std::shared_ptr<const Sprite> s);

    void Serialize(FieldIO& io) override;
    void Draw(RenderContext& ctx) override;

private:
    std::shared_ptr<const Sprite> sprite_;
};

}  // namespace engine
