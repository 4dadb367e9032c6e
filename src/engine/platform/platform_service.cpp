#include "engine/engine.hpp"
#include "engine/platform/host_activity.hpp"
#include "engine/platform/http_client.hpp"

namespace engine {

namespace {

// The platform's share of the first frame step: the host's queued messages are delivered, then
// the HTTP client is polled, so a routine waiting for a download sees its progress once a frame.
class PlatformService : public EngineService {
public:
    explicit PlatformService(Engine&) {}
    void Run(Engine& e, Phase p) override {
        if (p != Phase::HostMessages) return;
        DeliverHostMessages(e);
        if (auto http = e.platform.http) http->Poll();
    }
};
FISH_REGISTER_SERVICE(PlatformService);

}  // namespace

}  // namespace engine
