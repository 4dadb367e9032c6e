#pragma once

#include <functional>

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

    void RequestNativeInterstitialAd(std::function<void()> onDone = {}) {}
    // Asks the host for a rewarded video; false, with the action not run, when none can be shown.
    // No host is connected yet, so every request is refused.
    bool RequestRewardVideoAd(const std::function<void()>& onReward) { return false; }
};

}  // namespace game::platform
