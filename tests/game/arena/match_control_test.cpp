/*
 * Steers the own fish of a booted game by dispatching pointer, shop and start events, then reads
 * the result from the fish's transform, the guide object or an event log. SetUp boots the game and
 * caches the fish, and PressAt sets the engine clock before it posts the press. Drags and double
 * presses both depend on what the last press left behind: its point is the centre for the heading,
 * and its time decides whether the next press uses the skill. The later tests call the player
 * manager directly for the battle start and the game over, with and without an own fish.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "e2e/match_harness.hpp"
#include "engine/ui/pointer_event.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/arena/player.hpp"
#include "game/arena/player_mgr.hpp"

namespace {

using game::arena::MatchMgr;
using game::arena::MatchState;
using game::arena::Player;
using game::arena::PlayerMgr;
using matchtest::EventLog;
using matchtest::EventMgr;
using matchtest::GameEvent;

// The booted game's own fish on the home screen, steered through the events the in-match
// window forwards.
class OwnFishControlTest : public matchtest::BootedGameTest {
protected:
    void SetUp() override {
        Boot();
        fish_ = PlayerMgr::Instance().player().Get();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use fish_ without
        // a null check.
        ASSERT_NE(fish_, nullptr);
    }
    static void Pointer(GameEvent id, float x, float y) {
        engine::ui::PointerEventData data;
        data.position = {x, y};
        EventMgr::Dispatch(id, {data});
    }
    // Presses at scaled engine time t (seconds).
    void PressAt(double t, float x = 300, float y = 500) {
        // No frame runs here, so the interval between two presses comes from the t values alone.
        E().time.time = t;
        Pointer(GameEvent::CtrlDown, x, y);
    }
    float Heading() const { return fish_->leadTrans->localEulerAngles().z; }

    Player* fish_ = nullptr;
    EventLog log_;
};

TEST_F(OwnFishControlTest, HeadingIsTheDirectionFromThePressPointToTheFinger) {
    struct Case {
        float dx, dy, heading;
    };
    // The expected angle is atan2(dy, dx) in degrees with its sign: (-3, -3) gives -135, not 225.
    // Length plays no part, as 3 units turn the fish as fully as 250 do. A drag with no offset
    // gives 0.
    for (const Case c : {Case{0, 100, 90}, Case{-250, 0, 180}, Case{0, -40, -90}, Case{80, 0, 0},
                         Case{60, 60, 45}, Case{-3, -3, -135}, Case{0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        PressAt(100);
        // 33 is none of the expected headings, so a drag that leaves the old heading in place
        // fails. This matters most for the zero offset, which has to write 0.
        fish_->leadTrans->SetLocalEulerAngles({0, 0, 33});
        Pointer(GameEvent::CtrlDrag, 300 + c.dx, 500 + c.dy);
        EXPECT_NEAR(Heading(), c.heading, 1e-3f);
    }
}

TEST_F(OwnFishControlTest, TheStickStaysWhereTheFingerWentDown) {
    PressAt(100, 200, 200);
    // The finger wanders to the right and then above the press point: the heading follows the
    // line from the press point, not the last step of the drag.
    Pointer(GameEvent::CtrlDrag, 260, 200);
    EXPECT_NEAR(Heading(), 0, 1e-3f);
    Pointer(GameEvent::CtrlDrag, 200, 320);
    EXPECT_NEAR(Heading(), 90, 1e-3f);
    // The offset from the press is (30, -30), hence -45. Measured from the previous drag point
    // (200, 320) it would be (30, -150), about -79.
    Pointer(GameEvent::CtrlDrag, 230, 170);
    EXPECT_NEAR(Heading(), -45, 1e-3f);
    // A new press moves the centre.
    PressAt(200, 400, 400);
    // From the new centre the offset is (-100, 0), hence 180. From the old one at (200, 200) it
    // would be (100, 200), about 63.
    Pointer(GameEvent::CtrlDrag, 300, 400);
    EXPECT_NEAR(Heading(), 180, 1e-3f);
}

TEST_F(OwnFishControlTest, ASecondPressStrictlyUnderPointTwoSecondsUsesTheSkill) {
    log_.Watch(GameEvent::DblClick);
    struct Case {
        double first, second;
        bool dbl;
    };
    // 0 to 0.2 is the limit itself and must not count, while two presses at the same time, a gap
    // of 0, do.
    for (const Case c : {Case{10, 10.19, true}, Case{0, 0.2, false}, Case{4, 4.25, false},
                         Case{8, 8.0625, true}, Case{16, 16, true}}) {
        SCOPED_TRACE(c.second - c.first);
        log_.Clear();
        // Time runs backwards between cases. After the press at 10.19, the one at 0 would give a
        // difference of -10.19, which is under 0.2 and would pair, so the last press is moved far
        // into the past.
        PlayerMgr::Instance().lastPressTime = -1000;
        PressAt(c.first);
        EXPECT_EQ(log_.Count(GameEvent::DblClick), 0);
        PressAt(c.second);
        EXPECT_EQ(log_.Count(GameEvent::DblClick), c.dbl ? 1 : 0);
    }
    // Three quick presses: the second and the third each pair with the one before.
    log_.Clear();
    // 14 seconds after the last case's press at 16, so this one pairs with nothing.
    PressAt(30);
    PressAt(30.125);
    PressAt(30.25);
    EXPECT_EQ(log_.Count(GameEvent::DblClick), 2);
}

TEST_F(OwnFishControlTest, ADoublePressUsesTheSkillOnlyWhenItIsCharged) {
    using game::arena::SkillState;
    fish_->SetSkillState(SkillState::None);
    PressAt(50);
    PressAt(50.1);
    EXPECT_FALSE(fish_->GetSpeedState());
    fish_->SetSkillState(SkillState::Ready);
    // 9.9 seconds after the previous press, so this is a single press, and even a charged skill
    // has to stay unused.
    PressAt(60);
    EXPECT_FALSE(fish_->GetSpeedState());
    PressAt(60.1);
    EXPECT_TRUE(fish_->GetSpeedState());
}

TEST_F(OwnFishControlTest, GuidePointsFromTheCentreToTheOwnFish) {
    struct Case {
        float x, y, rotation;
    };
    auto& mgr = PlayerMgr::Instance();
    // Rotation counts from the up axis, counter-clockwise positive, so a fish on the right needs
    // -90. Every case lies 3 units from the centre (2.1213203 is 3 times the cosine of 45
    // degrees), which is why the up vector is scaled by 3 below.
    for (const Case c : {Case{0, 3, 0}, Case{3, 0, -90}, Case{-3, 0, 90}, Case{0, -3, 180},
                         Case{2.1213203f, 2.1213203f, -45}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        fish_->transform()->SetPosition({c.x, c.y, 0});
        mgr.StartBattle();
        engine::GameObject* guide = mgr.guide.Get();
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->name(), "Guide(Clone)");
        EXPECT_TRUE(guide->activeInHierarchy());
        EXPECT_NEAR(guide->transform()->localEulerAngles().z, c.rotation, 0.01f);
        const engine::Vector3 p = guide->transform()->position();
        EXPECT_EQ(p.x, 0.f);
        EXPECT_EQ(p.y, 0.f);
        // Its up axis points at the fish.
        const engine::Vector3 up = guide->transform()->up();
        EXPECT_NEAR(up.x * 3, c.x, 1e-3f);
        EXPECT_NEAR(up.y * 3, c.y, 1e-3f);
    }
}

TEST_F(OwnFishControlTest, MatchStartShowsTheGuideAndTheEndOfTheWaitHidesIt) {
    log_.Watch(GameEvent::FollowChange);
    driver_.StartMatch(game::arena::GameMode::Classic);
    engine::GameObject* guide = PlayerMgr::Instance().guide.Get();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->activeInHierarchy());
    ASSERT_EQ(log_.Count(GameEvent::FollowChange), 1);
    EXPECT_EQ(log_.calls[0].args.Get<engine::Transform*>(0), fish_->transform());
    ASSERT_TRUE(backend_.RunUntil([] { return MatchMgr::Instance().State() == MatchState::Game; }, 400));
    // The pointer is still the one from the start of the match, so the guide has to be switched
    // off and not destroyed. activeSelf checks its own flag; a hidden parent would not be enough.
    EXPECT_FALSE(guide->activeSelf());
}

TEST_F(OwnFishControlTest, ShopHidesAndShowsTheFishAndTheGameOverSendsItsScore) {
    log_.Watch(GameEvent::OverScore);
    // This relies on the child order in the fish's hierarchy: the model is looked up under the
    // second child.
    engine::Transform* model = fish_->transform()->GetChild(1)->Find("Fish");
    ASSERT_NE(model, nullptr);
    EventMgr::Dispatch<GameEvent::OpenShop>();
    EXPECT_FALSE(model->gameObject()->activeSelf());
    EventMgr::Dispatch<GameEvent::CloseShop>();
    EXPECT_TRUE(model->gameObject()->activeSelf());

    PlayerMgr::Instance().StartBattle();
    PlayerMgr::Instance().OnGameOver({});
    ASSERT_EQ(log_.Count(GameEvent::OverScore), 1);
    EXPECT_EQ(log_.calls[0].args.Int(0), fish_->GetScore());
    // Without this, the comparison above could pass as 0 equal to 0, the score that is sent when
    // there is no own fish.
    EXPECT_GT(fish_->GetScore(), 0);
}

TEST_F(OwnFishControlTest, ControlWithoutAnOwnFishDoesNothing) {
    game::arena::ArenaMgr::Instance().SetPlayer(nullptr);
    log_.Watch(GameEvent::OverScore);
    PressAt(1);
    // 0.1 seconds after the first press, so the double-press path runs without a fish as well.
    PressAt(1.1);
    Pointer(GameEvent::CtrlDrag, 0, 0);
    EventMgr::Dispatch<GameEvent::OpenShop>();
    EXPECT_EQ(PlayerMgr::Instance().GetPlayerPos().x, 0.f);
    PlayerMgr::Instance().OnGameOver({});
    // The score event still has to go out, with 0, because the score step that leads to the game
    // over screen starts from it.
    ASSERT_EQ(log_.Count(GameEvent::OverScore), 1);
    EXPECT_EQ(log_.calls[0].args.Int(0), 0);
}

}  // namespace
