#pragma once

#include <memory>

#include "engine/platform/host_activity.hpp"
#include "game/core/singleton.hpp"

namespace game::platform {

// Hands the device's back key to the host application.
class BackKeyMgr : public core::Singleton<BackKeyMgr> {
public:
    // Obtains the host's current activity.
    void Init();
    // The host's current activity, or empty when none can be found; any failure is swallowed.
    void GetActivity();
    // Every frame: when the back key went down this frame, host "Quit"() on the activity; without
    // an activity, or when the host fails, nothing happens.
    void CheckBackKey();

    std::shared_ptr<engine::HostActivity> activity;
};

}  // namespace game::platform
