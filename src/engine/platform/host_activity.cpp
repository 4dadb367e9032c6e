#include "engine/platform/host_activity.hpp"

#include "engine/engine.hpp"

namespace engine {

namespace {

void Deliver(Engine& e, const HostMessage& m) {
    if (m.text.size() > HostActivity::kMaxMessageBytes) {
        LogError("host message {0} for {1} is {2} bytes long, dropped", m.method, m.target, m.text.size());
        return;
    }
    GameObject* go = e.FindRoot(m.target);
    if (!go || go->destroyPending()) {
        LogWarning("host message {0}: no object {1}, dropped", m.method, m.target);
        return;
    }
    bool taken = false;
    for (Component* c : go->GetComponents<Component>()) {
        auto* r = dynamic_cast<HostMessageReceiver*>(c);
        if (!r || !c->IsAlive()) continue;
        // A handler that fails is reported; the other messages are still delivered.
        try {
            taken = r->OnHostMessage(m.method, m.text) || taken;
        } catch (const std::exception& ex) {
            taken = true;
            LogError("host message {0} for {1} failed: {2}", m.method, m.target, ex.what());
        }
    }
    if (!taken) LogWarning("host message {0}: {1} has no such method, dropped", m.method, m.target);
}

}  // namespace

std::string HostArgsText(const HostArgs& args) {
    std::string out = "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        if (auto* s = std::get_if<std::string>(&args[i]))
            out += "\"" + *s + "\"";
        else
            out += std::to_string(std::get<int32_t>(args[i]));
    }
    return out + ")";
}

void HostActivity::Send(HostMessage message) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(message));
}

std::vector<HostMessage> HostActivity::TakeMessages() {
    std::lock_guard lock(mutex_);
    std::vector<HostMessage> out;
    out.swap(queue_);
    return out;
}

void DeliverHostMessages(Engine& e) {
    auto host = e.platform.host;  // kept alive while its messages are handled
    if (!host) return;
    host->Tick(e);
    for (const HostMessage& m : host->TakeMessages()) Deliver(e, m);
}

}  // namespace engine
