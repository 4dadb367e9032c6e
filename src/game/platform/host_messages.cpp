#include "game/platform/ads_mgr.hpp"

#include "engine/log/log.hpp"
#include "game/platform/host_message_log.hpp"

// The host's messages to "SDKManager". The payment answers live beside the payment requests
// (ads_pay.cpp).
namespace game::platform {

namespace detail {

void LogField(const std::string& text) {
    engine::LogWrite(engine::LogLevel::Info, "Qel :" + engine::HostLogText(text));
}

}  // namespace detail

namespace {

using detail::LogField;

// The platform word in the ad callbacks' log tags.
constexpr const char* kLogTag = "QelHost";

// Host texts are logged escaped, so that none can forge a log line.
void LogAdCallback(const char* name, const std::string& json) {
    engine::LogWrite(engine::LogLevel::Info,
                     std::string(kLogTag) + "_" + name + ":" + engine::HostLogText(json));
}

using Callback = void (AdsMgr::*)(const std::string&);
struct Declared {
    const char* method;
    Callback callback;
};
// The only host messages the bridge takes.
constexpr Declared kCallbacks[] = {
    {"onAdShow", &AdsMgr::onAdShow},         {"onAdClose", &AdsMgr::onAdClose},
    {"onAdComplete", &AdsMgr::onAdComplete}, {"onAdFailed", &AdsMgr::onAdFailed},
    {"onAdClick", &AdsMgr::onAdClick},       {"paySuccess", &AdsMgr::paySuccess},
    {"payFailed", &AdsMgr::payFailed},       {"payCancel", &AdsMgr::payCancel},
};

}  // namespace

bool AdsMgr::OnHostMessage(const std::string& method, const std::string& text) {
    for (const Declared& d : kCallbacks) {
        if (method == d.method) {
            (this->*d.callback)(text);
            return true;
        }
    }
    return false;
}

std::optional<int> AdsMgr::ReadSlot(const char* name, const std::string& json, AdCallbackInfo* out) {
    std::string error;
    auto info = ParseAdCallbackInfo(json, &error);
    if (!info) {
        engine::LogWarning("host message {0}: payload refused ({1})", name, error);
        return std::nullopt;
    }
    if (out) *out = *info;
    if (std::string_view(name) == "onAdComplete") {
        LogField(info->type);
        LogField(info->param);
        LogField(info->msg);
    }
    auto slot = ParseSlot(info->param);
    if (!slot) {
        engine::LogWarning("host message {0}: param is not a slot id: \"{1}\"", name,
                           engine::HostLogText(info->param));
    }
    return slot;
}

void AdsMgr::RunEntry(const std::map<int, Action>& table, int slot) {
    auto it = table.find(slot);
    if (it == table.end() || !it->second) return;
    Action action = it->second;  // the table may change while it runs
    action();
}

void AdsMgr::onAdShow(const std::string& json) {
    LogAdCallback("onAdShow", json);
    if (auto slot = ReadSlot("onAdShow", json)) RunEntry(showCallbacks, *slot);
}

void AdsMgr::onAdClose(const std::string& json) {
    LogAdCallback("onAdClose", json);
    auto slot = ReadSlot("onAdClose", json);
    if (!slot) return;
    auto it = closeCallbacks.find(*slot);
    if (it == closeCallbacks.end() || !it->second) return;
    // Emptied before it runs, so an action that asks for the same slot again keeps its new entry.
    Action action = std::move(it->second);
    it->second = nullptr;
    action();
}

void AdsMgr::onAdComplete(const std::string& json) {
    LogAdCallback("onAdComplete", json);
    auto slot = ReadSlot("onAdComplete", json);
    if (!slot) return;
    engine::LogError("===>>>{0}", *slot);
    auto it = rewardCallbacks.find(*slot);
    if (it == rewardCallbacks.end()) return;
    engine::LogError("===>>>{0}", 1);
    Action action = it->second;
    engine::LogError("===>>>{0}", 2);
    if (!action) return;
    action();
    engine::LogError("===>>>{0}", 3);
}

void AdsMgr::onAdFailed(const std::string& json) {
    LogAdCallback("onAdFailed", json);
    AdCallbackInfo info;
    auto slot = ReadSlot("onAdFailed", json, &info);
    if (!slot) return;
    if (info.param == std::to_string(m_RewardVideoAdParam)) ShowToast(kNoAdToast);
    RunEntry(failCallbacks, *slot);
}

void AdsMgr::onAdClick(const std::string& json) {
    LogAdCallback("onAdClick", json);
}

}  // namespace game::platform
