/*
 * Sends payment and verification requests through CallOn, so a throwing host ends in a log line,
 * and funnels the three payment answers into LogPayCallback, which changes no state of the bridge.
 */
#include "game/platform/ads_mgr.hpp"

#include "engine/engine.hpp"
#include "engine/log/log.hpp"
#include "game/platform/host_message_log.hpp"

// Payments and real-name verification: the two calls that look the activity up afresh, and the
// host's payment answers, which are only logged.
namespace game::platform {

using detail::LogField;

void AdsMgr::ShowPay(const std::string& a, const std::string& b, int amount, int param) {
    // Uses the engine's host directly rather than `activity`, so it does not depend on
    // InitHostBridge having run.
    CallOn(engine().platform.host.get(), "pay", {a, b, amount, param}, nullptr);
}

void AdsMgr::RealName() {
    CallOn(engine().platform.host.get(), "verified", {}, nullptr);
}

void AdsMgr::LogPayCallback(const char* name, const std::string& json) {
    // The whole text is logged before parsing, so even a refused payload leaves its content in the
    // log.
    engine::LogWrite(engine::LogLevel::Info,
                     std::string("Qel_LOG_") + name + " : " + engine::HostLogText(json));
    std::string error;
    auto info = ParsePayCallbackInfo(json, &error);
    if (!info) {
        engine::LogWarning("host message {0}: payload refused ({1})", name, error);
        return;
    }
    LogField(info->param);
    LogField(info->msg);
}

void AdsMgr::paySuccess(const std::string& json) {
    LogPayCallback("paySuccess", json);
}
void AdsMgr::payFailed(const std::string& json) {
    LogPayCallback("payFailed", json);
}
void AdsMgr::payCancel(const std::string& json) {
    LogPayCallback("payCancel", json);
}

}  // namespace game::platform
