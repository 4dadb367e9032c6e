/*
 * Drives the ads bridge against a scripted host that records each call made to it and can send
 * messages back. Requests go out as named host methods with a slot number, and replies arrive by
 * method name with a JSON text whose param names the slot. The bridge looks that slot up in its
 * reward, fail, show and close tables and runs the stored action. Replies are queued and handled
 * in the next frame, so a test has to advance a frame before it checks their effect. Waiting is
 * counted in frames at 60 per second, which is why time limits are checked slightly before and
 * slightly after.
 */
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ads_fixture.hpp"
#include "engine/platform/prefs_store.hpp"

using game::platform::AdRequestType;
using game::platform::DescribeAdRequest;
using HostArgs = engine::HostArgs;

namespace {

TEST_F(AdsTest, TheBridgeIsNamedKeptAcrossLoadsAndASecondOneIsRemovedAtOnce) {
    AdsMgr* ads = MakeBridge();
    EXPECT_EQ(AdsMgr::ins(), ads);
    // The fixture creates the object as "Bridge"; the component renames it, and host messages are
    // addressed to the new name.
    EXPECT_EQ(ads->gameObject()->name(), "SDKManager");
    // This entry is a marker: finding it after the scene load proves that the same instance
    // survived with its tables.
    ads->closeCallbacks[16] = [] {};

    engine::GameObject* second = E().CreateGameObject("Later");
    second->AddComponent<AdsMgr>();
    EXPECT_EQ(E().FindRoot("Later"), nullptr);  // gone before the next frame
    EXPECT_EQ(AdsMgr::ins(), ads);

    ASSERT_TRUE(E().LoadSceneImmediate("Main"));
    Frames(2);
    EXPECT_EQ(AdsMgr::ins(), ads);
    EXPECT_EQ(E().FindObjectsOfType<AdsMgr>().size(), 1u);
    EXPECT_EQ(ads->closeCallbacks.count(16), 1u);
    EXPECT_EQ(host->Count("getChannel"), 1);  // the first frame ran once
}

TEST_F(AdsTest, TheFirstFrameAsksForTheChannelAndOnlyItsOwnChannelInitialisesPlacements) {
    // The answer has to be in place before MakeBridge(), whose first frame asks for it.
    host->answers["getChannel"] = "other";
    AdsMgr* ads = MakeBridge();
    EXPECT_FALSE(ads->sdkUnavailable);
    EXPECT_EQ(ads->channel, "other");
    EXPECT_EQ(host->Methods(), std::vector<std::string>{"getChannel"});
    // Longer than the delay after which the floating icon appears on the matching channel, so a
    // count of 0 means that it was not scheduled.
    Wait(4);
    EXPECT_EQ(host->Count("showWaterFallFloatIconAd"), 0);
}

TEST_F(AdsTest, TheWaterfallChannelInitialisesFivePlacementsThenTheFloatingIcon) {
    host->answers["getChannel"] = "brambix";
    // This setting ends up as the second argument of the banner's call; the other placements pass
    // an empty text there.
    E().platform.settings.Set("bannerNetworkId", "net-7");
    MakeBridge();
    std::vector<std::pair<std::string, HostArgs>> want = {
        {"getChannel", {}},
        {"initWaterFallBannerAd", {"Banner1", "net-7", 1200, -1}},
        {"initWaterFallPatchAd", {"Patch1", "", 10001, -1}},
        {"initWaterFallRewardAd", {"RewardVideo1", "", 101, -1}},
        {"initWaterFallFloatIconAd", {"Float", "", 1400, -1}},
        {"initWaterFallInterstitialAd", {"Insert1", "", 16, -1}},
    };
    // The size is asserted first because the loop indexes both lists. The order of the calls is
    // checked as well as their arguments.
    ASSERT_EQ(host->calls.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(host->calls[i].method, want[i].first);
        EXPECT_EQ(host->calls[i].args, want[i].second) << want[i].first;
    }
    EXPECT_TRUE(Logged("初始化广告"));
    // The two waits put the icon's delay between 2.5 and about 3.5 seconds.
    Wait(2.5f);
    EXPECT_EQ(host->Count("showWaterFallFloatIconAd"), 0);
    Wait(1);
    ASSERT_EQ(host->Count("showWaterFallFloatIconAd"), 1);
    EXPECT_EQ(host->Last("showWaterFallFloatIconAd")->args, (HostArgs{1400}));
}

TEST_F(AdsTest, ARewardedVideoIsRewardedOnceAtAcceptanceAndRefusedDuringTheCooldown) {
    AdsMgr* ads = MakeBridge();
    int rewards = 0;
    auto reward = [&] { ++rewards; };

    // The reward runs inside the request, before any message from the host. Later completions must
    // therefore not pay again.
    EXPECT_TRUE(ads->RequestRewardVideoAd(reward));
    EXPECT_EQ(rewards, 1);
    ASSERT_EQ(host->Count("showWaterFallRewardAd"), 1);
    EXPECT_EQ(host->Last("showWaterFallRewardAd")->args, (HostArgs{101}));
    EXPECT_TRUE(Logged("OnAdRequest------Type: ShowWaterFallReward Param: 101"));

    // 3 s later, no completion yet: refused, nothing granted, the host not asked.
    Wait(3);
    EXPECT_FALSE(ads->RequestRewardVideoAd(reward));
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(host->Count("showWaterFallRewardAd"), 1);

    // The host's completion makes the next request acceptable at once, and pays nothing itself.
    Reply("onAdComplete", Ad("101"));
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(ads->rewardReady);
    Reply("onAdComplete", Ad("101"));
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(ads->RequestRewardVideoAd(reward));
    EXPECT_EQ(rewards, 2);
    // The first cooldown is still running, so its end releases this one too.
    Wait(7.2f);
    EXPECT_TRUE(ads->rewardReady);
}

TEST_F(AdsTest, WithoutACompletionTheCooldownReleasesTheNextRequestAfterTenSeconds) {
    AdsMgr* ads = MakeBridge();
    int rewards = 0;
    ASSERT_TRUE(ads->RequestRewardVideoAd([&] { ++rewards; }));
    Wait(9.8f);
    // A refused request neither grants anything nor restarts the cooldown: 0.4 s later, at about
    // 10.2 s, the next one is accepted.
    EXPECT_FALSE(ads->RequestRewardVideoAd([&] { ++rewards; }));
    Wait(0.4f);
    EXPECT_TRUE(ads->RequestRewardVideoAd([&] { ++rewards; }));
    EXPECT_EQ(rewards, 2);
}

TEST_F(AdsTest, ADemoBuildGrantsEveryRewardAtOnceAndNeverCallsTheHost) {
    AdsMgr* ads = MakeBridge(/*demo=*/true);
    int rewards = 0, done = 0;
    // Three requests in a row are accepted without a frame between them, so the cooldown does not
    // apply in a demo build.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(ads->RequestRewardVideoAd([&] { ++rewards; }));
    ads->RequestNativeInterstitialAd([&] { ++done; });
    ads->RequestWaterFallPatchAd(10001, [&] { ++done; });
    ads->ShowBanner(1200);
    ads->ShowPrivacyDialog(0);
    ads->ShowToast("hi");
    EXPECT_EQ(rewards, 3);
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(ads->sdkUnavailable);
    // Not even the channel is asked for, although the first frame has run.
    EXPECT_TRUE(host->calls.empty());
    EXPECT_FALSE(Logged("直接给奖励"));
}

TEST_F(AdsTest, AFailureMessageForTheRewardedSlotShowsTheNoAdToastAndRunsTheFailureEntry) {
    AdsMgr* ads = MakeBridge();
    int failed = 0;
    // The entry stays after it has run, so the second failure message below runs it again.
    ads->failCallbacks[101] = [&] { ++failed; };
    Reply("onAdFailed", Ad("101"));
    ASSERT_EQ(host->Count("showToast"), 1);
    EXPECT_EQ(host->Last("showToast")->args, (HostArgs{"暂无广告资源"}));
    EXPECT_EQ(failed, 1);
    // "0101" names slot 101 but is not the rewarded slot's text: no toast.
    Reply("onAdFailed", Ad("0101"));
    EXPECT_EQ(host->Count("showToast"), 1);
    // "0101" parses to the number 101, which is enough to find the entry. The toast depends on the
    // text itself.
    EXPECT_EQ(failed, 2);
}

TEST_F(AdsTest, AnInterstitialsActionRunsOnceOnCloseAndOnEveryFailure) {
    AdsMgr* ads = MakeBridge();
    int done = 0;
    ads->RequestNativeInterstitialAd([&] { ++done; });
    EXPECT_EQ(host->Last("showWaterFallInterstitialAd")->args, (HostArgs{16}));
    Reply("onAdShow", Ad("16"));
    EXPECT_EQ(done, 0);
    Reply("onAdClose", Ad("16"));
    Reply("onAdClose", Ad("16"));
    // The first close uses the action up, and the second finds nothing to run.
    EXPECT_EQ(done, 1);
    Reply("onAdFailed", Ad("16"));
    Reply("onAdFailed", Ad("16"));
    // The failure entry is separate from the close entry and is not used up: one close and two
    // failures make three.
    EXPECT_EQ(done, 3);

    // Without an action the entries are empty and the messages run nothing.
    ads->RequestNativeInterstitialAd();
    EXPECT_EQ(ads->closeCallbacks.count(16), 1u);
    // The key exists but holds an empty function. Calling an empty std::function throws, so a
    // handler has to test the entry and not just its presence.
    EXPECT_FALSE(ads->closeCallbacks[16]);
    Reply("onAdClose", Ad("16"));
    Reply("onAdFailed", Ad("16"));
    EXPECT_EQ(done, 3);
}

TEST_F(AdsTest, ThePatchAdsActionWaitsForTheHostOrRunsAtOnceWhenItCannotBeCalled) {
    AdsMgr* early = MakeBridge(false, /*firstFrame=*/false);
    int closed = 0;
    early->RequestWaterFallPatchAd(10001, [&] { ++closed; });  // before the first frame
    // Before the first frame the host cannot be called and no close message would follow, so the
    // action runs at once and the caller is not left waiting.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Logged("关闭贴片10001"));
    EXPECT_TRUE(host->calls.empty());

    Frames(1);
    early->RequestWaterFallPatchAd(10001, [&] { ++closed; });
    EXPECT_EQ(host->Last("showWaterFallPatchAd")->args, (HostArgs{10001}));
    // Now that the host has been asked, the action is held back until the close message.
    EXPECT_EQ(closed, 1);
    Reply("onAdClose", Ad("10001"));
    EXPECT_EQ(closed, 2);
    early->ClosePatchAd(10001);
    EXPECT_EQ(host->Last("closeWaterFallPatchAd")->args, (HostArgs{10001}));
}

TEST_F(AdsTest, TheBannerIsRequestedEveryFifteenSecondsUntilClosed) {
    AdsMgr* ads = MakeBridge();
    // Nothing is requested at start. The first banner comes after one full period, between 14.9
    // and 15.1 s.
    Wait(14.9f);
    EXPECT_EQ(host->Count("showWaterFallBannerAd"), 0);
    Wait(0.2f);
    ASSERT_EQ(host->Count("showWaterFallBannerAd"), 1);
    EXPECT_EQ(host->Last("showWaterFallBannerAd")->args, (HostArgs{1200}));
    EXPECT_TRUE(Logged("False刷新banner1200"));

    ads->CloseBanner(1200);
    EXPECT_EQ(host->Count("closeWaterFallBannerAd"), 1);
    EXPECT_TRUE(Logged("关闭banner1200"));
    // 31 s would hold two more periods, so an unchanged count shows that closing stops the
    // repetition.
    Wait(31);
    EXPECT_EQ(host->Count("showWaterFallBannerAd"), 1);
    // Showing requests a banner immediately and also switches the periodic request back on.
    ads->ShowBanner(1200);
    EXPECT_EQ(host->Count("showWaterFallBannerAd"), 2);
    Wait(15.1f);
    EXPECT_EQ(host->Count("showWaterFallBannerAd"), 3);
}

TEST_F(AdsTest, OnlyDeclaredCallbacksAreRoutedAndOthersAreLoggedAndDropped) {
    AdsMgr* ads = MakeBridge();
    int ran = 0;
    ads->rewardCallbacks[5] = [&] { ++ran; };
    E().log.ClearCaptured();
    // Three names that are refused: an unknown one, one that is not a declared callback, and a
    // declared one in the wrong case. Matching is therefore exact.
    Reply("grantGold", Ad("5"));
    Reply("OnHostMessage", Ad("5"));
    Reply("onadcomplete", Ad("5"));
    // The third argument addresses another object, so this message fails at the object lookup and
    // is not among the three above.
    host->Reply("onAdComplete", Ad("5"), "NoSuchObject");
    Frames(1);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(LogCount("has no such method, dropped"), 3);
    EXPECT_TRUE(Logged("no object NoSuchObject, dropped"));
    Reply("onAdComplete", Ad("5"));
    EXPECT_EQ(ran, 1);
}

TEST_F(AdsTest, MalformedHostJsonOfEveryKindIsLoggedAndIgnored) {
    AdsMgr* ads = MakeBridge();
    int ran = 0;
    // Slot 5 is the number that many of the bad texts carry, 0 is what a careless number
    // conversion would give, and 101 is the rewarded slot, whose failure shows a toast. An action
    // that ran by mistake would be counted.
    for (auto* table :
         {&ads->rewardCallbacks, &ads->failCallbacks, &ads->showCallbacks, &ads->closeCallbacks})
        for (int slot : {0, 5, 101}) (*table)[slot] = [&] { ++ran; };
    // Brackets nested 40 deep are valid JSON but must still be refused, even beside a good param.
    const std::string deep = std::string(40, '[') + std::string(40, ']');
    const std::string deepInObject = "{\"param\":\"5\",\"x\":" + deep + "}";
    const std::string huge = "{\"param\":\"5\",\"msg\":\"" + std::string(20000, 'x') + "\"}";
    // Some texts are not JSON, some are JSON but not an object, and some are objects with an
    // unusable param. The text with a zero byte is built with an explicit length, because a plain
    // C string would end at that byte.
    const std::string bad[] = {
        "",
        "   ",
        "not json",
        "{",
        "{\"param\":\"5\"",
        "[\"5\"]",
        "\"5\"",
        "5",
        "null",
        "true",
        "{\"param\":5}",
        "{\"param\":null}",
        "{\"param\":\"\"}",
        "{\"param\":\"five\"}",
        "{\"param\":\"5x\"}",
        "{\"param\":\"1e2\"}",
        "{\"param\":\"99999999999\"}",
        "{\"param\":\"+-5\"}",
        "{\"type\":\"a\"}",
        deep,
        deepInObject,
        huge,
        std::string("{\"param\":\"5\0\"}", 15),
        "{\"param\":\"\\ud800\"}",
    };
    // Five methods with 24 texts each make 120 messages in one frame. That stays below the queue
    // bound of 256 checked further down, so none is lost before it is examined.
    for (const char* method : {"onAdShow", "onAdClose", "onAdComplete", "onAdFailed", "paySuccess"}) {
        for (const std::string& text : bad) host->Reply(method, text);
    }
    Frames(1);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(host->Count("showToast"), 0);
    // Each one says why it was ignored; the well-formed ones name a bad slot.
    EXPECT_GE(LogCount("payload refused"), 5 * 12);
    // The factor is four and not five because paySuccess logs its param without looking up a slot.
    EXPECT_GE(LogCount("param is not a slot id"), 4 * 7);
    // A message longer than the host channel allows never reaches the bridge.
    host->Reply("onAdShow", "{\"param\":\"5\",\"msg\":\"" + std::string(70000, 'y') + "\"}");
    Frames(1);
    EXPECT_TRUE(Logged("bytes long, dropped"));
    // Still working afterwards.
    Reply("onAdShow", Ad("5"));
    EXPECT_EQ(ran, 1);
}

TEST(HostPayloadTest, ASlotIsAnOptionalMinusAndDecimalDigitsWithinInt32) {
    // Leading zeros are allowed and both int32 limits are included, while one step beyond either
    // is refused. The lowest value is written as -2147483647 - 1 because 2147483648 does not fit
    // an int literal.
    const std::pair<std::string, std::optional<int>> cases[] = {
        {"101", 101},
        {"0101", 101},
        {"-1", -1},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"", std::nullopt},
        {" 101", std::nullopt},
        {"101 ", std::nullopt},
        {"+101", std::nullopt},
        {"101\n", std::nullopt},
        {"\t101", std::nullopt},
        {"-", std::nullopt},
        {"--1", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"0x10", std::nullopt},
        {"1e2", std::nullopt},
        {"10 1", std::nullopt},
        {std::string("101\0", 4), std::nullopt},
        {"\xef\xbc\x91\xef\xbc\x90\xef\xbc\x91", std::nullopt},  // full-width digits
    };
    for (const auto& [text, slot] : cases)
        EXPECT_EQ(game::platform::ParseSlot(text), slot) << '"' << text << '"';
}

