/*
 * Puts the game's "Main" scene on top of a chosen host, then checks which calls reach that host
 * and what the host draws and reports back. Tests on the base fixture boot with a scripted host
 * and read its recorded calls; tests on the derived fixture find a desktop host already booted and
 * look at its overlays. The engine moves by counted frames, so the frame counts in a test decide
 * which state it sees.
 */
#include <memory>
#include <string>

#include "engine/backend/headless/scripted_host.hpp"
#include "engine/platform/desktop_host.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_state_mgr.hpp"
#include "game/platform/ads_mgr.hpp"
#include "game/platform/back_key_mgr.hpp"
#include "game/refdata/ref_language.hpp"
#include "support/test_engine.hpp"

using game::platform::AdsMgr;

namespace {

// The whole game on the scene "Main", with the host the test puts in place.
class HostedGameTest : public EngineTest {
protected:
    // The host goes in before the scene is loaded, so that objects starting with the scene already
    // find it. The wait for the main state is bounded at 600 frames; a game that never gets there
    // fails the assertion instead of hanging the test.
    void Boot(std::shared_ptr<engine::HostActivity> host) {
        E().platform.host = std::move(host);
        ASSERT_TRUE(E().LoadSceneImmediate("Main"));
        using game::core::GameState;
        using game::core::GameStateMgr;
        ASSERT_TRUE(
            backend_.RunUntil([] { return GameStateMgr::Instance().curState == GameState::Main; }, 600));
        ASSERT_NE(AdsMgr::ins(), nullptr);
    }
    void PressBack() {
        E().input.PushKey(engine::Key::Escape);
        Frames(1);
    }
    static std::string TextOf(engine::GameObject* go, const std::string& path) {
        engine::GameObject* t = go ? go->Find(path) : nullptr;
        auto* text = t ? t->GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // The return type has to stay void, because ASSERT_NE leaves the function with a plain return.
    static void Press(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        go->GetComponent<engine::ui::Button>()->Press();
    }
};

class DesktopHostTest : public HostedGameTest {
protected:
    // A fatal failure inside Boot ends the test here: GoogleTest skips the body once SetUp has
    // failed fatally.
    void SetUp() override {
        engine::DesktopHost::Options o;
        // The lookup runs when the host asks for a text, not when the options are built, which is
        // before the scene is loaded.
        o.translate = [](const std::string& key) { return game::refdata::RefLanguage::Get(key); };
        desktop = std::make_shared<engine::DesktopHost>(o);
        Boot(desktop);
    }
    // The same object as E().platform.host, kept under its concrete type so that tests can reach
    // the overlays.
    std::shared_ptr<engine::DesktopHost> desktop;
};

TEST_F(HostedGameTest, OneBackKeyPressSendsBothQuitCallsToTheHost) {
    auto host = std::make_shared<engine::ScriptedHost>();
    Boot(host);
    PressBack();
    EXPECT_EQ(host->Count("Quit"), 1);
    EXPECT_EQ(host->Count("onQuitGame"), 1);
    EXPECT_TRUE(host->Last("Quit")->args.empty());
    // Equal frame numbers show that both calls come from the one key press.
    EXPECT_EQ(host->Last("Quit")->frame, host->Last("onQuitGame")->frame);
    Frames(3);
    EXPECT_EQ(host->Count("Quit"), 1);  // no key, no call

    host->failing = {"Quit", "onQuitGame"};  // a failing host leaves the game running
    PressBack();
    Frames(2);
    EXPECT_FALSE(E().quitRequested);
    EXPECT_TRUE(Logged("host call onQuitGame() failed"));
}

TEST_F(HostedGameTest, TheBackKeyWithoutTheActivityLookupReachesOnlyTheBridge) {
    auto host = std::make_shared<engine::ScriptedHost>();
    Boot(host);
    // The "Quit" call depends on this reference and "onQuitGame" does not, so dropping it loses
    // the first call and keeps the second.
    game::platform::BackKeyMgr::Instance().activity.reset();
    PressBack();
    EXPECT_EQ(host->Count("Quit"), 0);
    EXPECT_EQ(host->Count("onQuitGame"), 1);
}

TEST_F(DesktopHostTest, TheBackKeyClosesTheWindowOnce) {
    PressBack();
    EXPECT_TRUE(E().quitRequested);
    // One press sends two quit calls. The first closes the window, the second only logs that it is
    // already closing, so the count stays at 1.
    EXPECT_EQ(desktop->closeCount(), 1);
    EXPECT_EQ(LogCount("host: quit, the window closes"), 1);
    EXPECT_EQ(LogCount("host: the window is already closing"), 1);
}

TEST_F(DesktopHostTest, TheTestVideoStaysUpAcrossTheSceneReloadThenReportsItselfWatched) {
    AdsMgr* ads = AdsMgr::ins();
    int rewards = 0;
    ASSERT_TRUE(ads->RequestRewardVideoAd([&] { ++rewards; }));
    // The reward callback has run by the time the request returns, while the video is still up.
    // The check for 1 at the end shows that the watched report does not pay a second time.
    EXPECT_EQ(rewards, 1);
    engine::GameObject* overlay = desktop->rewardOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(TextOf(overlay, "Panel/Mark"), "TEST AD: rewarded video");
    EXPECT_EQ(TextOf(overlay, "Panel/Countdown"), "3 s");

    E().LoadScene("Main");  // the game goes back to the menu while the video shows
    // After 70 frames the countdown has gone from "3 s" to "2 s"; the 115 below make 185 in all,
    // enough for the video to end by itself.
    Frames(70);
    EXPECT_EQ(desktop->rewardOverlay(), overlay);
    EXPECT_EQ(TextOf(overlay, "Panel/Countdown"), "2 s");
    EXPECT_FALSE(ads->rewardReady);

    Frames(115);
    EXPECT_EQ(desktop->rewardOverlay(), nullptr);
    EXPECT_TRUE(ads->rewardReady);  // the host reported the video watched
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(AdsMgr::ins(), ads);
}

TEST_F(DesktopHostTest, ClosingTheTestVideoEarlyLeavesReadinessToTheCooldown) {
    AdsMgr* ads = AdsMgr::ins();
    ASSERT_TRUE(ads->RequestRewardVideoAd([] {}));
    // Well short of the video's full run, so the overlay is still there to be closed by hand.
    Frames(30);
    Press(desktop->rewardCloseButton());
    Frames(2);
    EXPECT_EQ(desktop->rewardOverlay(), nullptr);
    EXPECT_FALSE(ads->rewardReady);
    EXPECT_TRUE(Logged("_onAdClose:"));
    EXPECT_FALSE(Logged("_onAdComplete:"));
}

TEST_F(DesktopHostTest, InterstitialsBannersToastsAndDialogsAreShownOnScreen) {
    AdsMgr* ads = AdsMgr::ins();
    int closed = 0;
    ads->RequestNativeInterstitialAd([&] { ++closed; });
    ASSERT_NE(desktop->interstitialTag(), nullptr);
    EXPECT_EQ(TextOf(desktop->interstitialTag(), "Mark"), "TEST AD: interstitial");
    Frames(125);
    EXPECT_EQ(desktop->interstitialTag(), nullptr);
    EXPECT_EQ(closed, 1);

    ads->ShowBanner(1200);
    ASSERT_NE(desktop->bannerStrip(), nullptr);
    ads->CloseBanner(1200);
    Frames(1);
    EXPECT_EQ(desktop->bannerStrip(), nullptr);

    // A failed rewarded video: the bridge's toast is drawn, then goes.
    desktop->Send({"SDKManager", "onAdFailed", engine::ScriptedHost::AdJson("101")});
    Frames(1);
    ASSERT_NE(desktop->toast(), nullptr);
    EXPECT_EQ(TextOf(desktop->toast(), "Text"), "暂无广告资源");
    Frames(160);
    EXPECT_EQ(desktop->toast(), nullptr);

    ads->ShowPrivacyDialog(1);
    ASSERT_NE(desktop->dialog(), nullptr);
    EXPECT_EQ(TextOf(desktop->dialog(), "Panel/Title"), "Age Rating Notice");
    // Asking for the other page while one is open changes the title, and a single press of the
    // button then leaves no dialog behind.
    ads->ShowPrivacyDialog(0);
    EXPECT_EQ(TextOf(desktop->dialog(), "Panel/Title"), "Privacy Policy");
    Press(desktop->dialogButton());
    Frames(1);
    EXPECT_EQ(desktop->dialog(), nullptr);
}

TEST_F(DesktopHostTest, AMethodTheHostDoesNotKnowFailsTheCall) {
    EXPECT_THROW(desktop->Call("grantEverything", {}), engine::HostError);
    EXPECT_EQ(desktop->Call("getChannel", {}), "");
    EXPECT_NO_THROW(desktop->Call("showWaterFallPatchAd", {10001}));
}

}  // namespace
