/*
 * Registers the ad component and answers a reward request by calling its success action on the
 * spot.
 */
#include "game/platform/ad_manager.hpp"

namespace game::platform {

FISH_REGISTER_COMPONENT(AdManager);

void AdManager::ShowReward(const std::function<void(const std::string&)>& done,
                           const std::function<void()>& cancel) {
    engine::LogInfo("ShowReward");
    if (done) done("");
    // Stored after the call, so while `done` runs the fields still hold the actions of the
    // previous request.
    rewardDoneCallBack = done;
    rewardCancelCallBack = cancel;
}

}  // namespace game::platform