TEST_F(AdsTest, ASlotWithBlanksOrASignIsRefusedWithALogLine) {
    AdsMgr* ads = MakeBridge();
    int ran = 0;
    ads->rewardCallbacks[101] = [&] { ++ran; };
    for (const char* param : {" 101", "+101", "101\n", "101 "}) Reply("onAdComplete", Ad(param));
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(Logged("host message onAdComplete: param is not a slot id: \" 101\""));
    // The offending param is quoted with its line feed written as backslash and n, so the entry
    // stays on one line.
    EXPECT_TRUE(Logged("param is not a slot id: \"101\\n\""));
    EXPECT_EQ(LogCount("param is not a slot id"), 4);
    // Shows that the entry was reachable all along: leading zeros are accepted, blanks and a plus
    // sign are not.
    Reply("onAdComplete", Ad("0101"));
    EXPECT_EQ(ran, 1);
}

// Not derived from std::exception, so a handler for that type alone would miss it.
struct NotAnException {};

TEST_F(AdsTest, WhateverAHandlerThrowsIsLoggedAndTheFollowingMessagesStillArrive) {
    AdsMgr* ads = MakeBridge();
    int ran = 0;
    ads->rewardCallbacks[1] = [] { throw NotAnException{}; };
    ads->rewardCallbacks[2] = [] { throw 7; };
    ads->rewardCallbacks[3] = [] { throw std::runtime_error("broken\r\n[error] forged"); };
    ads->rewardCallbacks[4] = [&] { ++ran; };
    // All five are queued for one frame, with good messages between the throwing ones. Slot 4 has
    // to run twice, so one exception must not end the processing of the rest.
    for (const char* slot : {"1", "4", "2", "3", "4"}) host->Reply("onAdComplete", Ad(slot));
    Frames(1);
    EXPECT_EQ(ran, 2);
    // Two, for NotAnException and the thrown int; the runtime_error has a text and is logged with
    // it.
    EXPECT_EQ(LogCount("host message onAdComplete for SDKManager failed with an unknown exception"), 2);
    EXPECT_TRUE(Logged("host message onAdComplete for SDKManager failed: broken\\r\\n[error] forged"));
    Frames(2);
    Reply("onAdComplete", Ad("4"));
    EXPECT_EQ(ran, 3);
}

