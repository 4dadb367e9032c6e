/*
 * Checks how the pool hands out, takes back and reuses game objects made from JSON templates.
 * Spawn first looks for a free object filed under the template's name plus "(Clone)", and builds a
 * new one from a cached or loaded template if there is none. Despawn switches the object off and
 * files it under the name it has at that moment. Placement depends on the route: a new object
 * takes the template's local values, while a reused one keeps its place in the world unless a
 * reset is asked for.
 */
#include "game/core/pool_mgr.hpp"

#include <filesystem>
#include <fstream>

#include "game/core/res_mgr.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_engine.hpp"

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Vector3;
using game::core::PoolMgr;

namespace {

// Changing parents recomputes local values in floating point, so world positions are compared with
// a small tolerance.
void Near(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

// Pool templates in a private assets folder.
class PoolTest : public EngineTest {
protected:
    // The templates are written and the resource root is set before anything is spawned. Holder
    // and Other stand at different places, so a kept world position can be told from a kept local
    // one.
    PoolTest() {
        // Position, rotation and scale all differ from the defaults, so a value that was not
        // copied shows.
        Write("Prefab/Env/Ball.json",
              R"({"name": "Ball", "position": [1, 2, 0], "rotation": [0, 0, 30], "scale": [2, 2, 1],
                  "children": [{"name": "Inner"}]})");
        Write("Prefab/Skin/1001.json", R"({"name": "1001"})");
        E().resources.SetRoot(assets.string());
        P().Init();
        holder = E().CreateGameObject("Holder");
        holder->transform()->SetPosition({10, 0, 0});
        other = E().CreateGameObject("Other");
        other->transform()->SetPosition({-5, 5, 0});
    }
    void Write(const std::string& rel, const std::string& text) {
        // An output stream does not create folders, so they are made first.
        fs::create_directories((assets / rel).parent_path());
        std::ofstream(assets / rel) << text;
    }
    PoolMgr& P() { return PoolMgr::Instance(); }

    // Declared before assets, which takes its path from it.
    ScratchDir scratch_{"pool_assets"};
    const fs::path assets = scratch_.path();
    GameObject* holder;
    GameObject* other;
};

TEST_F(PoolTest, InitMakesThePoolObjectAtTheOrigin) {
    auto* root = P().GetRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject()->name(), "Pool");
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(root->position(), Vector3(0, 0, 0));
}

// The placement is local to the parent: with Holder at (10, 0, 0) and a local position of (1, 2,
// 0), the ball stands at (11, 2, 0) in the world.
TEST_F(PoolTest, NewInstancesTakeTheCloneKeyAndTheTemplatePlacement) {
    GameObject* a = P().Spawn("Env", "Ball", holder->transform());
    GameObject* b = P().Spawn("Env", "Ball", holder->transform());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    for (GameObject* g : {a, b}) {
        EXPECT_EQ(g->name(), "Ball(Clone)");
        EXPECT_EQ(g->parent(), holder);
        EXPECT_TRUE(g->activeSelf());
        EXPECT_EQ(g->transform()->localPosition(), Vector3(1, 2, 0));
        EXPECT_EQ(g->transform()->localEulerAngles(), Vector3(0, 0, 30));
        EXPECT_EQ(g->transform()->localScale(), Vector3(2, 2, 1));
        EXPECT_NE(g->Find("Inner"), nullptr);
    }
}

