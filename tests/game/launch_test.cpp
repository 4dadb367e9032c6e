/*
 * Loads the "Main" scene, steps it frame by frame and checks what the start-up object has brought
 * up at each point. The state goes from None to Loading in the first frame and then to Main, and
 * the tests read it, the singletons' Exists() and the captured log as evidence. Boot() has to come
 * first in a start-up test, and anything the start-up reads, such as the device language, has to
 * be set before it. The last test needs no scene and covers the component singleton itself.
 */
#include "game/boot/launch.hpp"
#include "engine/ui/text.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/core/co_delegator.hpp"
#include "game/core/game_state_mgr.hpp"
#include "game/platform/sound_mgr.hpp"
#include "game/progression/gold_mgr.hpp"
#include "support/test_engine.hpp"

using game::core::GameState;
using game::core::GameStateMgr;

namespace {

class LaunchTest : public EngineTest {
protected:
    // The threshold is lowered before the load so that Debug lines written while the scene loads
    // are captured. A failed ASSERT leaves this helper only; the calling test carries on.
    void Boot() {
        E().log.SetThreshold(engine::LogLevel::Debug);
        ASSERT_TRUE(E().LoadSceneImmediate("Main"));
    }
};

TEST_F(LaunchTest, StartsUpOverFramesInTheFixedOrder) {
    Boot();
    EXPECT_EQ(LogCount(" Launch Awake Begin......"), 1);
    // Created and kept alive across loads, with its routine host and sound manager.
    auto* launch = E().FindObjectOfType<game::boot::Launch>();
    ASSERT_NE(launch, nullptr);
    EXPECT_NE(launch->gameObject()->GetComponent<game::core::CoDelegator>(), nullptr);
    EXPECT_NE(launch->gameObject()->GetComponent<game::platform::SoundMgr>(), nullptr);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::None);
    EXPECT_FALSE(game::arena::MatchMgr::Exists());

    Frames(1);
    // First frame: loading, and the per-frame ticks already ran; managers wait for the tables.
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Loading);
    EXPECT_TRUE(game::arena::MatchMgr::Exists());
    EXPECT_FALSE(game::progression::GoldMgr::Exists());

    // The second argument bounds the wait, so a start-up that stalls fails here instead of running
    // on.
    ASSERT_TRUE(backend_.RunUntil([] { return GameStateMgr::Instance().curState == GameState::Main; }, 600));
    EXPECT_TRUE(game::progression::GoldMgr::Exists());
    EXPECT_FALSE(Logged("The Same State, Please Check Code"));
}

// The first scene's texts are made before the tables: they are not looked up then, and read in
// the device's language once the tables are in (the key is the English text, so Chinese shows it).
TEST_F(LaunchTest, TheFirstScenesTextsReadInTheDevicesLanguageOnceTheTablesAreIn) {
    E().platform.device.language = engine::SystemLanguage::ChineseSimplified;
    Boot();
    engine::GameObject* go = E().FindRoot("OskManager")->Find("Canvas/btnGo/txtGo");
    ASSERT_NE(go, nullptr);
    auto* text = go->GetComponent<engine::ui::Text>();
    // The same component is read again after the tables are in, so its text has to be refreshed in
    // place.
    EXPECT_EQ(text->text(), "Go");
    ASSERT_TRUE(backend_.RunUntil([] { return GameStateMgr::Instance().curState == GameState::Main; }, 600));
    EXPECT_EQ(text->text(), "前往");
    EXPECT_FALSE(Logged("error RefLanguage key:"));
}

TEST_F(LaunchTest, ASecondStartUpObjectNeverStartsUpOrTicks) {
    Boot();
    ASSERT_TRUE(backend_.RunUntil([] { return GameStateMgr::Instance().curState == GameState::Main; }, 600));
    // Dropping the first start-up's lines makes the counts below belong to the second object
    // alone. That object still writes its first Awake line before it is recognised as a duplicate,
    // hence 1 and not 0.
    E().log.ClearCaptured();
    E().LoadScene("Main");
    Frames(1);
    EXPECT_EQ(LogCount(" Launch Awake Begin......"), 1);
    EXPECT_EQ(LogCount("has instance destory CoDelegator"), 1);
    // The extra frames give a surviving duplicate time to show itself by ticking or by entering a
    // state again.
    Frames(30);
    EXPECT_EQ(E().FindObjectsOfType<game::boot::Launch>().size(), 1u);
    EXPECT_EQ(E().FindObjectsOfType<game::core::CoDelegator>().size(), 1u);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
    EXPECT_FALSE(Logged("The Same State, Please Check Code"));
}

TEST_F(LaunchTest, ComponentSingletonMakesOneAndRemovesDuplicates) {
    auto* s = game::platform::SoundMgr::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameObject()->name(), "SoundMgr");
    EXPECT_EQ(game::platform::SoundMgr::Instance(), s);
    auto* other = E().CreateGameObject("dup")->AddComponent<game::platform::SoundMgr>();
    (void)other;
    // The refusal is logged during AddComponent, but the duplicate's object is looked for only
    // after a frame has passed.
    EXPECT_TRUE(Logged("has instance destory SoundMgr"));
    Frames(1);
    EXPECT_EQ(E().FindRoot("dup"), nullptr);
    // Once the kept instance is destroyed, Instance() has to build a new one and not hand out the
    // old pointer.
    E().Destroy(s->gameObject());
    Frames(1);
    auto* again = game::platform::SoundMgr::Instance();
    EXPECT_NE(again, nullptr);
    EXPECT_NE(E().FindRoot("SoundMgr"), nullptr);
}

}  // namespace