TEST_F(AdsTest, AFloodOfMessagesIsCutAtTheQueueBoundWithOneLinePerFrame) {
    AdsMgr* ads = MakeBridge();
    int ran = 0;
    ads->rewardCallbacks[5] = [&] { ++ran; };
    for (int i = 0; i < 10000; ++i) host->Reply("onAdComplete", Ad("5"));
    E().log.ClearCaptured();
    Frames(1);
    // One frame handles at most 256 messages. The rest are dropped and not postponed: 10000 - 256
    // = 9744.
    EXPECT_EQ(ran, 256);
    EXPECT_EQ(LogCount("host message queue full"), 1);
    EXPECT_TRUE(Logged("host message queue full: 9744 messages dropped"));
    // The next frame starts with an empty queue and a fresh count.
    for (int i = 0; i < 300; ++i) host->Reply("onAdComplete", Ad("5"));
    // The second frame finds an empty queue, so it adds neither runs nor a log line. 300 - 256 =
    // 44 are dropped, and 256 + 256 = 512 have run.
    Frames(2);
    EXPECT_EQ(ran, 512);
    EXPECT_TRUE(Logged("host message queue full: 44 messages dropped"));
    EXPECT_EQ(LogCount("host message queue full"), 2);
}

TEST_F(AdsTest, ControlCharactersInLoggedHostTextAreEscaped) {
    // Control characters become visible escapes, while UTF-8 text passes unchanged. A backslash
    // already in the text is not doubled, so a typed \n and an escaped line feed look the same in
    // the log.
    const std::pair<std::string, std::string> escapes[] = {
        {"a\r\nb", "a\\r\\nb"},          {"\t", "\\t"},
        {"\x1b[2J", "\\x1b[2J"},         {"\x7f", "\\x7f"},
        {std::string(1, '\0'), "\\x00"}, {"鱼 \\n ok", "鱼 \\n ok"},
    };
    for (const auto& [text, logged] : escapes) EXPECT_EQ(engine::HostLogText(text), logged);

    MakeBridge();
    E().log.ClearCaptured();
    host->Reply("onAdClick", "x\r\n[error] forged");
    host->Reply("onAdComplete", ScriptedHost::AdJson("5", "a\nb", "c\rd"));
    // The JSON escapes here are decoded into real control characters by the parser, so the
    // escaping has to happen when the text is logged, after parsing.
    host->Reply("paySuccess", R"({"param":"p\n[error] forged","msg":"\u001b[31m"})");
    // The method name and the object name come from the host too and are escaped like the payload.
    host->Reply("grant\nGold", "{}");
    host->Reply("onAdShow", "{}", "No\nObject");
    Frames(1);
    EXPECT_TRUE(Logged("QelHost_onAdClick:x\\r\\n[error] forged"));
    EXPECT_TRUE(Logged("Qel :a\\nb"));
    EXPECT_TRUE(Logged("Qel :c\\rd"));
    EXPECT_TRUE(Logged("Qel :p\\n[error] forged"));
    EXPECT_TRUE(Logged("Qel :\\x1b[31m"));
    EXPECT_TRUE(Logged("host message grant\\nGold: SDKManager has no such method"));
    EXPECT_TRUE(Logged("no object No\\nObject"));
    for (const engine::LogEntry& entry : E().log.Captured()) {
        // The cast matters where char is signed: bytes of UTF-8 text above 0x7f would be negative
        // and fail the comparison with 0x20.
        for (char c : entry.text)
            ASSERT_TRUE(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) << entry.text;
    }
}

TEST_F(AdsTest, AFailingHostCallIsCaughtLoggedAndTheGameGoesOn) {
    // Set before the bridge exists because getChannel is called in its first frame.
    host->failing = {"getChannel", "showWaterFallRewardAd", "closeWaterFallBannerAd"};
    AdsMgr* ads = MakeBridge();
    EXPECT_EQ(ads->channel, "");
    EXPECT_TRUE(Logged("host call getChannel() failed: scripted failure of getChannel"));
    int rewards = 0;
    // The request still reports success, because acceptance does not depend on the host call that
    // follows.
    EXPECT_TRUE(ads->RequestRewardVideoAd([&] { ++rewards; }));  // granted at acceptance
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(Logged("host call showWaterFallRewardAd(101) failed"));
    ads->CloseBanner(1200);  // the operation ends at the failing call
    EXPECT_FALSE(Logged("关闭banner1200"));
    // The flag is cleared although the host call failed, while the log line that normally follows
    // a close is missing.
    EXPECT_FALSE(ads->bannerOn);
    Frames(5);
}

TEST_F(AdsTest, WithoutAHostRequestsReachNobodyButRewardsStillFollowTheCooldown) {
    // This drops the engine's reference only; the fixture keeps its own. It has to happen before
    // the bridge is created.
    E().platform.host.reset();
    AdsMgr* ads = MakeBridge();
    // A missing host does not count as an unavailable SDK, so the patch and interstitial shortcuts
    // that run the action at once do not apply.
    EXPECT_FALSE(ads->sdkUnavailable);
    EXPECT_EQ(ads->activity, nullptr);
    int done = 0, rewards = 0;
    ads->RequestNativeInterstitialAd([&] { ++done; });
    EXPECT_EQ(done, 0);  // registered, never closed
    EXPECT_TRUE(Logged("OnAdRequest------Type: ShowWaterFallInterstitialAd Param: 16"));
    EXPECT_TRUE(ads->RequestRewardVideoAd([&] { ++rewards; }));
    EXPECT_FALSE(ads->RequestRewardVideoAd([&] { ++rewards; }));
    // The cooldown runs on game time alone and ends without any message from the host.
    Wait(10.2f);
    EXPECT_TRUE(ads->RequestRewardVideoAd([&] { ++rewards; }));
    EXPECT_EQ(rewards, 2);
}

TEST_F(AdsTest, TheBackKeyAsksTheHostToQuitOrEndsTheApplication) {
    AdsMgr* ads = MakeBridge();
    E().input.PushKey(engine::Key::Escape);
    Frames(1);
    EXPECT_EQ(host->Count("onQuitGame"), 1);
    EXPECT_FALSE(E().quitRequested);

    // With the flag off the key ends the application directly, and the host's count stays at 1.
    ads->isQuitByPlatform = false;
    E().input.PushKey(engine::Key::Escape);
    Frames(1);
    EXPECT_EQ(host->Count("onQuitGame"), 1);
    EXPECT_TRUE(E().quitRequested);
}

TEST_F(AdsTest, OtherRequestsCallTheirHostMethodsWithTheirArguments) {
    AdsMgr* ads = MakeBridge();
    host->answers["getWaterFallSetting"] = "cfg";
    ads->ShowPrivacyDialog(0);
    ads->ShowPrivacyDialog(1);
    ads->ShowToast("hello");
    ads->ShowPay("a", "b", 6, 7);
    ads->RealName();
    ads->Jump(3);
    EXPECT_EQ(ads->GetWaterFallSetting(1, 2), "cfg");
    ads->ReportAnalyticsEvent(AdsMgr::AnalyticsEventType{});  // nothing is mapped: nothing sent
    // An event type is sent under the name mapped to it here. Without a mapping the call above
    // sends nothing, so one analyticsEvent is expected for two reports.
    ads->analyticsItems.push_back({AdsMgr::AnalyticsEventType{}, "evt"});
    ads->ReportAnalyticsEvent(AdsMgr::AnalyticsEventType{});
    ads->CloseFloatIcon();
    std::vector<std::pair<std::string, HostArgs>> want = {
        {"showPrivacyDialog", {0}},
        {"showPrivacyDialog", {1}},
        {"showToast", {"hello"}},
        {"pay", {"a", "b", 6, 7}},
        {"verified", {}},
        {"jump", {3}},
        {"getWaterFallSetting", {1, 2}},
        {"analyticsEvent", {"evt", "1:1"}},
        {"closeWaterFallFloatIconAd", {1400}},
    };
    // The host already holds getChannel from the first frame, which explains the extra one here
    // and the i + 1 below.
    ASSERT_EQ(host->calls.size(), want.size() + 1);  // after getChannel
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(host->calls[i + 1].method, want[i].first);
        EXPECT_EQ(host->calls[i + 1].args, want[i].second) << want[i].first;
    }
    EXPECT_TRUE(Logged("展示隐私协议0"));
    EXPECT_TRUE(Logged("展示适龄提示1"));

    E().platform.prefs->SetInt("Gold", 5);
    // Clear() also wipes the stored preferences, here a saved "Gold" value.
    ads->Clear();
    EXPECT_FALSE(E().platform.prefs->HasKey("Gold"));
}

