/*
 * Sends dialog, toast, quit, jump and setting requests to the host by method name, and wipes the
 * preference store on request. In demo mode the host gets none of them, and Quit ends the
 * application itself.
 */
#include "game/platform/ads_mgr.hpp"

#include "engine/engine.hpp"
#include "engine/platform/prefs_store.hpp"

// The bridge's host requests that are neither ads, payments nor analytics.
namespace game::platform {

namespace {

void EndApplication(engine::Engine& e) {
    engine::LogInfo("the application ends");
    // Only raises a flag: control returns to the caller, and the engine has to act on it.
    e.quitRequested = true;
}

}  // namespace

void AdsMgr::ShowPrivacyDialog(int kind) {
    if (isDemoAPK) return;
    if (kind == 0)
        engine::LogInfo("展示隐私协议0");
    else
        engine::LogInfo("展示适龄提示{0}", kind);
    if (!sdkUnavailable) CallHost("showPrivacyDialog", {kind});
}

void AdsMgr::ShowToast(const std::string& text) {
    if (isDemoAPK) return;
    engine::LogWrite(engine::LogLevel::Info, "ShowToast" + text);
    CallHost("showToast", {text});
}

void AdsMgr::Quit() {
    if (isDemoAPK) {
        EndApplication(engine());
        return;
    }
    if (sdkUnavailable) engine::LogError("onQuitGame===>>>{0}", isQuitByPlatform);
    // With the flag set, ending the application is left to the host; the bridge does not raise
    // quitRequested itself.
    if (isQuitByPlatform)
        CallHost("onQuitGame", {});
    else
        EndApplication(engine());
}

void AdsMgr::Jump(int kind) {
    if (!isDemoAPK) CallHost("jump", {kind});
}

std::string AdsMgr::GetWaterFallSetting(int a, int b) {
    if (isDemoAPK) return "";
    std::string answer;
    return CallHost("getWaterFallSetting", {a, b}, &answer) ? answer : std::string();
}

void AdsMgr::Clear() {
    if (auto& prefs = engine().platform.prefs) prefs->DeleteAll();
}

}  // namespace game::platform
