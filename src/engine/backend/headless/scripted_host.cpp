/*
 * Call logs each request, then either throws or queues the method's scripted messages and returns
 * its prepared answer. Tests fill answers, failing and the OnCall lists beforehand, and look
 * through calls afterwards.
 */
#include "engine/backend/headless/scripted_host.hpp"

#include <nlohmann/json.hpp>

#include "engine/engine.hpp"

namespace engine {

std::string ScriptedHost::Call(const std::string& method, const HostArgs& args) {
    Engine* e = Engine::Current();
    // Recorded before the failure check, so Count and Last also see calls that throw. Without a
    // current engine the frame is 0.
    calls.push_back({method, args, e ? e->time.frameCount : 0});
    if (failing.count(method)) throw HostError("scripted failure of " + method);
    if (auto it = onCall_.find(method); it != onCall_.end()) {
        for (const HostMessage& m : it->second) Send(m);
    }
    auto it = answers.find(method);
    return it == answers.end() ? std::string() : it->second;
}

int ScriptedHost::Count(const std::string& method) const {
    int n = 0;
    for (auto& c : calls) n += c.method == method;
    return n;
}

std::vector<std::string> ScriptedHost::Methods() const {
    std::vector<std::string> out;
    for (auto& c : calls) out.push_back(c.method);
    return out;
}

// The result points into calls, so a later Call may invalidate it; null when the method was never
// called.
const ScriptedHost::CallRecord* ScriptedHost::Last(const std::string& method) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (it->method == method) return &*it;
    }
    return nullptr;
}

void ScriptedHost::Reply(const std::string& method, const std::string& text, const std::string& target) {
    Send({target, method, text});
}

void ScriptedHost::OnCall(const std::string& method, std::vector<HostMessage> messages) {
    // Replaces the method's earlier list instead of adding to it.
    onCall_[method] = std::move(messages);
}

std::string ScriptedHost::AdJson(const std::string& param, const std::string& type, const std::string& msg) {
    return nlohmann::json{{"type", type}, {"param", param}, {"msg", msg}}.dump();
}

}  // namespace engine
