/*
 * Draws one atlas sprite with a tint and optional mirroring, and reads or writes those settings
 * through FieldIO. The sprite itself is shared; only its path is serialized, and reading looks it
 * up again with LoadSprite.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/log/log.hpp"
#include "engine/render/sprite_store.hpp"

namespace engine {

FISH_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> s) {
    sprite_ = std::move(s);
}

void SpriteRenderer::Serialize(FieldIO& io) {
    Renderer::Serialize(io);
    io("color", color);
    io("flipX", flipX);
    io("flipY", flipY);
    std::string path = sprite_ ? sprite_->path : std::string();
    io("sprite", path);
    // Only reading replaces the sprite. A path that finds nothing leaves it null, and Draw then
    // adds nothing.
    if (io.reading()) {
        sprite_ = path.empty() ? nullptr : LoadSprite(path);
        if (!sprite_ && !path.empty()) LogError("SpriteRenderer: no sprite {0}", path);
    }
}

void SpriteRenderer::Draw(RenderContext& ctx) {
    if (!sprite_) return;
    const Sprite& s = *sprite_;
    // Applied from right to left: pivot to the origin, pixels to world units, then the flip, which
    // therefore mirrors about the pivot. With size 300 by 110, a central pivot and 100 pixels per
    // unit, corner (300, 110) goes to (150, 55), then (1.5, 0.55), and flipX makes it (-1.5,
    // 0.55).
    Affine2 local = Affine2::Scale({flipX ? -1.f : 1.f, flipY ? -1.f : 1.f}) *
                    Affine2::Scale({1 / s.pixelsPerUnit, 1 / s.pixelsPerUnit}) *
                    Affine2::Translate({-s.pivot.x * s.size.x, -s.pivot.y * s.size.y});
    ctx.list.AddSprite(s, ctx.worldToScreen * WorldMatrix(*transform()) * local, color);
}

}  // namespace engine
