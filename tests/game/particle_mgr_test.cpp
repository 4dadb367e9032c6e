/*
 * Requests particle effects through the event bus and follows them from creation to their return
 * to the object pool. A request carries the effect type, a flag for attaching, and either a
 * position or a parent transform. The effect is played at once, and a routine gives it back after
 * its duration, so the tests advance frames to see it inactive and reusable. The pool and the
 * particle manager are singletons, and both fixtures initialise the pool first.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_system.hpp"
#include "engine/scene/layers.hpp"
#include "game/core/co_delegator.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/particle_mgr.hpp"
#include "game/core/pool_mgr.hpp"
#include "support/payload_faults.hpp"
#include "support/test_engine.hpp"
#include "ui_test_support.hpp"

using game::core::EventMgr;
using game::core::GameEvent;
using game::core::ParticleMgr;
using game::core::ParticleType;
using game::core::PoolMgr;

namespace {

class ParticleMgrTest : public EngineTest {
protected:
    ParticleMgrTest() {
        PoolMgr::Instance().Init();
        ParticleMgr::Instance().Init();
    }
    // Dispatch runs its handlers before it returns, so the effect can be looked up straight away.
    // The last listed system is taken as the new one, so use this only for requests that do
    // produce an effect.
    engine::GameObject* Request(ParticleType t, engine::Vector3 at) {
        EventMgr::Dispatch<GameEvent::CreateParticle>(t, false, at);
        return E().FindObjectsOfType<engine::ParticleSystem>().back()->gameObject();
    }
};

TEST_F(ParticleMgrTest, EffectsArePlacedPlayedAndReturnedInOrder) {
    engine::GameObject* a = Request(ParticleType::Join, {1, 2, 0});
    engine::GameObject* b = Request(ParticleType::Join, {3, 4, 0});
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "Join(Clone)");
    EXPECT_EQ(a->transform()->position(), engine::Vector3(1, 2, 0));
    EXPECT_TRUE(a->GetComponent<engine::ParticleSystem>()->isEmitting());
    float duration = a->GetComponent<engine::ParticleSystem>()->duration;
    EXPECT_GT(duration, 0.f);
    // Frames are counted at 60 per second. The three extra ones cover the fraction lost in the
    // cast and the routine's own steps: a duration of 0.5 would give 33 frames.
    Frames(static_cast<int>(duration * 60) + 3);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    // The pool is keyed by the instance's name, "(Clone)" included.
    EXPECT_EQ(PoolMgr::Instance().FreeCount("Join(Clone)"), 2u);
    // Reuse is first in, first out: a was returned before b and comes back before b.
    EXPECT_EQ(Request(ParticleType::Join, {}), a);
    EXPECT_EQ(Request(ParticleType::Join, {}), b);
    // Finished routines stay in the list, so the two that ended and the two just started make
    // four.
    EXPECT_EQ(ParticleMgr::Instance().recycleRoutines.size(), 4u);
}

TEST_F(ParticleMgrTest, GameOverAbandonsThePendingReturns) {
    engine::GameObject* a = Request(ParticleType::Eat, {});
    Frames(60);  // returned
    engine::GameObject* b = Request(ParticleType::Eat, {});
    EXPECT_EQ(a, b);
    // This stops the routine that would have returned b. The 120 frames that follow are twice what
    // the first effect needed, so b staying active is no matter of timing.
    EventMgr::Dispatch<GameEvent::GameOver>();
    EXPECT_TRUE(ParticleMgr::Instance().recycleRoutines.empty());
    Frames(120);
    EXPECT_TRUE(b->activeSelf());  // never given back
    engine::GameObject* c = Request(ParticleType::Eat, {});
    // With b still out the pool has nothing to reuse, and a new object is made.
    EXPECT_NE(c, b);
}

TEST_F(ParticleMgrTest, AttachedEffectsSitEightUnitsAlongTheParentAndFollowIt) {
    engine::GameObject* fish = E().CreateGameObject("fish");
    fish->transform()->SetPosition({5, 5, 0});
    // With the flag true the third value is a parent transform instead of a position.
    EventMgr::Dispatch<GameEvent::CreateParticle>(ParticleType::Merge, true, fish->transform());
    engine::GameObject* fx = fish->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(fx->transform()->localPosition(), engine::Vector3(0, 0, 8));
    fish->transform()->SetPosition({6, 5, 0});
    EXPECT_FLOAT_EQ(fx->transform()->position().x, 6);
}

TEST_F(ParticleMgrTest, StarIsDrawnOnTheUiLayerAndBadRequestsAreLogged) {
    engine::GameObject* star = Request(ParticleType::Star, {});
    EXPECT_EQ(star->layer(), engine::Layers::UI);
    size_t before = E().FindObjectsOfType<engine::ParticleSystem>().size();
    {
        // The untyped Dispatch accepts values of the wrong kind, so the mismatch is found at run
        // time. The block limits the expected fault to this one call.
        ExpectPayloadFaults faults;  // a name is not an effect type: the bus drops the request
        EventMgr::Dispatch(GameEvent::CreateParticle, {std::string("Join"), false, engine::Vector3{}});
        EXPECT_EQ(faults.count(), 1u);
    }
    // Here the value has the right type, so it passes the bus, and the handler itself has to
    // refuse the number.
    EventMgr::Dispatch<GameEvent::CreateParticle>(static_cast<ParticleType>(9), false, engine::Vector3{});
    EXPECT_TRUE(Logged("CreateParticle with a payload that names no effect"));
    EXPECT_EQ(E().FindObjectsOfType<engine::ParticleSystem>().size(), before);
}

// With the shipped effects copied into a scratch asset folder that a test may change.
class ParticleAssetsTest : public uitest::UiTest {
protected:
    ParticleAssetsTest() {
        PoolMgr::Instance().Init();
        ParticleMgr::Instance().Init();
    }
};

TEST_F(ParticleAssetsTest, AMissingTemplateIsReportedAndStartsNoReturn) {
    // The file is removed after Init() and the request still fails, so the template is loaded on
    // demand.
    std::filesystem::remove(root_ / "Prefab" / "Particles" / "Bubbles.json");
    EventMgr::Dispatch<GameEvent::CreateParticle>(ParticleType::Bubbles, false, engine::Vector3{});
    EXPECT_EQ(LogCount("Failed Load_UIPrefab from Prefab/Particles/Bubbles"), 1);
    // A routine started without an effect would later try to return nothing.
    EXPECT_TRUE(ParticleMgr::Instance().recycleRoutines.empty());
    EXPECT_TRUE(E().FindObjectsOfType<engine::ParticleSystem>().empty());
}

TEST_F(ParticleAssetsTest, AfterASceneLoadReturnedEffectsGoToTheTopLevel) {
    E().LoadSceneImmediate("Empty");  // the pool root went with the old scene
    ASSERT_EQ(PoolMgr::Instance().GetRoot(), nullptr);
    EventMgr::Dispatch<GameEvent::CreateParticle>(ParticleType::Eat, false, engine::Vector3{2, 3, 0});
    engine::GameObject* fx = E().FindObjectsOfType<engine::ParticleSystem>().back()->gameObject();
    Frames(90);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(fx->transform()->parent(), nullptr);
    // Being returned without a pool root leaves the effect where it was played, and it still
    // counts as free below.
    EXPECT_EQ(fx->transform()->position(), engine::Vector3(2, 3, 0));
    EXPECT_EQ(PoolMgr::Instance().FreeCount("Eat(Clone)"), 1u);
}

}  // namespace
