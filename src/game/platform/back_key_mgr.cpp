#include "game/platform/back_key_mgr.hpp"

#include "engine/engine.hpp"

namespace game::platform {

void BackKeyMgr::Init() {
    GetActivity();
}

void BackKeyMgr::GetActivity() {
    if (auto& host = engine::Engine::Current()->platform.host) activity = host;
}

void BackKeyMgr::CheckBackKey() {
    if (!engine::Engine::Current()->input.GetKeyDown(engine::Key::Escape) || !activity) return;
    try {
        activity->Call("Quit", {});
    } catch (...) {
        // The host's own quit failing leaves the game running; nothing to report.
    }
}

}  // namespace game::platform
