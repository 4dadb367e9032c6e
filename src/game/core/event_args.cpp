/*
 * Payload faults end up here as an error line followed by an optional call to a process-wide
 * handler; EventArgs::Get comes here on a bad read before it gives its default value.
 */
#include "game/core/event_args.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/log/log.hpp"

namespace game::core {

namespace {
PayloadFaultHandler g_faultHandler = nullptr;
}  // namespace

PayloadFaultHandler SetPayloadFaultHandler(PayloadFaultHandler handler) {
    PayloadFaultHandler old = g_faultHandler;
    g_faultHandler = handler;
    return old;
}

void ReportPayloadFault(const std::string& fault) {
    engine::LogError("{0}", fault);
    if (g_faultHandler) g_faultHandler(fault);
}

std::string PayloadTypeName(const std::type_info& type) {
    if (type == typeid(std::string)) return "string";
    if (type == typeid(void)) return "nothing";
    return engine::DemangledTypeName(type);
}

void EventArgs::ReportBadRead(size_t i, const std::type_info& wanted) const {
    // The index is tested first because TypeOf gives void both for a missing element and for an
    // empty Box, so the type alone could not tell them apart.
    if (i >= items_.size()) {
        ReportPayloadFault(engine::Format("event payload has no element {0}", i));
        return;
    }
    ReportPayloadFault(engine::Format("event payload element {0} is of type {1}, read as {2}", i,
                                      PayloadTypeName(TypeOf(i)), PayloadTypeName(wanted)));
}

}  // namespace game::core
