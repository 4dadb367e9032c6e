#pragma once

#include "game/core/singleton.hpp"

namespace game::progression {

// Grows with the features that use it; start-up only needs these calls for now.
class RemoteConfigMgr : public core::Singleton<RemoteConfigMgr> {
public:
    void Init() {}

    // Built-in balance values, used while the remote ones read 0.
    float defaultPlayerSpeedValue = 4.28f;
    float defaultDecSpeedValue = 0.03f;
    float defaultDecMiniSpeed = 0.75f;

    // Current remote values: 0 until the remote settings deliver them.
    float GetPlayerSpeedValue() const { return playerSpeedValue; }
    float GetDecSpeedValue() const { return decSpeedValue; }
    float GetDecMiniSpeed() const { return decMiniSpeed; }

    float playerSpeedValue = 0;
    float decSpeedValue = 0;
    float decMiniSpeed = 0;
};

}  // namespace game::progression
