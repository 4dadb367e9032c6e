/*
 * Checks the scenery of the arena: swimming decor fish, rows of wall and weed tiles, blinking eyes
 * and mouths, bubbles, and the finished Main scene. Most tests build one object by hand, overwrite
 * its random timers with known values, run a set number of frames and compare positions or scales.
 * Components that act when activated are added to an inactive object, then filled in, then
 * switched on. The last test loads the real scene and checks that the same tile layouts come out
 * there and follow the wall scale.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprite_store.hpp"
#include "game/arena/arena_world_fixture.hpp"
#include "game/arena/bubble_mgr.hpp"
#include "game/arena/decor.hpp"
#include "game/arena/wall.hpp"

namespace fishtest {
namespace {

using game::core::ObjectUtil;

class ArenaWorldDecorTest : public ArenaWorldTest {
protected:
    // Returns one coordinate of the active children with exactly this name, in rising order.
    // Hidden templates drop out, and sorting makes the result independent of the order of the
    // children.
    std::vector<float> ChildCoords(engine::GameObject* parent, bool y, const std::string& name) {
        std::vector<float> out;
        for (const auto& c : parent->children()) {
            if (c->name() != name || !c->activeSelf()) continue;
            out.push_back(y ? c->transform()->position().y : c->transform()->position().x);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(ArenaWorldDecorTest, DecorFishTurnsAtTheBorderAndKeepsItsHeadingInside) {
    auto& pool = PoolMgr::Instance();
    const float h = Arena().halfWidth;
    auto* go = pool.Spawn("Env", "BG1", pool.GetRoot(), false, true);
    auto* fish = go->GetComponent<Decorate>();
    ASSERT_NE(fish, nullptr);
    auto* body = ObjectUtil::FindChild<engine::SpriteRenderer>(go, "body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->sortingOrder, -6);
    EXPECT_EQ(ObjectUtil::FindChild<engine::SpriteRenderer>(go, "tail/tail")->sortingOrder, -6);
    Frames(1);  // the first frame after activation picks a heading and an interval
    ASSERT_GE(fish->wanderInterval, 3.f);

    // Inside: straight on until the interval runs out.
    fish->wanderTimer = 0;
    // Replaces the random interval; 8 s is well beyond the 60 frames below, so no new heading can
    // be drawn meanwhile.
    fish->wanderInterval = 8;
    go->transform()->SetPosition({0, 0, 0});
    go->transform()->SetLocalEulerAngles({0, 0, 30});
    Frames(60);
    EXPECT_EQ(go->transform()->localEulerAngles().z, 30.f);
    Vector3 p = go->transform()->position();
    EXPECT_NEAR(std::hypot(p.x, p.y), 2.f, 0.05f);  // speed 2
    // The factor turns radians into degrees. For this fish, heading 0 points along +x, so 30
    // degrees leads to about (1.73, 1) after one second.
    EXPECT_NEAR(std::atan2(p.y, p.x) * 57.29578f, 30.f, 0.5f);

    // Its nose over the right border while heading right: a right angle, and a step back inside.
    go->transform()->SetPosition({h, 0, 0});
    go->transform()->SetLocalEulerAngles({0, 0, 0});
    Frames(1);
    float z = go->transform()->localEulerAngles().z;
    // The turn may go to either side, and the angle is read back unwrapped, so -90 is as good as
    // 90.
    EXPECT_TRUE(std::abs(z - 90) < 1e-3f || std::abs(z + 90) < 1e-3f) << z;
    EXPECT_NEAR(std::abs(fish->turnAngle), 90, 1e-4f);
    EXPECT_LT(go->transform()->position().x, h);

    // Decor swims in every state.
    MatchMgrTestAccess::ForceState(MatchState::Main);
    Vector3 before = go->transform()->position();
    Frames(10);
    EXPECT_NE(go->transform()->position(), before);
}

TEST_F(ArenaWorldDecorTest, CreateWallLaysTilesAndHidesTheTemplate) {
    auto* row = E().CreateGameObject("Row");
    auto* tile = E().CreateGameObject("Tile", row->transform());
    tile->transform()->SetPosition({0, 50, 0});
    // The row stays inactive until the three fields are set, because the tiles are laid on
    // activation.
    row->SetActive(false);
    auto* wall = row->AddComponent<CreateWall>();
    wall->wallGO = tile;
    wall->addPos = 10;
    wall->length = 97;
    row->SetActive(true);
    EXPECT_FALSE(tile->activeSelf());
    std::vector<float> xs = ChildCoords(row, false, "Tile");
    ASSERT_EQ(xs.size(), 10u);
    // Tiles start at -97 / 2 = -48.5 and follow every 10 units while they are below 48.5. The last
    // one is at 41.5, which makes ten.
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], -48.5f + 10.f * i, 1e-4f);
    for (const auto& c : row->children()) {
        // The hidden template is still a child of the row. Its copies must keep its y of 50.
        if (c.get() != tile) {
            EXPECT_NEAR(c->transform()->position().y, 50, 1e-4f);
        }
    }
}

TEST_F(ArenaWorldDecorTest, SortCubeSpawnsElevenTilesEachSide) {
    auto* strip = E().CreateGameObject("WeedStrip");
    strip->SetActive(false);
    strip->transform()->SetPosition({0, -10, 0});
    strip->AddComponent<SortCube>();
    strip->SetActive(true);
    std::vector<float> xs = ChildCoords(strip, false, "WeedStrip(Clone)");
    ASSERT_EQ(xs.size(), 22u);
    for (int i = 0; i < 11; ++i) {
        // In sorted order, indexes 0 to 10 hold the left side, from -71.5 to -6.5, and 11 to 21
        // the right side, from 6.5 to 71.5. No copy lies at 0, where the strip itself is.
        EXPECT_NEAR(xs[10 - i], -6.5f * (i + 1), 1e-3f);
        EXPECT_NEAR(xs[11 + i], 6.5f * (i + 1), 1e-3f);
    }
    // A copy that kept the component would lay tiles of its own once active.
    for (const auto& c : strip->children()) EXPECT_EQ(c->GetComponent<SortCube>(), nullptr);
}

TEST_F(ArenaWorldDecorTest, EyesBlinkAndMouthsMove) {
    struct Case {
        bool mouth;
        float squeeze;
    };
    // An eye closes fully, to a y scale of 0, while a mouth only shrinks to 0.8. Both run on the
    // same blink timer, so one set of steps covers them.
    for (Case c : {Case{false, 0.f}, Case{true, 0.8f}}) {
        auto* go = E().CreateGameObject(c.mouth ? "Mouth" : "Eye");
        Eye* eye = c.mouth ? go->AddComponent<MouseScale>() : go->AddComponent<Eye>();
        EXPECT_GE(eye->blinkInterval, 2.f);
        EXPECT_LE(eye->blinkInterval, 8.f);
        EXPECT_EQ(eye->targetScale, c.squeeze);
        eye->blinkTimer = 0;
        eye->blinkInterval = 1.f / 60;  // blink on the next frame
        Frames(1);
        EXPECT_GE(eye->blinkInterval, 2.f);  // a new interval
        Frames(15);                          // 0.25 s: squeezed
        EXPECT_NEAR(go->transform()->localScale().y, c.squeeze, 0.02f);
        Frames(15);  // and back
        EXPECT_NEAR(go->transform()->localScale().y, 1.f, 0.02f);
    }

    auto* go = E().CreateGameObject("Mouse");
    // The sprites must be in place before activation, since the first one is shown straight away.
    go->SetActive(false);
    go->AddComponent<engine::SpriteRenderer>();
    auto* mouth = go->AddComponent<Mouse>();
    mouth->sprites = {engine::LoadSprite("Atlas/Env/eye"), engine::LoadSprite("Atlas/Env/dot")};
    ASSERT_TRUE(mouth->sprites[0] && mouth->sprites[1]);
    go->SetActive(true);
    auto* r = go->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(r->sprite(), mouth->sprites[0]);
    std::vector<int> shown;
    for (int f = 0; f < 60; ++f) {
        Frames(1);
        // Entry f is taken after f + 1 frames. With changes at 15 and 30 frames, the entries
        // checked below lie a little to either side of each change, where rounding of the frame
        // time cannot matter.
        shown.push_back(r->sprite() == mouth->sprites[0] ? 0 : 1);
    }
    // 0.25 s (15 frames) each, alternating.
    EXPECT_EQ(shown[13], 0);
    EXPECT_EQ(shown[15], 1);
    EXPECT_EQ(shown[28], 1);
    EXPECT_EQ(shown[31], 0);
}

TEST_F(ArenaWorldDecorTest, BubbleTimerOnlyKeepsTimeAndABurstStaysNearTheOwnFish) {
    auto& bubbles = game::arena::BubbleMgr::Instance();
    bubbles.Init();
    EXPECT_GE(bubbles.interval, 5.f);
    EXPECT_LE(bubbles.interval, 10.f);
    EventTap particles(GameEvent::CreateParticle);
    float lastInterval = bubbles.interval;
    int restarts = 0;
    // Thirty seconds in steps of 1/60 s. With intervals between 5 and 10 s, roughly three to six
    // restarts fall into it.
    for (int f = 0; f < 60 * 30; ++f) {
        E().time.deltaTime = 1.f / 60;
        bubbles.Tick();
        // A timer of exactly 0 after a tick marks a restart, and a fresh interval has been drawn
        // by then.
        if (bubbles.timer == 0) {
            ++restarts;
            EXPECT_GE(bubbles.interval, 5.f);
            EXPECT_LE(bubbles.interval, 10.f);
            lastInterval = bubbles.interval;
        }
    }
    (void)lastInterval;
    EXPECT_GE(restarts, 3);
    EXPECT_EQ(particles.count, 0);

    Player* own = SpawnPlayer({10, -10, 0});
    game::core::CoDelegator::Run(bubbles.BubbleBurst());
    own->transform()->SetPosition({-30, 30, 0});  // the centre is taken when the burst starts
    std::vector<Vector3> at;
    // The tap keeps only the last event, so this hook collects the position, argument 2, of each
    // one.
    particles.also = [&] { at.push_back(particles.last.Get<Vector3>(2)); };
    Frames(60 * 20);
    EXPECT_GE(at.size(), 4u);
    EXPECT_LE(at.size(), 8u);
    for (Vector3 p : at) {
        // Measured from (10, -10), where the fish was when the burst began. Bubbles that followed
        // it to (-30, 30) would be about 40 off.
        EXPECT_LE(std::abs(p.x - 10), 8.f);
        EXPECT_LE(std::abs(p.y + 10), 8.f);
    }
    EXPECT_EQ(particles.last.Get<game::core::ParticleType>(0), game::core::ParticleType::Bubbles);
}

TEST_F(ArenaWorldDecorTest, MainSceneHasTheBorderAndStrips) {
    ASSERT_TRUE(E().LoadSceneImmediate("Main"));
    PoolMgr::Instance().Init();
    engine::GameObject* wall = E().FindWithTag("Wall");
    ASSERT_NE(wall, nullptr);
    for (const char* name : {"Launch", "UIRoot", "Main Camera"})
        EXPECT_NE(E().FindRoot(name), nullptr) << name;
    EXPECT_NE(E().FindWithTag("MainCamera"), nullptr);
    // Four rows of tiles; at scale 1 the inner edge of each row is on the 48.5 line.
    struct Row {
        const char* name;
        bool vertical;
    };
    for (Row r : {Row{"Top", false}, Row{"Bottom", false}, Row{"Left", true}, Row{"Right", true}}) {
        engine::GameObject* row = wall->Find(r.name);
        ASSERT_NE(row, nullptr) << r.name;
        std::vector<float> along = ChildCoords(row, r.vertical, "Tile");
        ASSERT_GE(along.size(), 10u) << r.name;
        EXPECT_LE(along.front(), -48.5f);
        // The last tile may stop up to one step of 10 short of the end, so its centre only has to
        // reach 38.5.
        EXPECT_GE(along.back(), 48.5f - 10.f);
        for (const auto& c : row->children()) {
            if (!c->activeSelf()) continue;
            Vector3 p = c->transform()->position();
            Vector3 s = c->transform()->localScale();
            float thickness = std::min(s.x, s.y);  // side rows are turned tiles
            // The distance of the tile's centre from the middle, less half its thickness, gives
            // the inner edge. A tile 1.5 thick has its centre at 49.25.
            float across = (r.vertical ? std::abs(p.x) : std::abs(p.y)) - thickness / 2;
            EXPECT_NEAR(across, 48.5f, 1e-3f) << r.name;
        }
    }
    engine::GameObject* strip = wall->Find("WeedStrip");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(ChildCoords(strip, false, "WeedStrip(Clone)").size(), 22u);
    // The background grid: rows every 6.5 units up and down, columns every 6.5 units left and right.
    for (auto [name, vertical] : {std::pair{"GridRow", true}, {"GridColumn", false}}) {
        engine::GameObject* grid = E().FindRoot(name);
        ASSERT_NE(grid, nullptr) << name;
        std::vector<float> at = ChildCoords(grid, vertical, std::string(name) + "(Clone)");
        ASSERT_EQ(at.size(), 22u) << name;
        EXPECT_NEAR(at.front(), -71.5f, 1e-3f);
        EXPECT_NEAR(at.back(), 71.5f, 1e-3f);
    }

    // Sized by the wall scale: the border follows the arena bounds.
    game::progression::RemoteConfigMgr::Instance().wallSizeMul = 0.75f;
    Arena().SetupWall();
    EXPECT_EQ(Arena().wall().Get(), wall);
    EXPECT_FLOAT_EQ(wall->transform()->localScale().x, 0.75f);
    engine::GameObject* top = wall->Find("Top");
    for (const auto& c : top->children()) {
        if (c->activeSelf()) {
            // The thickness shrinks with the wall: the centre is at 49.25 * 0.75 = 36.9375, and
            // taking off half the thickness, 0.75 * 0.75, leaves 48.5 * 0.75 = 36.375.
            EXPECT_NEAR(c->transform()->position().y - 0.75f * 0.75f, 36.375f, 1e-3f);
        }
    }
}

}  // namespace
}  // namespace fishtest
