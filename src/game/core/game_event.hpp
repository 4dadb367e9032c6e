#pragma once

#include <span>
#include <typeinfo>

namespace game::core {

class EventArgs;

namespace detail {
// Slot 0 is no event, so the events count from 1 in the order of the list.
enum GameEventSlot {
    GameEventSlotNone,
#define GAME_EVENT(name, ...) GameEventSlot##name,
#include "game/core/game_event_list.hpp"
#undef GAME_EVENT
    GameEventSlotEnd
};
}  // namespace detail

// Every event of the bus, numbered 1 to 75 in the order of game_event_list.hpp.
enum class GameEvent {
#define GAME_EVENT(name, ...) name = detail::GameEventSlot##name,
#include "game/core/game_event_list.hpp"
#undef GAME_EVENT
};

inline constexpr int kGameEventCount = detail::GameEventSlotEnd - 1;
static_assert(kGameEventCount == 75, "a new event goes at the end of the list; raise this count with it");
static_assert(static_cast<int>(GameEvent::BattleTimeChang) == 33 &&
              static_cast<int>(GameEvent::ShopInfoChange) == 75);

// The member's name ("GameOver"), or "" for a number that names no member.
const char* GameEventName(GameEvent e);

// One declared payload element: its name, and the type it must have (or one of two types).
struct PayloadElement {
    const char* name;
    const char* typeName;  // as declared, "float" or "engine::Transform* or engine::Vector3"
    const std::type_info* type;
    const std::type_info* otherType = nullptr;  // the second kind of an either-element

    bool Accepts(const std::type_info& t) const { return t == *type || (otherType && t == *otherType); }
};

// The declared payload of an event, in element order; empty for a number that names no member.
std::span<const PayloadElement> GameEventPayload(GameEvent e);

// True when the payload has the declared count and every element the declared type. Otherwise
// logs one error line naming the event and the first wrong element, reports a payload fault and
// gives false.
bool CheckPayload(GameEvent e, const EventArgs& args);

}  // namespace game::core
