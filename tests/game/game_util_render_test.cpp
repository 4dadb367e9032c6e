/*
 * Checks the helpers that load sprites and sounds, put a sprite on a renderer or an image, and
 * test a world position against the screen. A failed load goes through two layers, each with its
 * own log line, and ends with an empty sprite on the target.
 */
#include "game/core/game_util_render.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/res_mgr.hpp"
#include "support/test_engine.hpp"

namespace {

using game::core::GameUtil;
using game::core::ResMgr;

TEST_F(EngineTest, LoadUISpriteAndLoadSoundLogTheirFixedErrors) {
    EXPECT_NE(ResMgr::Instance().LoadUISprite("UI", "btnClassic"), nullptr);
    EXPECT_EQ(ResMgr::Instance().LoadUISprite("UI", "Nope"), nullptr);
    EXPECT_TRUE(Logged("Load_UISprite: sprite = Atlas/UI/Nope, failed!"));
    EXPECT_NE(ResMgr::Instance().LoadSound("Click"), nullptr);
    EXPECT_EQ(ResMgr::Instance().LoadSound("Nope"), nullptr);
    EXPECT_TRUE(Logged("Failed Load_Music from Sound/Nope"));
}

TEST_F(EngineTest, SetSpriteOnARendererSetsOrClearsIt) {
    auto* r = E().CreateGameObject("Trap")->AddComponent<engine::SpriteRenderer>();
    // The atlas comes last in the call but first in the path: "TrapOpen" and "UI" become
    // Atlas/UI/TrapOpen.
    GameUtil::SetSprite(r, "TrapOpen", "UI");
    ASSERT_NE(r->sprite(), nullptr);
    EXPECT_EQ(r->sprite()->path, "Atlas/UI/TrapOpen");
    // A sprite that cannot be found clears the one set before and does not leave it standing. The
    // loader and SetSprite each log their own line.
    GameUtil::SetSprite(r, "ArrowRed", "UI");
    EXPECT_EQ(r->sprite(), nullptr);
    EXPECT_TRUE(Logged("Load_UISprite: sprite = Atlas/UI/ArrowRed, failed!"));
    EXPECT_TRUE(Logged("setsprite is nullUI/ArrowRed"));
    GameUtil::SetSprite(nullptr, "TrapOpen", "UI");  // no target: nothing happens
}

TEST_F(EngineTest, SetSpriteOnAnImageTakesTheNativeSizeOnlyWhenAsked) {
    auto* go = E().CreateGameObject("Icon");
    auto* rect = go->AddComponent<engine::ui::RectTransform>();
    // Differs from the native 300 by 110 of btnClassic in both directions, so a size taken over by
    // mistake would be seen.
    rect->sizeDelta = {10, 20};
    auto* img = go->AddComponent<engine::ui::Image>();
    GameUtil::SetSprite(img, "gold", "UI", false);
    EXPECT_EQ(img->sprite, "Atlas/UI/gold");
    EXPECT_EQ(rect->size(), (engine::Vector2{10, 20}));
    GameUtil::SetSprite(img, "btnClassic", "UI", true);
    EXPECT_EQ(img->sprite, "Atlas/UI/btnClassic");
    EXPECT_EQ(rect->size(), (engine::Vector2{300, 110}));
    GameUtil::SetSprite(img, "ArrowRed", "UI", true);  // missing: no sprite, size kept
    EXPECT_EQ(img->sprite, "");
    EXPECT_EQ(rect->size(), (engine::Vector2{300, 110}));
    EXPECT_TRUE(Logged("setsprite is nullUI/ArrowRed"));
    // The cast selects the overload for images, so this covers its handling of null, apart from
    // that of the renderer overload above.
    GameUtil::SetSprite(static_cast<engine::ui::Image*>(nullptr), "gold", "UI", true);
}

TEST_F(EngineTest, IsNearScreenIsTheRingAroundTheScreen) {
    EXPECT_FALSE(GameUtil::IsNearScreen({100, 0, 0}, 2));  // no camera
    E().platform.device.screenWidth = 450;
    E().platform.device.screenHeight = 800;
    auto* cam = E().CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    // 800 px cover 2 * 5 units, which gives 80 px per unit and a width of 450 / 80 = 5.625 units.
    // World x = 0 is at pixel 225.
    cam->AddComponent<engine::Camera>()->orthographicSize = 5;  // 80 px per unit; screen 5.625 x 10 units
    struct Case {
        engine::Vector3 world;
        float f;
        bool near;
    } cases[] = {
        {{0, 0, 0}, 2, false},          // on screen
        {{-5.625f, 0, 0}, 2, true},     // half a screen left of the left edge
        {{0, 9, 0}, 2, true},           // above the top, inside one more screen
        {{-2.8125f, 0, 0}, 2, true},    // exactly on the left edge: not strictly on screen
        {{-14.0625f, 0, 0}, 2, false},  // two screens away
        {{-8.4375f, 0, 0}, 2, false},   // exactly one screen out: comparisons are strict
        {{8.4f, 0, 0}, 2, true},       {{3, 0, 0}, 1.1f, true},  // f = 1.1 reaches 45 px past the right edge
        {{3.5f, 0, 0}, 1.1f, false},
    };
    // With factor f the ring reaches (f - 1) screens beyond each edge. For x = 3 and f = 1.1 the
    // pixel is 225 + 240 = 465, between 450 and 495, so it is near; x = 3.5 gives 505 and is not.
    // For x = 8.4 and f = 2 it is 897, just under the limit of 900.
    for (const auto& c : cases)
        EXPECT_EQ(GameUtil::IsNearScreen(c.world, c.f), c.near)
            << c.world.x << "," << c.world.y << " f=" << c.f;
}

}  // namespace
