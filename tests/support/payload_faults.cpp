/*
 * Sends each payload fault to the innermost open scope, or fails the running test when none is
 * open.
 */
#include "support/payload_faults.hpp"

#include <gtest/gtest.h>

#include "game/core/event_args.hpp"

namespace {
ExpectPayloadFaults* g_open = nullptr;
}  // namespace

void CollectPayloadFault(const std::string& fault) {
    if (g_open) {
        g_open->faults_.push_back(fault);
        return;
    }
    ADD_FAILURE() << "payload fault: " << fault;
}

ExpectPayloadFaults::ExpectPayloadFaults() : outer_(g_open) {
    g_open = this;
}

ExpectPayloadFaults::~ExpectPayloadFaults() {
    // Scopes must close in reverse order: B opened inside A hands collection back to A.
    g_open = outer_;
}

namespace {
// Installed before any test runs.
[[maybe_unused]] const bool g_installed = (game::core::SetPayloadFaultHandler(&CollectPayloadFault), true);
}  // namespace
