#pragma once

#include <functional>
#include <string>

#include "game/core/component_singleton.hpp"

namespace game::platform {

// The game-facing ad facade. Windows report their interstitial placements to it by number; in
// this game it answers nothing, and a reward asked of it is granted at once.
class AdManager : public core::ComponentSingleton<AdManager> {
public:
    void Init() {}
    void ShowInterstitial(int placement) {}
    // Runs `done` at once with "", then keeps both actions.
    void ShowReward(const std::function<void(const std::string&)>& done, const std::function<void()>& cancel);
    bool IsReadyReward() const { return true; }
    void ShowBanner() {}
    void HideBanner() {}
    void Clear() {}

    std::function<void(const std::string&)> rewardDoneCallBack;
    std::function<void()> rewardCancelCallBack;
};

}  // namespace game::platform