// Balls go back in the order b, a, and come out in that order. The skin put back between them has
// a list of its own and does not disturb it. With the list empty, the third request builds a new
// ball.
TEST_F(PoolTest, ReuseIsFirstInFirstOutPerName) {
    GameObject* a = P().Spawn("Env", "Ball", holder->transform());
    GameObject* b = P().Spawn("Env", "Ball", holder->transform());
    GameObject* skin = P().Spawn("Skin", 1001, holder->transform());
    P().Despawn(b);
    P().Despawn(skin);
    P().Despawn(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(P().FreeCount("Ball(Clone)"), 2u);
    EXPECT_EQ(P().Spawn("Env", "Ball", holder->transform()), b);
    EXPECT_EQ(P().Spawn("Env", "Ball", holder->transform()), a);
    EXPECT_TRUE(a->activeSelf());
    GameObject* fresh = P().Spawn("Env", "Ball", holder->transform());
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
}

// The number 1001, the literal and the std::string all lead to the key "1001(Clone)", so an object
// put back through one form is found through the others.
TEST_F(PoolTest, ANumberAndItsTextShareOneKey) {
    GameObject* s = P().Spawn("Skin", 1001, holder->transform());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name(), "1001(Clone)");
    P().Despawn(s);
    EXPECT_EQ(P().Spawn("Skin", "1001", holder->transform()), s);
    P().Despawn(s);
    EXPECT_EQ(P().Spawn("Skin", std::string("1001"), holder->transform()), s);
}

