#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/host_activity.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/component.hpp"
#include "game/platform/ad_request_type.hpp"
#include "game/platform/host_payload.hpp"

namespace game::platform {

// The one bridge to the host application: ads, toasts, privacy dialogs, payment and quit requests
// go out as calls of the host's current activity by method name; the host's answers come back
// as messages by method name to this object, "SDKManager". Placed on an object of the first
// scene; it survives scene loads, and a later bridge removes itself at once.
// Its operations are defined by job: the component and the ads in ads_mgr.cpp, payments in
// ads_pay.cpp, analytics in ads_analytics.cpp, the other host requests in host_requests.cpp and
// the host's messages in host_messages.cpp.
class AdsMgr : public engine::Component, public engine::HostMessageReceiver {
public:
    using Action = std::function<void()>;
    enum class AnalyticsEventType {};
    struct AnalyticsItem {
        AnalyticsEventType type{};
        std::string evtId;
    };

    // The live bridge, or null.
    static AdsMgr* ins();

    // Slot ids: the host knows each placement by its slot, and its callbacks carry it back.
    static constexpr int m_BannerAdParam1 = 1200;
    static constexpr int m_BannerAdParam2 = 1300;
    static constexpr int m_InterstitialAdParam = 16;
    static constexpr int m_InterstitialAdParam2 = 17;
    static constexpr int m_InterstitialAdParam3 = 18;
    static constexpr int m_FullScreenAdParam = 1001;
    static constexpr int m_PatchAdParam1 = 10001;
    static constexpr int m_PatchAdParam2 = 10002;
    static constexpr int m_PatchAdParam3 = 10003;
    static constexpr int m_PatchAdParam4 = 10004;
    static constexpr int m_PatchAdParam5 = 10005;
    static constexpr int m_PatchAdParam6 = 10006;
    static constexpr int m_PatchAdParam7 = 10007;
    static constexpr int m_PatchAdParam8 = 10008;
    static constexpr int m_PatchAdParam9 = 10009;
    static constexpr int m_PatchAdParam10 = 100010;
    static constexpr int m_RewardVideoAdParam = 101;
    static constexpr int m_FloatIconAdParam = 1400;

    static constexpr float kRewardCooldown = 10;  // seconds of game time
    static constexpr float kFloatIconDelay = 3;   // seconds after the placements are initialised
    // The only channel whose placements are initialised.
    static constexpr const char* kWaterfallChannel = "brambix";
    // The setting holding the banner placement's network id.
    static constexpr const char* kBannerIdSetting = "bannerNetworkId";
    static constexpr const char* kNoAdToast = "暂无广告资源";

    // Set on the scene object.
    bool isDemoAPK = false;
    bool isUpdateToQuit = true;
    bool isQuitByPlatform = true;

    bool sdkUnavailable = true;
    std::shared_ptr<engine::HostActivity> activity;
    std::string channel;
    bool rewardReady = true;
    bool rewardCooldown = false;
    bool bannerOn = true;
    float bannerRefreshInterval = 15;  // seconds
    float bannerTimer = 0;             // seconds since the last banner request
    std::map<int, Action> rewardCallbacks;
    std::map<int, Action> failCallbacks;
    std::map<int, Action> showCallbacks;
    std::map<int, Action> closeCallbacks;
    std::vector<AnalyticsItem> analyticsItems;

    void Serialize(engine::FieldIO& io) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    // --- what the game asks for ------------------------------------------------------------
    // A rewarded video. When accepted the reward is granted at once (whatever the video's
    // outcome) and true is returned; while the last request is still cooling down the request is
    // refused: false, and `onReward` does not run, so the caller can pay the plain reward or say so.
    bool RequestRewardVideoAd(const Action& onReward);
    // Interstitials; `onDone` runs when the host reports the ad closed or failed, at once when the
    // host cannot be called.
    void RequestNativeInterstitialAd(const Action& onDone = {});
    void RequestNativeInterstitialAd2(const Action& onDone = {});
    void RequestNativeInterstitialAd3(const Action& onDone = {});
    // The patch ad; `onClose` runs when the host reports it closed, at once when the host cannot
    // be called.
    void RequestWaterFallPatchAd(int slot, const Action& onClose = {});
    void ClosePatchAd(int slot);
    void ShowBanner(int slot);
    void CloseBanner(int slot);
    void OnUpdateBannerPaused(bool paused, int slot);
    // 0: the privacy policy, 1: the age-rating notice.
    void ShowPrivacyDialog(int kind);
    void ShowToast(const std::string& text);
    // False when the host call failed (logged).
    bool RequestAds(AdRequestType type, int slot);
    void ShowFloatIcon();
    void RequreFloatIcon();
    void CloseFloatIcon();
    void Quit();
    void ShowPay(const std::string& a, const std::string& b, int amount, int param);
    void RealName();
    void Jump(int kind);
    void ReportAnalyticsEvent(AnalyticsEventType type, const std::string& value);
    void ReportAnalyticsEvent(AnalyticsEventType type);
    std::string GetWaterFallSetting(int a, int b);
    // Deletes every key of the preference store.
    void Clear();

    // --- start-up ---------------------------------------------------------------------------
    void InitHostBridge();
    std::string GetChannel();
    void InitWaterfallAds();
    // False when the host call failed (logged): the remaining placements are not initialised.
    bool InitWaterfallPlacement(const std::string& method, const std::string& name, const std::string& id,
                                int slot);

    void StartRewardCooldown();
    void OnRewardFinished();

    // --- host messages ----------------------------------------------------------------------
    bool OnHostMessage(const std::string& method, const std::string& text) override;
    void onAdShow(const std::string& json);
    void onAdClose(const std::string& json);
    void onAdComplete(const std::string& json);
    void onAdFailed(const std::string& json);
    void onAdClick(const std::string& json);
    void paySuccess(const std::string& json);
    void payFailed(const std::string& json);
    void payCancel(const std::string& json);

    engine::Routine RewardCooldownRoutine();
    engine::Routine DelayedCallRoutine(float seconds, Action action);

private:
    // Calls `target` (the stored activity unless given); false when there is none or the call
    // failed (logged), so the requesting operation stops there.
    bool CallHost(const std::string& method, const engine::HostArgs& args, std::string* answer = nullptr);
    bool CallOn(engine::HostActivity* target, const std::string& method, const engine::HostArgs& args,
                std::string* answer);
    void RequestInterstitial(int slot, const char* log, const Action& onDone);
    // The slot of an ad callback's payload, after its log lines; nothing when the payload is bad.
    std::optional<int> ReadSlot(const char* name, const std::string& json, AdCallbackInfo* info = nullptr);
    void LogPayCallback(const char* name, const std::string& json);
    static void RunEntry(const std::map<int, Action>& table, int slot);
};

}  // namespace game::platform
