/*
 * Builds objects from one JSON template and steps frames to check how clips drive scale, alpha and
 * a child's active flag, and how a particle system runs out. The tests read the state between
 * calls to Frames, where 15 frames make 0.25 s, so each frame count is chosen to land before, on
 * or after a key time. The engine and the frame stepping come from the EngineTest base.
 */
#include <gtest/gtest.h>

#include "engine/render/animation.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/canvas_group.hpp"
#include "support/test_engine.hpp"

using namespace engine;

namespace {

// COMPONENT and EXTRA are placeholders, and the text only parses as JSON once both are replaced.
const char* kClipTemplate = R"({"name":"Badge","components":[
  {"type":"CanvasGroup"},
  {"type":"COMPONENT","clips":[
    {"name":"Pop","length":0.5,"channels":[
      {"path":"","property":"scale","keys":[[0,0,0,1],[0.5,2,2,1]]},
      {"path":"","property":"alpha","keys":[[0,0],[0.25,1]]},
      {"path":"star","property":"active","keys":[[0,0],[0.3,1]]}]},
    {"name":"Hide","length":0.2,"channels":[{"path":"","property":"alpha","keys":[[0,1],[0.2,0]]}]}]
    EXTRA}],
  "children":[{"name":"star"}]})";

class AnimationTest : public EngineTest {
protected:
    // The extra text lands right after the closing bracket of the clips array, so a non-empty one
    // must begin with a comma.
    GameObject* Make(const std::string& component, const std::string& extra) {
        std::string text = kClipTemplate;
        text.replace(text.find("COMPONENT"), 9, component);
        text.replace(text.find("EXTRA"), 5, extra);
        Prefab p{"test", nlohmann::json::parse(text)};
        return E().Instantiate(p);
    }
};

TEST_F(AnimationTest, AnimationPlaysItsDefaultClipFromTheStartOnEachActivation) {
    GameObject* go = Make("Animation", "");
    auto* group = go->GetComponent<ui::CanvasGroup>();
    GameObject* star = go->Find("star");
    // The keys at time 0 are applied during Instantiate, before any frame has run.
    EXPECT_EQ(go->transform()->localScale(), Vector3(0, 0, 1));
    EXPECT_FALSE(star->activeSelf());
    Frames(15);  // 0.25 s
    // Halfway through the 0.5 s clip the scale has gone from 0 to 1 on its way to 2. The star's
    // key is at 0.3 s, and the flag does not change ahead of it.
    EXPECT_NEAR(go->transform()->localScale().x, 1, 0.01f);
    EXPECT_NEAR(group->alpha, 1, 1e-4f);
    EXPECT_FALSE(star->activeSelf());
    Frames(15);
    EXPECT_TRUE(star->activeSelf());
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 1));
    EXPECT_FALSE(go->GetComponent<Animation>()->isPlaying());
    go->SetActive(false);
    go->SetActive(true);
    // Read without a frame in between: activation itself rewinds the clip and applies its first
    // keys.
    EXPECT_EQ(go->transform()->localScale(), Vector3(0, 0, 1));
    // A copy carries the clips.
    GameObject* copy = E().Instantiate(go);
    ASSERT_EQ(copy->GetComponent<Animation>()->clips.size(), 2u);
    EXPECT_EQ(copy->GetComponent<Animation>()->clips[0].channels.size(), 3u);
}

TEST_F(AnimationTest, AnimatorTriggersPlayTheirClipsAndAreDroppedWhileInactive) {
    GameObject* go = Make("Animator", R"(,"triggers":{"Show":"Pop","Lock":"Hide"})");
    auto* anim = go->GetComponent<Animator>();
    auto* group = go->GetComponent<ui::CanvasGroup>();
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_TRUE(anim->SetTrigger("Show"));
    Frames(40);
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 1));
    EXPECT_TRUE(anim->SetTrigger("Lock"));
    Frames(20);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    go->SetActive(false);
    // The return value tells whether the trigger was taken.
    EXPECT_FALSE(anim->SetTrigger("Show"));
    go->SetActive(true);
    Frames(40);
    EXPECT_FLOAT_EQ(group->alpha, 0);  // the dropped trigger never plays
    EXPECT_FALSE(anim->SetTrigger("Nope"));
    // An unknown trigger leaves the current clip in place.
    EXPECT_EQ(anim->currentClip(), "Hide");
}

TEST_F(AnimationTest, ParticleSystemEmitsForItsDurationAndEnds) {
    auto* ps = E().CreateGameObject("fx")->AddComponent<ParticleSystem>();
    ps->duration = 0.5f;
    ps->burstCount = 8;
    ps->emissionRate = 20;
    ps->startLifetime = 0.3f;
    ps->Play();
    // The burst comes out inside Play, before the first frame.
    EXPECT_EQ(ps->particles().size(), 8u);
    EXPECT_TRUE(ps->isEmitting());
    Frames(15);
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_FALSE(ps->particles().empty());
    // 35 frames are about 0.58 s, past the duration of 0.5 s. Particles live 0.3 s, so the next 30
    // frames outlast the last of them.
    Frames(20);
    EXPECT_FALSE(ps->isEmitting());
    Frames(30);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->particles().empty());
}

}  // namespace
