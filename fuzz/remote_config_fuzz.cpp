// libFuzzer target for the remote settings file (remote_config.json): any text must be read or
// refused without a crash or a sanitizer report; every number it takes reads back through the
// float getter as itself and through the whole-number getter as the default or as that very number.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/remote_settings.hpp"
#include "quiet_engine.hpp"

using engine::FileRemoteSettings;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& engine = QuietEngine();
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto values = FileRemoteSettings::Parse(text, &error);
    if (!values && error.empty()) std::abort();  // a refusal always says why
    if (values) {
        engine::RemoteSettings settings;
        settings.Update(*values);
        for (const auto& [key, value] : *values) {
            if (settings.GetFloat(key, 0.5f) != static_cast<float>(value)) std::abort();
            int whole = settings.GetInt(key, -7);
            if (whole != -7 && whole != value) std::abort();
        }
    }
    engine.log.ClearCaptured();
    return 0;
}
