#pragma once

#include <functional>

#include "engine/assets/component_registry.hpp"
#include "engine/engine.hpp"

namespace game::platform {

// The bridge to the host application's ads. Grows with the features that use it.
class AdsMgr : public engine::Component {
public:
    // The bridge of the running scene, or none.
    static AdsMgr* ins() { return engine::Engine::Current()->FindObjectOfType<AdsMgr>(); }
    // Asks the host for a rewarded video; false, with the action not run, when none can be shown.
    // No host is connected yet, so every request is refused.
    bool RequestRewardVideoAd(const std::function<void()>& onReward) { return false; }
};

}  // namespace game::platform
