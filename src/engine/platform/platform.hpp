#pragma once

#include <memory>

#include "engine/platform/app_settings.hpp"
#include "engine/platform/device_info.hpp"

namespace engine {

class PrefsStore;
class RemoteSettings;
class HostActivity;
class HttpClient;
class UrlOpener;
class AudioDevice;
class Haptics;

// The platform services the back end provides to the game. Back ends and tests fill these;
// a missing service means the platform does not offer it.
struct Platform {
    DeviceInfo device;
    AppSettings settings;
    std::shared_ptr<PrefsStore> prefs;
    std::shared_ptr<RemoteSettings> remote;
    std::shared_ptr<HostActivity> host;
    std::shared_ptr<HttpClient> http;
    std::shared_ptr<UrlOpener> urls;
    std::shared_ptr<AudioDevice> audio;
    std::shared_ptr<Haptics> haptics;
};

}  // namespace engine
