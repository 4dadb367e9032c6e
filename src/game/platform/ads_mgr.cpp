/*
 * Keeps one ad bridge alive across scene loads and turns the game's ad requests into host calls by
 * method name. The first frame stores the activity and channel, then initialises the placements;
 * ad requests run through RequestAds, CallHost and CallOn, where host exceptions end as log lines.
 * An action that must wait for the host is stored in a callback map under its slot id, where the
 * message handlers look it up. While sdkUnavailable is set, such actions run at once instead.
 */
#include "game/platform/ads_mgr.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/engine.hpp"
#include "game/core/engine_slot.hpp"

namespace game::platform {

FISH_REGISTER_COMPONENT(AdsMgr);

AdsMgr* AdsMgr::ins() {
    auto* slot = core::MadeState<engine::Handle<AdsMgr>>();
    AdsMgr* a = slot ? slot->Get() : nullptr;
    // A bridge whose object is already marked for destruction counts as gone, so a new one passes
    // the check in OnCreate and takes over the handle.
    return a && !a->gameObject()->destroyPending() ? a : nullptr;
}

void AdsMgr::Serialize(engine::FieldIO& io) {
    io("isDemoAPK", isDemoAPK);
    io("isUpdateToQuit", isUpdateToQuit);
    io("isQuitByPlatform", isQuitByPlatform);
}

void AdsMgr::OnCreate() {
    if (AdsMgr* live = ins(); live && live != this) {
        engine().DestroyImmediate(gameObject());
        return;
    }
    core::EngineState<engine::Handle<AdsMgr>>() = this;
    gameObject()->SetName("SDKManager");
    engine().DontDestroyOnLoad(gameObject());
}

void AdsMgr::OnFirstFrame() {
    if (isDemoAPK) return;
    // Must precede InitWaterfallAds, which returns while this flag is set. InitHostBridge comes
    // before it too, because it fills the channel compared there.
    sdkUnavailable = false;
    InitHostBridge();
    InitWaterfallAds();
}

void AdsMgr::OnFrame() {
    if (isDemoAPK) return;
    engine::Engine* e = &engine();
    if (isUpdateToQuit && e->input.GetKeyDown(engine::Key::Escape)) Quit();
    if (!bannerOn) return;
    bannerTimer += e->time.deltaTime;
    // bannerOn starts true, so refreshing begins without a ShowBanner call. With frames of 0.5
    // seconds the request goes out on the 30th counted frame.
    if (bannerTimer >= bannerRefreshInterval) {
        engine::LogInfo("15");
        bannerTimer = 0;
        OnUpdateBannerPaused(false, m_BannerAdParam1);
    }
}

// --- host calls ------------------------------------------------------------------------------

bool AdsMgr::CallOn(engine::HostActivity* target, const std::string& method, const engine::HostArgs& args,
                    std::string* answer) {
    if (!target) return true;  // no host: nothing is sent
    try {
        std::string got = target->Call(method, args);
        if (answer) *answer = std::move(got);
        return true;
    } catch (const std::exception& ex) {
        engine::LogError("host call {0}{1} failed: {2}", method, engine::HostArgsText(args),
                         engine::HostLogText(ex.what()));
    } catch (...) {
        engine::LogError("host call {0}{1} failed", method, engine::HostArgsText(args));
    }
    return false;
}

bool AdsMgr::CallHost(const std::string& method, const engine::HostArgs& args, std::string* answer) {
    return CallOn(activity.get(), method, args, answer);
}

void AdsMgr::InitHostBridge() {
    activity = engine().platform.host;
    channel = GetChannel();
}

std::string AdsMgr::GetChannel() {
    if (isDemoAPK) return "";
    std::string answer;
    // Without a host CallHost still returns true but leaves `answer` untouched, so a missing host
    // and a failed call both give an empty channel, and no placement is initialised.
    return CallHost("getChannel", {}, &answer) ? answer : std::string();
}

void AdsMgr::InitWaterfallAds() {
    if (sdkUnavailable || channel != kWaterfallChannel) return;
    const std::string bannerId = engine().platform.settings.Text(kBannerIdSetting);
    struct Placement {
        const char* method;
        const char* name;
        std::string id;
        int slot;
    };
    const Placement placements[] = {
        {"initWaterFallBannerAd", "Banner1", bannerId, m_BannerAdParam1},
        {"initWaterFallPatchAd", "Patch1", "", m_PatchAdParam1},
        {"initWaterFallRewardAd", "RewardVideo1", "", m_RewardVideoAdParam},
        {"initWaterFallFloatIconAd", "Float", "", m_FloatIconAdParam},
        {"initWaterFallInterstitialAd", "Insert1", "", m_InterstitialAdParam},
    };
    // Stops at the first failed call: if RewardVideo1 fails, Float and Insert1 are skipped and the
    // float icon is not scheduled either.
    for (const Placement& p : placements) {
        if (!InitWaterfallPlacement(p.method, p.name, p.id, p.slot)) return;
    }
    engine().routines.Start(this, DelayedCallRoutine(kFloatIconDelay, [this] { RequreFloatIcon(); }));
    engine::LogInfo("初始化广告");
}

bool AdsMgr::InitWaterfallPlacement(const std::string& method, const std::string& name, const std::string& id,
                                    int slot) {
    return isDemoAPK || CallHost(method, {name, id, slot, -1});
}

bool AdsMgr::RequestAds(AdRequestType type, int slot) {
    if (isDemoAPK) return true;
    AdRequestInfo info = DescribeAdRequest(type);
    std::string member = info.member ? info.member : std::to_string(static_cast<int>(type));
    engine::LogWrite(engine::LogLevel::Error,
                     "OnAdRequest------Type: " + member + " Param: " + std::to_string(slot));
    // Having nothing to send counts as success; false is left for a host call that threw.
    if (sdkUnavailable || !activity || !*info.method) return true;
    return info.withSlot ? CallHost(info.method, {slot}) : CallHost(info.method, {});
}

// --- rewarded video, interstitials, patch, banner ---------------------------------------------

bool AdsMgr::RequestRewardVideoAd(const Action& onReward) {
    if (isDemoAPK) {
        if (onReward) onReward();
        return true;
    }
    if (!rewardReady) return false;
    // Cleared before `onReward` runs, so a request made from inside it is refused.
    rewardReady = false;
    // If the host reports completion after 4 seconds, a second video at 5 seconds is accepted
    // without a new cooldown, and the running one sets rewardReady again at 10.
    if (!rewardCooldown) StartRewardCooldown();
    engine::LogInfo("直接给奖励");
    if (onReward) onReward();
    engine::LogInfo("Qel+观看激励视频");
    if (sdkUnavailable) {
        OnRewardFinished();
        return true;
    }
    // Stored before the request, so an answer arriving during the call finds it. It only reopens
    // rewardReady, the reward being already paid; if the call fails, the cooldown does the same.
    rewardCallbacks[m_RewardVideoAdParam] = [this] { OnRewardFinished(); };
    RequestAds(AdRequestType::ShowWaterFallReward, m_RewardVideoAdParam);
    return true;
}

void AdsMgr::StartRewardCooldown() {
    engine().routines.Start(this, RewardCooldownRoutine());
}

engine::Routine AdsMgr::RewardCooldownRoutine() {
    rewardCooldown = true;
    co_await engine::Seconds{kRewardCooldown};
    rewardReady = true;
    rewardCooldown = false;
}

// `action` is taken by value because the coroutine outlives the call that starts it; a reference
// could dangle after the wait.
engine::Routine AdsMgr::DelayedCallRoutine(float seconds, Action action) {
    co_await engine::Seconds{seconds};
    if (action) action();
}

void AdsMgr::OnRewardFinished() {
    rewardReady = true;
    engine::LogInfo("Qel+激励视频完成");
}

void AdsMgr::RequestInterstitial(int slot, const char* log, const Action& onDone) {
    if (isDemoAPK) {
        if (onDone) onDone();
        return;
    }
    engine::LogInfo(log);
    if (sdkUnavailable) {
        if (onDone) onDone();
        return;
    }
    // Either message can end the ad, so both maps get the action. A later request for the same
    // slot replaces both entries, also when its `onDone` is empty.
    failCallbacks[slot] = onDone;
    closeCallbacks[slot] = onDone;
    RequestAds(AdRequestType::ShowWaterFallInterstitialAd, slot);
}

void AdsMgr::RequestNativeInterstitialAd(const Action& onDone) {
    RequestInterstitial(m_InterstitialAdParam, "显示插屏1", onDone);
}
void AdsMgr::RequestNativeInterstitialAd2(const Action& onDone) {
    RequestInterstitial(m_InterstitialAdParam2, "显示插屏2", onDone);
}
void AdsMgr::RequestNativeInterstitialAd3(const Action& onDone) {
    RequestInterstitial(m_InterstitialAdParam3, "显示插屏3", onDone);
}

void AdsMgr::RequestWaterFallPatchAd(int slot, const Action& onClose) {
    engine::LogInfo("显示贴片{0}", slot);
    // There is no demo check here: OnFirstFrame leaves sdkUnavailable true in demo mode, so
    // `onClose` runs at once.
    if (!sdkUnavailable) {
        closeCallbacks[slot] = onClose;
        RequestAds(AdRequestType::ShowWaterFallPatch, slot);
    } else if (onClose) {
        onClose();
        engine::LogInfo("关闭贴片{0}", slot);
    }
}

void AdsMgr::ClosePatchAd(int slot) {
    engine::LogInfo("关闭贴片{0}", slot);
    RequestAds(AdRequestType::CloseWaterFallPatch, slot);
}

void AdsMgr::ShowBanner(int slot) {
    OnUpdateBannerPaused(false, slot);
}

void AdsMgr::CloseBanner(int slot) {
    OnUpdateBannerPaused(true, slot);
}

void AdsMgr::OnUpdateBannerPaused(bool paused, int slot) {
    if (isDemoAPK) return;
    engine::LogInfo("{0}刷新banner{1}", paused, slot);
    bannerOn = !paused;
    bannerTimer = 0;
    if (paused) {
        // bannerOn is already false here, so refreshing stays off even when the close call fails.
        if (!RequestAds(AdRequestType::CloseWaterFallBanner, slot)) return;
        engine::LogInfo("关闭banner{0}", slot);
    } else {
        RequestAds(AdRequestType::ShowWaterFallBanner, slot);
    }
}

void AdsMgr::ShowFloatIcon() {
    if (isDemoAPK) return;
    engine::LogInfo("打开悬浮icon");
    RequestAds(AdRequestType::ShowWaterFallFloatIconAd, m_FloatIconAdParam);
}

void AdsMgr::RequreFloatIcon() {
    if (!isDemoAPK) ShowFloatIcon();
}

void AdsMgr::CloseFloatIcon() {
    if (isDemoAPK) return;
    engine::LogInfo("关闭悬浮icon");
    RequestAds(AdRequestType::CloseWaterFallFloatIconAd, m_FloatIconAdParam);
}

}  // namespace game::platform
