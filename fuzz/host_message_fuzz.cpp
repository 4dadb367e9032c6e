// libFuzzer target for the host bridge's messages: any text, addressed to any declared callback
// (or to an undeclared one), must be routed or dropped, parsed or refused, without a crash or a
// sanitizer report; a slot is read only from its one form, and logged host text holds no control
// character.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/platform/host_activity.hpp"
#include "game/platform/ads_mgr.hpp"
#include "game/platform/host_payload.hpp"
#include "quiet_engine.hpp"

using game::platform::AdsMgr;

namespace {

// Answers every call with nothing.
class QuietHost : public engine::HostActivity {
public:
    std::string Call(const std::string&, const engine::HostArgs&) override { return ""; }
};

const char* const kMethods[] = {"onAdShow",   "onAdClose", "onAdComplete", "onAdFailed", "onAdClick",
                                "paySuccess", "payFailed", "payCancel",    "grantGold"};

AdsMgr* Bridge(engine::Engine& e) {
    AdsMgr* ads = AdsMgr::ins();
    if (!ads) {
        ads = e.CreateGameObject("Bridge")->AddComponent<AdsMgr>();
        e.RunFrame(1.f / 60.f);  // the first frame connects the bridge to the host
    }
    return ads;
}

// An optional '-' and at least one decimal digit, nothing else.
bool IsSlotShaped(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::Engine* engine = [] {
        engine::Engine* e = &QuietEngine();
        e->platform.host = std::make_shared<QuietHost>();
        return e;
    }();
    if (size == 0) return 0;
    AdsMgr* ads = Bridge(*engine);
    static int runs = 0;
    for (auto* table :
         {&ads->rewardCallbacks, &ads->failCallbacks, &ads->showCallbacks, &ads->closeCallbacks})
        for (int slot : {0, 16, 101, 10001}) (*table)[slot] = [] { ++runs; };
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const char* method = kMethods[data[0] % (sizeof kMethods / sizeof kMethods[0])];
    engine->platform.host->Send({"SDKManager", method, text});
    engine::DeliverHostMessages(*engine);
    // The payload readers on their own, as the fuzzer wrote them.
    game::platform::ParseAdCallbackInfo(text);
    game::platform::ParsePayCallbackInfo(text);
    // A slot is taken only in its one form, and host text never reaches a log line unescaped.
    if (game::platform::ParseSlot(text) && !IsSlotShaped(text)) std::abort();
    for (char c : engine::HostLogText(text))
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) std::abort();
    engine->log.ClearCaptured();
    return 0;
}
