/*
 * Shows atlas sprites on scene renderers and UI images, and tells where a world point falls
 * relative to the main camera's screen. Both SetSprite forms load through ResMgr and log a missing
 * sprite. The two screen tests project the point to pixels and compare it with the camera's pixel
 * size.
 */
#include "game/core/game_util_render.hpp"

#include "engine/log/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/res_mgr.hpp"

namespace game::core {

void GameUtil::SetSprite(engine::SpriteRenderer* target, const std::string& spriteName,
                         const std::string& atlasName) {
    if (!target) return;
    auto sprite = ResMgr::Instance().LoadUISprite(atlasName, spriteName);
    if (!sprite) engine::LogError("setsprite is null{0}/{1}", atlasName, spriteName);
    target->SetSprite(sprite);
}

void GameUtil::SetSprite(engine::ui::Image* target, const std::string& spriteName,
                         const std::string& atlasName, bool nativeSize) {
    if (!target) return;
    auto sprite = ResMgr::Instance().LoadUISprite(atlasName, spriteName);
    if (!sprite) {
        engine::LogError("setsprite is null{0}/{1}", atlasName, spriteName);
        target->sprite.clear();
        return;
    }
    // The image keeps the sprite's path rather than the sprite. The early return above leaves the
    // rectangle's size alone when nothing was found.
    target->sprite = sprite->path;
    if (nativeSize) {
        if (auto* rt = target->rectTransform()) rt->SetSize(sprite->size);
    }
}

bool GameUtil::IsOnScreen(engine::Engine& e, engine::Vector3 worldPos) {
    const engine::Camera* cam = engine::Camera::main(e);
    if (!cam) return false;
    const engine::Vector3 s = cam->WorldToScreenPoint(worldPos);
    const float w = static_cast<float>(cam->pixelWidth()), h = static_cast<float>(cam->pixelHeight());
    // The comparisons are strict, so a point exactly on the border counts as outside.
    return s.x > 0 && s.x < w && s.y > 0 && s.y < h;
}

bool GameUtil::IsNearScreen(engine::Vector3 worldPos, float f) {
    engine::Camera* cam = engine::Camera::main(Instance().engine());
    if (!cam) return false;
    engine::Vector3 p = cam->WorldToScreenPoint(worldPos);
    float w = static_cast<float>(cam->pixelWidth()), h = static_cast<float>(cam->pixelHeight());
    if (p.x > 0 && p.x < w && p.y > 0 && p.y < h) return false;
    // With f = 1.5 and a width of 1000, x may lie between -500 and 1500. With f = 1 the band is
    // empty.
    return p.x < w * f && p.x > -w * (f - 1) && p.y < h * f && p.y > -h * (f - 1);
}

}  // namespace game::core
