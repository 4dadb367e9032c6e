#include "game/progression/remote_config_mgr.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/platform/remote_settings.hpp"

namespace game::progression {

namespace {

// The ranges a delivered value must lie in; 0 always passes, since it means "no value" to the
// readers. Below these a shark would stand still or swim backwards (its speed is the fish speed
// minus 1.5), fish would crawl, or the arena would be too small for the spawn ring and the eggs.
struct Range {
    double lo, hi;
};
constexpr Range kFsCountRange{0, 1000};
constexpr Range kPlayerSpeedRange{2, 15};
constexpr Range kDecSpeedRange{0, 0.5};
constexpr Range kDecMiniSpeedRange{0.1, 1};
constexpr Range kWallSizeRange{0.4, 2};
constexpr Range kSharkLvRange{0, 100};

template <typename T>
T Checked(const std::string& key, T value, T fallback, Range r) {
    double v = static_cast<double>(value);
    if (v == 0 || (std::isfinite(v) && v >= r.lo && v <= r.hi)) return value;
    engine::LogWarning("remote value {0} = {1} is outside [{2}, {3}]; the default {4} is used", key, value,
                       r.lo, r.hi, fallback);
    return fallback;
}

}  // namespace

RemoteConfigMgr::RemoteConfigMgr() {
    defaultPlayerSpeedValue = 4.28f;
    defaultDecSpeedValue = 0.03f;
    defaultDecMiniSpeed = 0.75f;
    defaultWallSizeMul = 0.75f;
    defaultSharkAccelerateLv = 4;
}

RemoteConfigMgr::~RemoteConfigMgr() {
    if (auto s = service_.lock(); s && listenerId_) s->RemoveUpdatedListener(listenerId_);
}

void RemoteConfigMgr::Init() {
    fsCountToShow = defaultFsCountToShow;
    auto service = engine().platform.remote;
    if (!service || listenerId_) return;
    service_ = service;
    listenerId_ = service->AddUpdatedListener([this] { OnRemoteUpdated(); });
}

void RemoteConfigMgr::OnRemoteUpdated() {
    auto service = service_.lock();
    if (!service) return;
    auto& s = *service;
    fsCountToShow = Checked(fsCountToShowKey, s.GetInt(fsCountToShowKey, defaultFsCountToShow),
                            defaultFsCountToShow, kFsCountRange);
    playerSpeedValue = Checked(playerSpeedValueKey, s.GetFloat(playerSpeedValueKey, defaultPlayerSpeedValue),
                               defaultPlayerSpeedValue, kPlayerSpeedRange);
    decSpeedValue = Checked(decSpeedValueKey, s.GetFloat(decSpeedValueKey, defaultDecSpeedValue),
                            defaultDecSpeedValue, kDecSpeedRange);
    wallSizeMul = Checked(wallSizeMulKey, s.GetFloat(wallSizeMulKey, defaultWallSizeMul), defaultWallSizeMul,
                          kWallSizeRange);
    sharkAccelerateLv =
        Checked(sharkAccelerateLvKey, s.GetInt(sharkAccelerateLvKey, defaultSharkAccelerateLv),
                defaultSharkAccelerateLv, kSharkLvRange);
    decMiniSpeed = Checked(decMiniSpeedKey, s.GetFloat(decMiniSpeedKey, defaultDecMiniSpeed),
                           defaultDecMiniSpeed, kDecMiniSpeedRange);
}

}  // namespace game::progression
