/*
 * Forwards a press of Escape to the stored host activity; until Init or GetActivity has found one,
 * the key does nothing.
 */
#include "game/platform/back_key_mgr.hpp"

#include "engine/engine.hpp"

namespace game::platform {

void BackKeyMgr::Init() {
    GetActivity();
}

void BackKeyMgr::GetActivity() {
    // When there is no host now, an activity found earlier is kept.
    if (auto& host = engine().platform.host) activity = host;
}

void BackKeyMgr::CheckBackKey() {
    if (!engine().input.GetKeyDown(engine::Key::Escape) || !activity) return;
    try {
        activity->Call("Quit", {});
    } catch (const std::exception& ex) {
        engine::LogWarning("host call Quit() failed: {0}", ex.what());
    } catch (...) {
        engine::LogWarning("host call Quit() failed");
    }
}

}  // namespace game::platform
