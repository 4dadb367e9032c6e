#pragma once

#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Engine;

// One argument of a host call: a text or a 32-bit integer.
using HostValue = std::variant<std::string, int32_t>;
using HostArgs = std::vector<HostValue>;

// The text of an argument list for log lines: ("Banner1", "", 1200, -1).
std::string HostArgsText(const HostArgs& args);

// A text from the host as it may appear in a log line: CR, LF, tab, the other control characters
// and DEL written as \r, \n, \t and \xHH, so that no host text can start a log line of its own.
std::string HostLogText(std::string_view text);

// A failure raised inside a host method (no such method, a host-side error).
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A message from the host to a scene object: a method name and one text (JSON by convention).
struct HostMessage {
    std::string target;
    std::string method;
    std::string text;
};

// The host application the game is embedded in: methods of its current activity are called by
// name with plain arguments, and its answers come back later as messages to named scene objects.
// Messages are queued (from any thread) and delivered on the main thread at the start of a frame,
// never inside a call. At most kMaxQueuedMessages wait at a time; later ones are dropped and
// counted until the queue is next taken.
class HostActivity {
public:
    static constexpr size_t kMaxMessageBytes = 64 * 1024;
    static constexpr size_t kMaxQueuedMessages = 256;

    virtual ~HostActivity() = default;
    // Runs a method of the activity; its answer text ("" for methods that answer nothing). May
    // throw: callers catch, log and go on.
    virtual std::string Call(const std::string& method, const HostArgs& args) = 0;
    // Once per frame on the main thread, before the queued messages are delivered.
    virtual void Tick(Engine& e) {}

    // Queues a message for the next frame; drops it when the queue is full.
    void Send(HostMessage message);
    // The queued messages, oldest first; `dropped` (when given) gets how many were dropped since
    // the last take. The count starts again from zero either way.
    std::vector<HostMessage> TakeMessages(size_t* dropped = nullptr);

private:
    std::mutex mutex_;
    std::vector<HostMessage> queue_;
    size_t dropped_ = 0;
};

// A component that takes host messages addressed to its object by name.
class HostMessageReceiver {
public:
    virtual ~HostMessageReceiver() = default;
    // False when the receiver declares no method of that name.
    virtual bool OnHostMessage(const std::string& method, const std::string& text) = 0;
};

// Delivers the queued messages of the platform's host: to each receiver on the live root object
// named by the message. A message for no such object, for an undeclared method, or longer than
// kMaxMessageBytes is logged and dropped; so is whatever a receiver throws. Messages dropped from
// a full queue are logged as one line with their count.
void DeliverHostMessages(Engine& e);

}  // namespace engine
