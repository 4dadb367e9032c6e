#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/host_activity.hpp"

namespace engine {

// The host of tests: records every call, answers and fails as the test tells it, and sends the
// messages the test scripts (at once, or whenever a given method is called).
class ScriptedHost : public HostActivity {
public:
    struct CallRecord {
        std::string method;
        HostArgs args;
        uint64_t frame = 0;  // the engine frame the call came in
    };

    std::string Call(const std::string& method, const HostArgs& args) override;

    // Calls of `method` so far.
    int Count(const std::string& method) const;
    // Every method called, in order.
    std::vector<std::string> Methods() const;
    const CallRecord* Last(const std::string& method) const;

    // Queues a message to the bridge object for the next frame.
    void Reply(const std::string& method, const std::string& text, const std::string& target = "SDKManager");
    // Queues these messages each time `method` is called.
    void OnCall(const std::string& method, std::vector<HostMessage> messages);
    // A JSON text of the ad callbacks' shape.
    static std::string AdJson(const std::string& param, const std::string& type = "test",
                              const std::string& msg = "");

    std::vector<CallRecord> calls;
    std::map<std::string, std::string> answers;  // answer text per method, "" when absent
    std::set<std::string> failing;               // methods that throw a HostError

private:
    std::map<std::string, std::vector<HostMessage>> onCall_;
};

}  // namespace engine
