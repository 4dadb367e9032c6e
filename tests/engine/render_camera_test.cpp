/*
 * Checks how a camera turns world positions into screen pixels and back, and how the render
 * service maps canvas positions at a scale of its own. Tests that compare exact pixels set the
 * device's screen size first, and cameras come from one shared helper. Pixels count from the
 * bottom left. An orthographic size is half the visible world height, so one world unit covers
 * screen height / (2 * size) pixels.
 */
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"
#include "support/test_engine.hpp"

namespace {

using engine::Camera;
using engine::Vector3;

class CameraTest : public EngineTest {
protected:
    Camera* MakeCamera(Vector3 pos, float size, const char* tag = "MainCamera") {
        auto* go = E().CreateGameObject("Camera");
        go->SetTag(tag);
        go->transform()->SetPosition(pos);
        auto* c = go->AddComponent<Camera>();
        c->orthographicSize = size;
        return c;
    }
};

struct ScreenCase {
    int w, h;
    Vector3 camera;
    float size;
    Vector3 world;
    float px, py;
};

TEST_F(CameraTest, WorldToScreenGivesExactPixelsOriginBottomLeft) {
    const ScreenCase cases[] = {
        // Default portrait window: 800 px show 10 world units, so 80 px per unit.
        {450, 800, {0, 0, -10}, 5, {0, 0, 0}, 225, 400},
        {450, 800, {0, 0, -10}, 5, {1, 2, 0}, 305, 560},
        {450, 800, {2, -1, -10}, 5, {3, 1, 0}, 305, 560},
        {450, 800, {0, 0, -10}, 5, {-2.8125f, -5, 0}, 0, 0},
        // A phone at the start size and at the largest zoom.
        {1080, 1920, {0, 0, -10}, 6, {1.5f, -6, 0}, 540 + 240, 0},
        {1080, 1920, {10, 10, -10}, 12, {13, 4, 0}, 540 + 240, 960 - 480},
    };
    // In the third case the camera stands at (2, -1), so world (3, 1) is (1, 2) away from it and
    // lands at 225 + 80 and 400 + 160.
    for (const auto& c : cases) {
        E().platform.device.screenWidth = c.w;
        E().platform.device.screenHeight = c.h;
        Camera* cam = MakeCamera(c.camera, c.size);
        Vector3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_FLOAT_EQ(s.x, c.px) << c.w << "x" << c.h << " world " << c.world.x << "," << c.world.y;
        EXPECT_FLOAT_EQ(s.y, c.py) << c.w << "x" << c.h << " world " << c.world.x << "," << c.world.y;
        Vector3 back = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-4);
        EXPECT_NEAR(back.y, c.world.y, 1e-4);
        E().DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraTest, TransformScaleDoesNotChangeTheProjection) {
    E().platform.device.screenWidth = 450;
    E().platform.device.screenHeight = 800;
    Camera* cam = MakeCamera({0, 0, -10}, 5);
    cam->transform()->SetLocalScale({2.76f, 2.76f, 2.76f});
    Vector3 s = cam->WorldToScreenPoint({1, 2, 0});
    EXPECT_FLOAT_EQ(s.x, 305);
    EXPECT_FLOAT_EQ(s.y, 560);
    // z is the distance in front of the camera, from -10 to 0.
    EXPECT_FLOAT_EQ(s.z, 10);
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndFollowsRemoval) {
    EXPECT_EQ(Camera::main(E()), nullptr);
    Camera* other = MakeCamera({}, 5, "Untagged");
    EXPECT_EQ(Camera::main(E()), other);
    Camera* tagged = MakeCamera({}, 5);
    EXPECT_EQ(Camera::main(E()), tagged);
    // The tagged camera still exists but is inactive, so it loses to the untagged one. Once that
    // one is destroyed, main gives null and does not go back to the inactive camera.
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(E()), other);
    E().DestroyImmediate(other->gameObject());
    EXPECT_EQ(Camera::main(E()), nullptr);
}

TEST_F(CameraTest, ZeroSizeNeverDividesByZero) {
    Camera* cam = MakeCamera({}, 0);
    // Only finite results are required here; no particular pixel is promised for size 0.
    Vector3 s = cam->WorldToScreenPoint({1, 1, 0});
    EXPECT_TRUE(std::isfinite(s.x));
    EXPECT_TRUE(std::isfinite(s.y));
}

TEST_F(CameraTest, CanvasSpaceIs750UnitsWideCentredOnTheScreen) {
    E().platform.device.screenWidth = 450;
    E().platform.device.screenHeight = 800;
    auto* r = E().Get<engine::RenderService>();
    // 3.75 canvas world units = 375 canvas units = half the canvas width.
    EXPECT_EQ(r->CanvasWorldToScreenPoint({0, 0}), (engine::Vector2{225, 400}));
    // 450 px over 7.5 units is 60 px per canvas world unit, so 3.75 moves 225 px to the right edge
    // and -1 moves 60 px down to 340. No camera exists in this test, so the mapping works without
    // one.
    EXPECT_EQ(r->CanvasWorldToScreenPoint({3.75f, 0}), (engine::Vector2{450, 400}));
    EXPECT_EQ(r->CanvasWorldToScreenPoint({-3.75f, -1}), (engine::Vector2{0, 340}));
    auto back = r->ScreenToCanvasWorldPoint({450, 340});
    EXPECT_FLOAT_EQ(back.x, 3.75f);
    EXPECT_FLOAT_EQ(back.y, -1);
}

}  // namespace
