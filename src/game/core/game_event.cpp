/*
 * Expands the event list into two tables, one of names and one of declared payload elements, both
 * indexed by the GameEvent value with slot 0 kept for no event. This relies on the enumeration
 * numbering its events from 1 in list order. EventMgr runs CheckPayload before a dispatch, which
 * compares the payload with its table entry and sends a mismatch to ReportPayloadFault.
 */
#include "game/core/game_event.hpp"

#include <array>
#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/math/vector.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/pointer_event.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/arena/battle_time_mgr.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/arena/player.hpp"
#include "game/core/event_args.hpp"
#include "game/core/particle_mgr.hpp"
#include "game/progression/gold_mgr.hpp"
#include "game/progression/shop_item.hpp"
#include "game/refdata/ref_task.hpp"

namespace game::ui {
class ShopItemCell;
}  // namespace game::ui

namespace game::core {

namespace {

constexpr const char* kNames[] = {
    "",
#define GAME_EVENT(name, ...) #name,
#include "game/core/game_event_list.hpp"
#undef GAME_EVENT
};
// One name per event plus the empty one at 0, so an index that passes Known stays inside the
// table.
static_assert(std::size(kNames) == kGameEventCount + 1);

using Payload = std::vector<PayloadElement>;

// Index 0 is no event.
const std::array<Payload, kGameEventCount + 1>& Payloads() {
#define GAME_EVENT(name, ...) Payload{__VA_ARGS__},
#define EVENT_ARG(type, name) PayloadElement{#name, #type, &typeid(type)},
#define EVENT_ARG_EITHER(typeA, typeB, name) \
    PayloadElement{#name, #typeA " or " #typeB, &typeid(typeA), &typeid(typeB)},
    // Built on the first call and kept until the program ends, so the spans GameEventPayload gives
    // out stay valid.
    static const std::array<Payload, kGameEventCount + 1> payloads = {
        Payload{},
#include "game/core/game_event_list.hpp"
    };
#undef EVENT_ARG_EITHER
#undef EVENT_ARG
#undef GAME_EVENT
    return payloads;
}

bool Known(GameEvent e) {
    const int i = static_cast<int>(e);
    return i >= 1 && i <= kGameEventCount;
}

}  // namespace

const char* GameEventName(GameEvent e) {
    return Known(e) ? kNames[static_cast<int>(e)] : "";
}

std::span<const PayloadElement> GameEventPayload(GameEvent e) {
    if (!Known(e)) return {};
    return Payloads()[static_cast<size_t>(e)];
}

// Stops at the first fault, so a bad payload gives one report. With three elements declared and
// one sent, element 0 has its type checked, then element 1 is reported missing and element 2 is
// not looked at.
bool CheckPayload(GameEvent e, const EventArgs& args) {
    if (!Known(e)) {
        ReportPayloadFault(engine::Format("event {0} is no event", static_cast<int>(e)));
        return false;
    }
    const auto declared = GameEventPayload(e);
    for (size_t i = 0; i < declared.size(); ++i) {
        const PayloadElement& el = declared[i];
        if (i >= args.size()) {
            ReportPayloadFault(
                engine::Format("{0} payload has {1} elements, declared {2}: element {3} ({4}) is missing",
                               GameEventName(e), args.size(), declared.size(), i, el.name));
            return false;
        }
        if (!el.Accepts(args.TypeOf(i))) {
            ReportPayloadFault(engine::Format("{0} payload element {1} ({2}) is of type {3}, declared {4}",
                                              GameEventName(e), i, el.name, PayloadTypeName(args.TypeOf(i)),
                                              el.typeName));
            return false;
        }
    }
    // Surplus elements are looked for last, so a wrong type among the declared ones is reported in
    // preference to a wrong count.
    if (args.size() > declared.size()) {
        ReportPayloadFault(engine::Format("{0} payload has {1} elements, declared {2}", GameEventName(e),
                                          args.size(), declared.size()));
        return false;
    }
    return true;
}

}  // namespace game::core
