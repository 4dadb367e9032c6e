#pragma once

#include <memory>
#include <string>

#include "game/core/singleton.hpp"

namespace engine {
class RemoteSettings;
}

namespace game::progression {

// Six balance values that the remote-settings service may override. A current value stays 0 until
// the service's update notice; readers take the current value when it is not 0, else the public
// default. A delivered value outside the range the game can play with is reported and replaced by
// its default.
class RemoteConfigMgr : public core::Singleton<RemoteConfigMgr> {
public:
    RemoteConfigMgr();
    ~RemoteConfigMgr();

    void Init();
    void OnRemoteUpdated();

    int GetFsCountToShow() const { return fsCountToShow; }
    float GetPlayerSpeedValue() const { return playerSpeedValue; }
    float GetDecSpeedValue() const { return decSpeedValue; }
    float GetDecMiniSpeed() const { return decMiniSpeed; }
    float GetWallSizeMul() const { return wallSizeMul; }
    int GetSharkAccelerateLv() const { return sharkAccelerateLv; }

    const std::string fsCountToShowKey = "FsCountToShow";
    int defaultFsCountToShow = 0;
    int fsCountToShow = 0;

    const std::string playerSpeedValueKey = "PlayerSpeedValue";
    float defaultPlayerSpeedValue = 0;
    float playerSpeedValue = 0;

    const std::string decSpeedValueKey = "DecSpeedValue";
    float defaultDecSpeedValue = 0;
    float decSpeedValue = 0;

    const std::string decMiniSpeedKey = "DecMiniSpeed";
    float defaultDecMiniSpeed = 0;
    float decMiniSpeed = 0;

    const std::string wallSizeMulKey = "WallSizeMul";
    float defaultWallSizeMul = 0;
    float wallSizeMul = 0;

    const std::string sharkAccelerateLvKey = "SharkAccelerateLv";
    int defaultSharkAccelerateLv = 0;
    int sharkAccelerateLv = 0;

private:
    std::weak_ptr<engine::RemoteSettings> service_;
    int listenerId_ = 0;
};

}  // namespace game::progression