TEST_F(AdsTest, PaymentMessagesAreOnlyLogged) {
    MakeBridge();
    Reply("paySuccess", R"({"param":"p1","msg":"m1"})");
    EXPECT_TRUE(Logged("Qel_LOG_paySuccess : "));
    EXPECT_TRUE(Logged("Qel :p1"));
    EXPECT_TRUE(Logged("Qel :m1"));
    // The single call is getChannel from the first frame, so the payment message triggered no
    // answer to the host.
    EXPECT_TRUE(host->calls.size() == 1u);
}

TEST(AdRequestTypeTest, EveryMemberNamesItsFixedHostMethod) {
    // The last field tells whether the host method takes a slot number.
    struct Row {
        AdRequestType type;
        const char* member;
        const char* method;
        bool slot;
    };
    const Row rows[] = {
        {AdRequestType::Null, "Null", "", false},
        {AdRequestType::ShowReward, "ShowReward", "showRewardVideo", true},
        {AdRequestType::ShowFullScreenVideo, "ShowFullScreenVideo", "showFullVideo", true},
        {AdRequestType::ShowSplashAd, "ShowSplashAd", "showSplashAd", false},
        {AdRequestType::ShowWaterFallBanner, "ShowWaterFallBanner", "showWaterFallBannerAd", true},
        {AdRequestType::CloseWaterFallFloatIconAd, "CloseWaterFallFloatIconAd", "closeWaterFallFloatIconAd",
         true},
    };
    for (const Row& r : rows) {
        auto info = DescribeAdRequest(r.type);
        // A null member marks a value outside the enumeration. The Null request is a real member:
        // its name is set and its method is an empty text, not a null pointer.
        ASSERT_NE(info.member, nullptr);
        EXPECT_STREQ(info.member, r.member);
        EXPECT_STREQ(info.method, r.method);
        EXPECT_EQ(info.withSlot, r.slot) << r.member;
    }
    // 20 is a named value, checked below, and 21 is the first number after it that has no
    // description.
    EXPECT_EQ(DescribeAdRequest(static_cast<AdRequestType>(21)).member, nullptr);
    EXPECT_EQ(static_cast<int>(AdRequestType::CloseWaterFallFloatIconAd), 20);
}

}  // namespace
