#pragma once

#include <functional>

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
};

}  // namespace game::platform
