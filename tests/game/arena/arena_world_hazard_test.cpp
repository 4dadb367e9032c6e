/*
 * Checks the arena's hazards: a shark that swims, turns at the walls, opens its mouth near the own
 * fish and takes followers, and a puffer with matching body and spines. Sharks come from the pool,
 * are placed by hand, and then either run for some frames or have a single update method called
 * directly. Position and heading belong to the shark's root, while mouth, speed and timers belong
 * to its Trap component. Random wandering is held off by a long interval wherever a test needs a
 * known heading.
 */
#include <cmath>
#include <set>
#include <string>

#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/arena/arena_world_fixture.hpp"

namespace fishtest {
namespace {

using engine::SpriteRenderer;
using game::core::ObjectUtil;

class ArenaWorldHazardTest : public ArenaWorldTest {
protected:
    // A shark from its template, its root at `at` heading `heading` degrees (0 up, 90 left).
    Trap* Shark(Vector3 at, float heading) {
        auto& pool = PoolMgr::Instance();
        auto* go = pool.Spawn("Trap", "Trap0", pool.GetRoot(), false, false);
        go->transform()->SetPosition(at);
        go->transform()->SetLocalEulerAngles({0, 0, heading});
        // The component sits on a child, not on the spawned object. Its `root` leads back to the
        // transform that moves, so tests place and measure the shark through that.
        return ObjectUtil::FindChild<Trap>(go, "Trap0/Trap");
    }
    static engine::Transform* RootOf(Trap* t) { return t->root.Get(); }
    static float Heading(Trap* t) {
        // fmod keeps the sign, so -90 comes out as -90 and is lifted to 270. The result is at
        // least 0 and lies within one turn.
        float z = std::fmod(RootOf(t)->localEulerAngles().z, 360.f);
        return z < 0 ? z + 360 : z;
    }
    static std::string HeadSprite(Trap* t) {
        auto* r = t->headSprite.Get();
        // A missing renderer or sprite gives an empty path, so the comparison fails instead of
        // reading through null.
        return r && r->sprite() ? r->sprite()->path : std::string();
    }
};

TEST_F(ArenaWorldHazardTest, SharkSpeedFollowsThePlayerSpeedValue) {
    auto& remote = game::progression::RemoteConfigMgr::Instance();
    remote.defaultPlayerSpeedValue = 4.28f;
    Trap* a = Shark({10, 10, 0}, 0);
    // The speed is the player speed value less 1.5: 4.28 gives 2.78, and 5 gives 3.5 below.
    EXPECT_NEAR(a->speed, 2.78f, 1e-4f);
    EXPECT_EQ(a->baseSpeed, a->speed);
    EXPECT_FALSE(a->trail->enabled());
    // Once this value is set, it counts instead of the default.
    remote.playerSpeedValue = 5;
    Trap* b = Shark({10, -10, 0}, 0);
    EXPECT_NEAR(b->speed, 3.5f, 1e-4f);
    // Its speed is fixed when made: a reused shark keeps it.
    EXPECT_NEAR(a->speed, 2.78f, 1e-4f);

    // One second of swimming straight up, with the heading held.
    b->wanderInterval = 100;
    RootOf(b)->SetLocalEulerAngles({0, 0, 0});
    Frames(1);
    Vector3 start = RootOf(b)->position();
    Frames(60);
    Vector3 end = RootOf(b)->position();
    EXPECT_NEAR(end.y - start.y, 3.5f, 0.02f);
    EXPECT_NEAR(end.x, start.x, 1e-3f);
}

TEST_F(ArenaWorldHazardTest, SharkTurnsBackAtTheWalls) {
    const float h = Arena().halfWidth;
    struct Case {
        Vector3 at;
        float heading;
        std::set<int> turnedTo;  // allowed headings after the turn
        Vector3 stepSign;        // the first step goes back inside
    };
    // Heading 270 points right, 0 up, 180 down, 90 left.
    for (const Case& c :
         {Case{{h + 0.1f, 0, 0}, 270, {0, 180}, {-1, 0, 0}}, Case{{-h - 0.1f, 5, 0}, 90, {0, 180}, {1, 0, 0}},
          Case{{0, h + 0.1f, 0}, 0, {270}, {0, -1, 0}}, Case{{5, -h - 0.1f, 0}, 180, {270}, {0, 1, 0}}}) {
        Trap* t = Shark(c.at, c.heading);
        // The pool may hand out the shark of the case before, so interval, heading and position
        // are set anew each time.
        t->wanderInterval = 100;
        RootOf(t)->SetLocalEulerAngles({0, 0, c.heading});
        RootOf(t)->SetPosition(c.at);
        Frames(1);
        Vector3 p = RootOf(t)->position();
        // Rounding can turn 359.9999 into 360, which the remainder brings back to 0.
        int heading = static_cast<int>(std::lround(Heading(t))) % 360;
        EXPECT_TRUE(c.turnedTo.count(heading)) << c.at.x << "," << c.at.y << " -> " << heading;
        EXPECT_NEAR(std::abs(t->turnAngle), 90, 1e-4f);
        EXPECT_EQ(t->moveState, MoveState::Compulsive);
        if (c.stepSign.x != 0) {
            // The product is negative only if the step has the sign of stepSign. At the right wall
            // a step of -0.05 gives -0.05 * -1 * -1 = -0.05.
            EXPECT_LT((p.x - c.at.x) * c.stepSign.x * -1, 0) << "did not step back inside";
        }
        if (c.stepSign.y != 0) {
            EXPECT_LT((p.y - c.at.y) * c.stepSign.y * -1, 0) << "did not step back inside";
        }
        // After the turn it swims back into the arena.
        Frames(30);
        Vector3 q = RootOf(t)->position();
        EXPECT_LE(std::abs(q.x), h + 0.1f);
        EXPECT_LE(std::abs(q.y), h + 0.1f);
        PoolMgr::Instance().Despawn(RootOf(t)->gameObject());
    }
}

TEST_F(ArenaWorldHazardTest, NoRandomHeadingForTwoSecondsAfterAnEdgeTurn) {
    const float h = Arena().halfWidth;
    Trap* t = Shark({0, h + 0.1f, 0}, 0);
    t->wanderInterval = 0.5f;  // would re-head almost at once
    RootOf(t)->SetLocalEulerAngles({0, 0, 0});
    Frames(1);
    float turned = Heading(t);
    Frames(110);  // 1.85 s
    EXPECT_EQ(Heading(t), turned);
    EXPECT_EQ(t->moveState, MoveState::Compulsive);
    // The wander timer stands still while the turn is locked, so the short interval starts to
    // count only afterwards.
    EXPECT_EQ(t->wanderTimer, 0);
    // That makes 126 frames since the turn began, or 2.1 s, just past the lock.
    Frames(15);
    EXPECT_EQ(t->moveState, MoveState::None);
    Frames(40);  // the interval runs out once the lock is over
    // A changed interval shows that the timer ran out and drew a new one.
    EXPECT_NE(t->wanderInterval, 0.5f);
}

TEST_F(ArenaWorldHazardTest, SharkStandsStillOutsideTheRunningMatch) {
    Trap* t = Shark({10, 10, 0}, 0);
    for (MatchState s : {MatchState::Main, MatchState::Wait, MatchState::GameOver}) {
        MatchMgrTestAccess::ForceState(s);
        Vector3 before = RootOf(t)->position();
        Frames(30);
        // Exact equality is right here, because no movement step may be applied at all.
        EXPECT_EQ(RootOf(t)->position(), before);
    }
}

TEST_F(ArenaWorldHazardTest, MouthOpensNearTheOwnFishAndSpriteFollowsHeading) {
    SpawnPlayer({0, 0, 0});
    Trap* t = Shark({20, 0, 0}, 0);
    EXPECT_EQ(t->mouth, MouthState::Close);
    EXPECT_EQ(HeadSprite(t), "Atlas/UI/TrapClose");
    struct Case {
        Vector3 offset;
        MouthState mouth;
    };
    // The mouth zone is a rectangle around the own fish, 3 to each side and 5.4 up and down, with
    // the limits included. The corner (3, 5.4) is about 6.2 away and opens the mouth, while (3.05,
    // 0) is much nearer and does not.
    for (Case c : {Case{{3, 5.4f, 0}, MouthState::Open}, Case{{-3, -5.4f, 0}, MouthState::Open},
                   Case{{3.05f, 0, 0}, MouthState::Close}, Case{{0, 5.5f, 0}, MouthState::Close}}) {
        RootOf(t)->SetPosition(c.offset);
        // Called directly rather than through a frame, in which the shark would also swim off the
        // limit being tested.
        t->UpdateMouth();
        EXPECT_EQ(t->mouth, c.mouth) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(HeadSprite(t), c.mouth == MouthState::Open ? "Atlas/UI/TrapOpen" : "Atlas/UI/TrapClose");
    }
    for (auto [heading, mirrored] :
         {std::pair{90.f, true}, {270.f, false}, {0.f, false}, {180.f, false}, {45.f, true}}) {
        RootOf(t)->SetLocalEulerAngles({0, 0, heading});
        t->UpdateFlip();
        // Headings to the left are mirrored by half a turn about x. Straight up and straight down
        // count as not mirrored.
        EXPECT_EQ(t->transform()->localEulerAngles().x, mirrored ? 180.f : 0.f) << heading;
    }
}

TEST_F(ArenaWorldHazardTest, SharkPictureFacesItsHeadingWithTheFinUp) {
    Trap* t = Shark({0, 0, 0}, 0);
    engine::Transform* head = t->headSprite->transform();
    for (float heading : {0.f, 45.f, 90.f, 135.f, 180.f, 225.f, 270.f, 315.f}) {
        RootOf(t)->SetLocalEulerAngles({0, 0, heading});
        t->UpdateFlip();
        engine::Affine2 m = engine::WorldMatrix(*head);
        // In the picture the nose points along +x and the fin along +y. The matrix carries both
        // into the world with all parent turns and the mirroring included.
        engine::Vector2 nose = m.ApplyVector({1, 0});
        engine::Vector2 fin = m.ApplyVector({0, 1});
        Vector3 up = RootOf(t)->up();
        // The dot product divided by the nose's length is the cosine of the angle between nose and
        // heading, so more than 0.99 means within about 8 degrees.
        EXPECT_GT(nose.x * up.x + nose.y * up.y, 0.99f * std::hypot(nose.x, nose.y)) << heading;
        // The fin points to the upper side of the heading (never down, unless heading straight up or down).
        if (std::abs(up.x) > 0.1f) {
            EXPECT_GT(fin.y, 0.f) << heading;
        }
    }
}

TEST_F(ArenaWorldHazardTest, PufferWearsOneMatchingColouring) {
    std::set<std::pair<std::string, std::string>> seen;
    auto& pool = PoolMgr::Instance();
    // If both colourings are equally likely, 24 puffers all alike turn up about once in eight
    // million runs.
    for (int i = 0; i < 24; ++i) {
        auto* go = pool.Spawn("Trap", "Trap1", pool.GetRoot(), false, false);
        auto* body = ObjectUtil::FindChild<SpriteRenderer>(go, "head");
        auto* spines = ObjectUtil::FindChild<SpriteRenderer>(go, "ci");
        ASSERT_TRUE(body && spines && body->sprite() && spines->sprite());
        // Stored as a pair, so a blue body with plain spines would show up as a third entry.
        seen.insert({body->sprite()->path, spines->sprite()->path});
        EXPECT_TRUE(go->CompareTag("Trap"));
        // The puffer has the tag but not the component, so code that finds a hazard by its tag
        // cannot count on a Trap being there.
        EXPECT_EQ(go->GetComponent<Trap>(), nullptr);
    }
    std::set<std::pair<std::string, std::string>> allowed{{"Atlas/UI/thornBody", "Atlas/UI/thorn"},
                                                          {"Atlas/UI/thornBodyBlue", "Atlas/UI/thornBlue"}};
    for (const auto& s : seen) EXPECT_TRUE(allowed.count(s)) << s.first << " with " << s.second;
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ArenaWorldHazardTest, ASharkTakesAFollowerAsAShark) {
    Player* own = SpawnPlayer({20, 0, 0});
    Unprotect(own);
    Grow(own, 1);
    Partner* follower = Listed(own).back();
    Trap* t = Shark(follower->transform()->position(), 0);
    // Without this the shark could swim off the follower before the contact is handled in the next
    // two frames.
    t->speed = 0;
    EventTap die(GameEvent::PlayerDie);
    Frames(2);
    EXPECT_LT(own->GetScore(), 2);
    EXPECT_EQ(own->GetAttackerType(), AttackerType::Trap);
    // The name given for the death is the kind of hazard, so the test looks for that word within
    // it.
    EXPECT_NE(own->KillName().find("Shark"), std::string::npos) << own->KillName();
}

}  // namespace
}  // namespace fishtest
