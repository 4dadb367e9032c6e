/*
 * Turns SIGTERM and SIGINT into one shared flag that the running code polls, so SIGINT followed by
 * SIGTERM also counts as asking twice.
 */
#include "engine/platform/stop_request.hpp"

#include <signal.h>

#include <atomic>

namespace engine {

namespace {

std::atomic<bool> g_stop{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the flag is set from a signal handler");

extern "C" void OnStopSignal(int sig) {
    // The raised signal stays blocked until this handler returns, then ends the process.
    if (g_stop.exchange(true)) {
        // Asked twice: the default action, now.
        ::signal(sig, SIG_DFL);
        ::raise(sig);
    }
}

}  // namespace

void InstallStopSignalHandlers() {
    struct sigaction sa {};
    sa.sa_handler = OnStopSignal;
    sigemptyset(&sa.sa_mask);
    // System calls that support it resume after the signal instead of failing with EINTR.
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);
}

bool StopRequested() {
    return g_stop.load(std::memory_order_relaxed);
}

}  // namespace engine