TEST_F(PoolTest, DespawnedInPlaceIsReparentedByItsNextSpawnKeepingWorldPlacement) {
    GameObject* a = P().Spawn("Env", "Ball", holder->transform());
    // With false the object stays under its old parent and is just switched off.
    P().Despawn(a, false);
    EXPECT_EQ(a->parent(), holder);
    EXPECT_FALSE(a->activeSelf());
    Vector3 world = a->transform()->position();

    // The world position (11, 2, 0) is kept under Other at (-5, 5, 0), which makes the local
    // position (16, -3, 0). The template's (1, 2, 0) is not applied again.
    EXPECT_EQ(P().Spawn("Env", "Ball", other->transform()), a);
    EXPECT_EQ(a->parent(), other);
    Near(a->transform()->position(), world);
    EXPECT_TRUE(a->activeInHierarchy());

    // Asking for a reset zeroes position and rotation but keeps the scale.
    P().Despawn(a);
    P().Spawn("Env", "Ball", holder->transform(), true);
    EXPECT_EQ(a->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(a->transform()->localEulerAngles(), Vector3(0, 0, 0));
    EXPECT_EQ(a->transform()->localScale(), Vector3(2, 2, 1));
}

TEST_F(PoolTest, DespawnToRootAndSpawnWithoutParentUseThePoolObject) {
    GameObject* a = P().Spawn("Env", "Ball", holder->transform());
    Vector3 world = a->transform()->position();
    // With true the object moves under the pool object, and Despawn hands back the object it was
    // given.
    EXPECT_EQ(P().Despawn(a, true), a);
    EXPECT_EQ(a->transform()->parent(), P().GetRoot());
    Near(a->transform()->position(), world);

    GameObject* b = P().Spawn("Env", "Ball");
    EXPECT_EQ(b, a);
    EXPECT_EQ(b->transform()->parent(), P().GetRoot());
    // Without a parent the flags follow the name directly: a reset is asked for, a forced load is
    // not.
    GameObject* c = P().Spawn("Skin", 1001, true, false);
    EXPECT_EQ(c->transform()->parent(), P().GetRoot());
}

// Once its root is destroyed, GetRoot has to answer null, not a stale pointer. Putting back and
// spawning still work, with objects placed at the top level instead.
TEST_F(PoolTest, WithoutItsRootThePoolUsesTheTopLevel) {
    GameObject* a = P().Spawn("Env", "Ball", holder->transform());
    E().DestroyImmediate(P().GetRoot()->gameObject());  // as a scene load does
    EXPECT_EQ(P().GetRoot(), nullptr);

    Vector3 world = a->transform()->position();
    P().Despawn(a, true);
    EXPECT_EQ(a->parent(), nullptr);
    Near(a->transform()->position(), world);

    GameObject* b = P().Spawn("Env", "Ball");
    EXPECT_EQ(b, a);
    EXPECT_EQ(b->parent(), nullptr);
    GameObject* c = P().Spawn("Env", "Ball");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_EQ(c->transform()->localPosition(), Vector3(1, 2, 0));
}

// The object is filed as "Renamed", but Spawn looks under "Ball(Clone)", so it finds nothing there
// and builds a new ball.
TEST_F(PoolTest, ObjectsAreFiledUnderTheirCurrentName) {
    GameObject* a = P().Spawn("Env", "Ball", holder->transform());
    a->SetName("Renamed");
    P().Despawn(a);
    EXPECT_EQ(P().FreeCount("Renamed"), 1u);
    EXPECT_EQ(P().FreeCount("Ball(Clone)"), 0u);
    EXPECT_NE(P().Spawn("Env", "Ball", holder->transform()), a);
}

TEST_F(PoolTest, ClearForgetsPooledObjectsWithoutDestroyingThem) {
    GameObject* a = P().Spawn("Env", "Ball", holder->transform());
    P().Despawn(a);
    // An entry is put in by hand, so the empty check below has something to lose no matter what
    // Spawn itself caches.
    P().templateCache["Ball"] = E().resources.LoadPrefab("Prefab/Env/Ball");
    P().Clear();
    EXPECT_TRUE(P().freeLists.empty());
    EXPECT_TRUE(P().templateCache.empty());
    GameObject* b = P().Spawn("Env", "Ball", holder->transform());
    EXPECT_NE(b, a);
    // Both a and b are children of Holder with the same name; Find returns a because it is the
    // earlier one.
    EXPECT_EQ(holder->Find("Ball(Clone)"), a);  // still there, inactive
    EXPECT_FALSE(a->activeSelf());
}

TEST_F(PoolTest, MissingTemplateLogsAndGivesNoObject) {
    EXPECT_EQ(P().Spawn("Trap", "Trap-1", holder->transform()), nullptr);
    EXPECT_TRUE(Logged("Failed Load_UIPrefab from Prefab/Trap/Trap-1"));
    // A failed load leaves no half-made child behind.
    EXPECT_EQ(holder->transform()->childCount(), 0);
}

// The cache is keyed by the bare name, without the folder. Ghost has no file on disk, so the first
// Spawn can succeed through the cache alone.
TEST_F(PoolTest, CachedTemplatesServeUnlessALoadIsForced) {
    auto inMemory = std::make_shared<engine::Prefab>();
    inMemory->path = "memory";
    inMemory->tree = {{"name", "Ghost"}, {"position", {0, 7, 0}}};
    P().templateCache["Ghost"] = inMemory;
    GameObject* g = P().Spawn("Env", "Ghost", holder->transform());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->name(), "Ghost(Clone)");
    EXPECT_EQ(g->transform()->localPosition(), Vector3(0, 7, 0));
    // The last flag forces a load from disk, which passes over the cache and fails. The first
    // Ghost was not put back, so there is no free object to hand out either.
    EXPECT_EQ(P().Spawn("Env", "Ghost", holder->transform(), false, true), nullptr);
    EXPECT_TRUE(Logged("Failed Load_UIPrefab from Prefab/Env/Ghost"));
}

// The second Despawn is refused and logged. If it were filed twice, two callers would get the same
// object.
TEST_F(PoolTest, AnObjectDespawnedTwiceIsHandedOutOnce) {
    GameObject* a = P().Spawn("Env", "Ball", holder->transform());
    P().Despawn(a);
    P().Despawn(a);
    EXPECT_EQ(P().FreeCount("Ball(Clone)"), 1u);
    EXPECT_TRUE(Logged("already in the pool"));
    GameObject* first = P().Spawn("Env", "Ball", holder->transform());
    GameObject* second = P().Spawn("Env", "Ball", holder->transform());
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a);
}

TEST_F(PoolTest, PooledObjectsDestroyedElsewhereAreSkipped) {
    GameObject* a = P().Spawn("Env", "Ball", holder->transform());
    GameObject* b = P().Spawn("Env", "Ball", holder->transform());
    P().Despawn(a);
    P().Despawn(b);
    // The destroyed object is still at the front of the list, so Spawn has to pass over it and
    // give b.
    E().DestroyImmediate(a);
    EXPECT_EQ(P().Spawn("Env", "Ball", holder->transform()), b);
    // Null is accepted and handed straight back.
    EXPECT_EQ(P().Despawn(nullptr), nullptr);
}

}  // namespace
