#pragma once

#include <memory>
#include <string>

#include "engine/backend/headless/scripted_host.hpp"
#include "engine/scene/game_object.hpp"
#include "game/platform/ads_mgr.hpp"
#include "support/test_engine.hpp"

// A bridge on its own object, with a scripted host as the platform's activity.
class AdsTest : public EngineTest {
protected:
    using AdsMgr = game::platform::AdsMgr;
    using ScriptedHost = engine::ScriptedHost;

    AdsTest() {
        host = std::make_shared<ScriptedHost>();
        E().platform.host = host;
        E().log.SetThreshold(engine::LogLevel::Debug);
    }

    // The bridge, created (demo flag set before its creation step) and, unless asked not to,
    // through its first frame.
    AdsMgr* MakeBridge(bool demo = false, bool firstFrame = true) {
        engine::GameObject* go = E().CreateGameObject("Bridge");
        go->SetActive(false);
        auto* ads = go->AddComponent<AdsMgr>();
        ads->isDemoAPK = demo;
        go->SetActive(true);
        if (firstFrame) Frames(1);
        return ads;
    }
    void Reply(const std::string& method, const std::string& json) {
        host->Reply(method, json);
        Frames(1);
    }
    static std::string Ad(const std::string& param) { return ScriptedHost::AdJson(param); }
    // Runs game time forward by about `seconds`.
    void Wait(float seconds) { Frames(static_cast<int>(seconds * 60.f + 0.5f)); }

    std::shared_ptr<ScriptedHost> host;
};
