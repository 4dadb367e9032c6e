/*
 * Sends the camera manager the events it gets in a match and checks the zoom, the following and
 * the sorting of screens by shape. A level change starts tweens on the camera's size and on the
 * manager's scale, so the tests step frames to see them under way and finished. The manager
 * remembers the last level and ignores a repeat. Screen sorting depends only on width and height
 * and is also tested without an engine.
 */
#include <gtest/gtest.h>

#include "e2e/match_harness.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "game/arena/camera_mgr.hpp"

namespace {

using game::arena::CameraMgr;
using game::arena::ScreenType;
using matchtest::EventMgr;
using matchtest::GameEvent;

class ArenaCameraTest : public EngineTest {
protected:
    void SetUp() override {
        auto* go = E().CreateGameObject("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -10});
        cam_ = go->AddComponent<engine::Camera>();
        cam_->orthographicSize = 5.4f;
        mgr_ = go->AddComponent<CameraMgr>();
        mgr_->Init();
    }
    void Level(int level) { EventMgr::Dispatch<GameEvent::ChangeCameraSize>(level); }
    float Scale() const { return mgr_->transform()->localScale().x; }

    engine::Camera* cam_ = nullptr;
    CameraMgr* mgr_ = nullptr;
};

TEST_F(ArenaCameraTest, EachLevelZoomsToItsSizeAndScaleInPointThreeSeconds) {
    struct Case {
        int level;
        float size, scale;
    };
    // Size is 5.4 + 0.3 per level, capped at 12, and scale is 1 + 0.08 per level without a cap.
    // Level 22 just reaches 12; level 30 stays at 12 while its scale grows to 3.4. Levels below 0
    // look like level 0.
    for (const Case c : {Case{1, 5.7f, 1.08f}, Case{22, 12, 2.76f}, Case{30, 12, 3.4f}, Case{0, 5.4f, 1},
                         Case{-3, 5.4f, 1}, Case{5, 6.9f, 1.4f}}) {
        SCOPED_TRACE(c.level);
        const float from = cam_->orthographicSize;
        Level(c.level);
        EXPECT_EQ(mgr_->sizeLevel, c.level);
        Frames(9);  // 0.15 s: on the way
        // Steps such as 22 to 30 or 0 to -3 keep the same size, so there is no halfway value to
        // check.
        if (std::abs(from - c.size) > 0.01f) {
            EXPECT_GT(std::abs(cam_->orthographicSize - from), 0.001f);
            EXPECT_GT(std::abs(cam_->orthographicSize - c.size), 0.001f);
        }
        // Nineteen frames in all, about 0.32 s, just past the 0.3 s of the zoom.
        Frames(10);
        EXPECT_NEAR(cam_->orthographicSize, c.size, 1e-4f);
        EXPECT_NEAR(Scale(), c.scale, 1e-4f);
        EXPECT_EQ(mgr_->transform()->localScale().y, Scale());
    }
    // 6.9 on the way from 5.4 to 12.
    EXPECT_NEAR(mgr_->SizeScale(), 1.5f / 6.6f, 1e-4f);
}

TEST_F(ArenaCameraTest, TheSameLevelAgainStartsNoTween) {
    Level(3);
    const int running = engine::Tweens().Count();
    // At least one tween for the size and one for the scale.
    EXPECT_GE(running, 2);
    Level(3);
    // A repeat while the zoom is still running must neither add tweens nor start it again.
    EXPECT_EQ(engine::Tweens().Count(), running);
    Frames(30);
    Level(3);
    EXPECT_EQ(engine::Tweens().Count(), 0);
    // Level 0 at the start of a match is the remembered level: no zoom either.
    mgr_->StartBattle();
    Level(0);
    EXPECT_EQ(engine::Tweens().Count(), 0);
    // StartBattle resets the remembered level but not the view, so the size stays at level 3: 5.4
    // + 3 * 0.3 = 6.3.
    EXPECT_NEAR(cam_->orthographicSize, 6.3f, 1e-4f);
}

TEST_F(ArenaCameraTest, FollowsItsTargetAfterEverythingHasMoved) {
    auto* fish = E().CreateGameObject("Fish");
    fish->transform()->SetPosition({4, -2, 0});
    EventMgr::Dispatch<GameEvent::FollowChange>(fish->transform());
    Frames(20);
    const engine::Vector3 p = mgr_->transform()->position();
    EXPECT_NEAR(p.x, 4, 1e-3f);
    EXPECT_NEAR(p.y, -2, 1e-3f);
    // Only x and y follow the fish; the camera keeps its own depth, or it would end up in the
    // plane it looks at.
    EXPECT_EQ(p.z, -10.f);
    // Gone: the camera stays where it is.
    E().Destroy(fish);
    Frames(3);
    EXPECT_NEAR(mgr_->transform()->position().x, 4, 1e-3f);
}

TEST(ArenaCameraScreenType, AspectBoundariesAtPointFiveAndPointSeven) {
    struct Case {
        int w, h;
        ScreenType type;
    };
    // Both limits belong to the narrower class: 0.5 is still TallPhone and 0.7 still Phone. As 0.7
    // has no exact binary form, 700x1000 and 7x10 make sure rounding does not tip that limit into
    // Tablet.
    for (const Case c : {Case{500, 1000, ScreenType::TallPhone}, Case{501, 1000, ScreenType::Phone},
                         Case{700, 1000, ScreenType::Phone}, Case{701, 1000, ScreenType::Tablet},
                         Case{1080, 1920, ScreenType::Phone}, Case{1125, 2436, ScreenType::TallPhone},
                         Case{1536, 2048, ScreenType::Tablet}, Case{750, 1334, ScreenType::Phone},
                         Case{7, 10, ScreenType::Phone}, Case{1, 2, ScreenType::TallPhone}}) {
        EXPECT_EQ(CameraMgr::ScreenTypeOf(c.w, c.h), c.type) << c.w << "x" << c.h;
    }
}

TEST_F(ArenaCameraTest, ScreenIsClassifiedOnceAtStartUp) {
    E().platform.device.screenWidth = 1125;
    E().platform.device.screenHeight = 2436;
    mgr_->Init();
    EXPECT_TRUE(mgr_->IsTallScreen());
    EXPECT_FALSE(mgr_->IsTablet());
    E().platform.device.screenWidth = 0;
    E().platform.device.screenHeight = 0;
    // Cleared so that the message found below can only come from the 0 x 0 check.
    E().log.ClearCaptured();
    mgr_->CheckScreenType();
    // A screen without a size has no aspect, so it is treated as Phone and the problem is logged.
    EXPECT_EQ(mgr_->screenType, ScreenType::Phone);
    EXPECT_TRUE(Logged("cannot be classified"));
}

}  // namespace
