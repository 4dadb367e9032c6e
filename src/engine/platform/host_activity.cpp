/*
 * Queues messages from the host and hands them to components of scene objects. Send adds to the
 * queue under a mutex; DeliverHostMessages takes the whole queue at once and passes its messages
 * one by one through Deliver to the receivers on the named root object. The mutex guards the queue
 * and the drop count and is not held while handlers run. Host names and exception texts go through
 * HostLogText before they reach a log line.
 */
#include "engine/platform/host_activity.hpp"

#include "engine/engine.hpp"

namespace engine {

namespace {

// A handler that fails, with whatever it throws, is reported; the other messages are still
// delivered.
bool Hand(HostMessageReceiver& r, const HostMessage& m, const std::string& method,
          const std::string& target) {
    try {
        return r.OnHostMessage(m.method, m.text);
    } catch (const std::exception& ex) {
        LogError("host message {0} for {1} failed: {2}", method, target, HostLogText(ex.what()));
    } catch (...) {
        LogError("host message {0} for {1} failed with an unknown exception", method, target);
    }
    // A handler that threw still counts as having taken the message, so Deliver does not also
    // report a missing method.
    return true;
}

void Deliver(Engine& e, const HostMessage& m) {
    const std::string method = HostLogText(m.method), target = HostLogText(m.target);
    if (m.text.size() > HostActivity::kMaxMessageBytes) {
        LogError("host message {0} for {1} is {2} bytes long, dropped", method, target, m.text.size());
        return;
    }
    GameObject* go = e.FindRoot(m.target);
    if (!go || go->destroyPending()) {
        LogWarning("host message {0}: no object {1}, dropped", method, target);
        return;
    }
    bool taken = false;
    for (Component* c : go->GetComponents<Component>()) {
        auto* r = dynamic_cast<HostMessageReceiver*>(c);
        // Hand stands before the || so that it runs for every live receiver; the other way round,
        // the first one to take the message would keep it from the rest.
        if (r && c->IsAlive()) taken = Hand(*r, m, method, target) || taken;
    }
    if (!taken) LogWarning("host message {0}: {1} has no such method, dropped", method, target);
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

std::string HostLogText(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would compare as below 0x20 and be
        // escaped; as unsigned they pass unchanged.
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            // High hex digit first: byte 0x1b becomes \x1b.
            out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
        }
    }
    return out;
}

void HostActivity::Send(HostMessage message) {
    std::lock_guard lock(mutex_);
    if (queue_.size() >= kMaxQueuedMessages) {
        ++dropped_;
        return;
    }
    queue_.push_back(std::move(message));
}

std::vector<HostMessage> HostActivity::TakeMessages(size_t* dropped) {
    std::lock_guard lock(mutex_);
    std::vector<HostMessage> out;
    // Leaves the queue empty, so a message sent by a handler during delivery waits for the next
    // take.
    out.swap(queue_);
    if (dropped) *dropped = dropped_;
    dropped_ = 0;
    return out;
}

void DeliverHostMessages(Engine& e) {
    auto host = e.platform.host;  // kept alive while its messages are handled
    if (!host) return;
    // Ticking before the take lets messages queued by Tick go out in this same call.
    host->Tick(e);
    size_t dropped = 0;
    std::vector<HostMessage> messages = host->TakeMessages(&dropped);
    if (dropped) LogError("host message queue full: {0} messages dropped", dropped);
    for (const HostMessage& m : messages) Deliver(e, m);
}

}  // namespace engine
