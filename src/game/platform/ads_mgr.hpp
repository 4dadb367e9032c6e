#pragma once

#include <functional>
#include <string>

#include "engine/assets/component_registry.hpp"
#include "engine/engine.hpp"
#include "engine/scene/component.hpp"

namespace game::platform {

// The bridge to the host application's ads. Until the bridge exists requests reach no host, as
// on a device without one.
class AdsMgr : public engine::Component {
public:
    // The one bridge in the scene, or null.
    static AdsMgr* ins() { return engine::Engine::Current()->FindObjectOfType<AdsMgr>(); }
    // Banner and patch-ad slots.
    int m_BannerAdParam1 = 1200;
    int m_PatchAdParam1 = 10001;
    // No host is connected yet: the patch ad's close action runs at once, as when the host
    // cannot be called; the banner calls reach nobody.
    void RequestWaterFallPatchAd(int slot, const std::function<void()>& onClose = {}) {
        if (onClose) onClose();
    }
    void ClosePatchAd(int slot) {}
    void ShowBanner(int slot) {}
    void CloseBanner(int slot) {}

    void RequestNativeInterstitialAd(std::function<void()> onDone = {}) {}
    // Asks the host for a rewarded video; false, with the action not run, when none can be shown.
    // No host is connected yet, so every request is refused.
    bool RequestRewardVideoAd(const std::function<void()>& onReward) { return false; }
    // A short message from the host over the game. No host is connected yet, so it is logged.
    void ShowToast(const std::string& text) { engine::LogInfo("{0}", text); }
    // The host's privacy policy (kind 0) or age-rating notice (any other kind). No host is
    // connected yet, so only the request is logged.
    void ShowPrivacyDialog(int kind) {
        if (kind == 0) {
            engine::LogInfo("展示隐私协议{0}", kind);
        } else {
            engine::LogInfo("展示适龄提示{0}", kind);
        }
    }
};

}  // namespace game::platform
