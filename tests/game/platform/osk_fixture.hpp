#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/curl_http_client.hpp"
#include "engine/platform/url_opener.hpp"
#include "game/platform/osk_manager.hpp"
#include "support/test_engine.hpp"

// The smallest PNG header of a w x h picture (the manager reads no further).
inline std::string PngHeader(uint32_t w, uint32_t h) {
    std::string s = "\x89PNG\r\n\x1a\n";
    s += std::string("\0\0\0\x0dIHDR", 8);
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
    return s + std::string(5, '\0');
}

// The cross-promotion manager as the scene "Main" places it, with a real HTTP client that reaches
// this machine only.
class OskTest : public EngineTest {
protected:
    using OskManager = game::platform::OskManager;
    using FixedName = engine::CurlHttpClient::Options::FixedName;

    OskTest() {
        E().log.SetThreshold(engine::LogLevel::Debug);
        UseLocalClient({});
        urls = std::make_shared<engine::RecordingUrlOpener>();
        E().platform.urls = urls;
        E().platform.settings.Set("appId", "app1");
    }
    // A fresh client; each of `names` stands for 127.0.0.1.
    void UseLocalClient(std::vector<FixedName> names) {
        E().platform.http = std::make_shared<engine::CurlHttpClient>(
            engine::CurlHttpClient::Options{std::move(names), /*thisMachineOnly=*/true});
    }
    OskManager* Place(const std::string& listUrl) {
        E().platform.settings.Set("promoListUrl", listUrl);
        std::ifstream in(E().resources.FullPath("scenes/Main", ".json"));
        auto scene = nlohmann::json::parse(in);
        for (auto& obj : scene["objects"]) {
            if (obj.value("name", "") == "OskManager") {
                engine::Prefab prefab{"scenes/Main#OskManager", obj};
                return E().Instantiate(prefab)->GetComponent<OskManager>();
            }
        }
        ADD_FAILURE() << "no OskManager in the scene Main";
        return nullptr;
    }
    // Frames until `done` holds; each frame polls the client once.
    template <typename Pred>
    bool Until(Pred done) {
        return backend_.RunUntil(done, 2'000'000);
    }
    bool Idle() { return E().platform.http->Pending() == 0 && E().routines.Count() == 0; }

    std::shared_ptr<engine::RecordingUrlOpener> urls;
};
