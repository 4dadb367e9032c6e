#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/ui/pointer_event.hpp"
#include "game/core/event_args.hpp"
#include "game/core/game_event.hpp"

// The element types of the payloads, declared only: a struct's fields name them, and the sender or
// listener that touches a field has the full type at hand.
namespace engine {
class Transform;
}  // namespace engine
namespace game::arena {
class BasePlayer;
class Player;
struct NearFishInfo;
struct NearTrapInfo;
enum class FishKind;
enum class TipType;
enum class GameMode;
}  // namespace game::arena
namespace game::core {
enum class ParticleType;
}  // namespace game::core
namespace game::progression {
class ShopItem;
enum class ItemState;
enum class DoubleType;
}  // namespace game::progression
namespace game::refdata {
enum class TaskType : int32_t;
}  // namespace game::refdata
namespace game::ui {
class ShopItemCell;
}  // namespace game::ui

namespace game {

// One struct per event, made from game_event_list.hpp, with the payload's elements as named fields
// in element order (events::GradeChange has levelsGained and level). A sender fills one through
// EventMgr::Dispatch<GameEvent::GradeChange>(gained, level); a listener takes it as
// `const events::GradeChange&`. A field of either of two types is a variant of both.
namespace core::events {
#define GAME_EVENT(name, ...)                                \
    struct name {                                            \
        static constexpr GameEvent kEvent = GameEvent::name; \
        __VA_ARGS__                                          \
    };
#define EVENT_ARG(type, name) type name;
#define EVENT_ARG_EITHER(typeA, typeB, name) std::variant<typeA, typeB> name;
#include "game/core/game_event_list.hpp"
#undef EVENT_ARG_EITHER
#undef EVENT_ARG
#undef GAME_EVENT
}  // namespace core::events

namespace core {

namespace detail {
struct FieldsEnd {};

// The event's payload struct, and its fields as a tuple of member pointers in element order
// (closed by FieldsEnd, so that every list of fields spells the same way).
template <GameEvent E>
struct EventTraits;

#define GAME_EVENT(name, ...)                                                \
    template <>                                                              \
    struct EventTraits<GameEvent::name> {                                    \
        using Self = events::name;                                           \
        static constexpr auto kFields = std::tuple{__VA_ARGS__ FieldsEnd{}}; \
    };
#define EVENT_ARG(type, name) &Self::name,
#define EVENT_ARG_EITHER(typeA, typeB, name) &Self::name,
#include "game/core/game_event_list.hpp"
#undef EVENT_ARG_EITHER
#undef EVENT_ARG
#undef GAME_EVENT

// The fields are moved into their boxes: a list of nearby fish is not copied on its way.
template <typename T>
Box ToBox(T&& value) {
    return Box(std::forward<T>(value));
}
template <typename A, typename B>
Box ToBox(std::variant<A, B>&& value) {
    return std::visit([](auto& v) { return Box(std::move(v)); }, value);
}

template <typename T>
void ReadElement(const EventArgs& args, size_t i, T& out) {
    out = args.Get<T>(i);
}
template <typename A, typename B>
void ReadElement(const EventArgs& args, size_t i, std::variant<A, B>& out) {
    if (args.TypeOf(i) == typeid(B)) {
        out = args.Get<B>(i);
    } else {
        out = args.Get<A>(i);
    }
}

template <typename P, typename... A>
concept BuildsFrom = requires(A&&... a) {
    P{std::forward<A>(a)...};
};
}  // namespace detail

// The payload struct of event E.
template <GameEvent E>
using Payload = typename detail::EventTraits<E>::Self;

template <GameEvent E>
inline constexpr size_t kPayloadFieldCount = std::tuple_size_v<decltype(detail::EventTraits<E>::kFields)> - 1;

namespace detail {
template <GameEvent E, size_t... I>
void PackFields(Payload<E>& payload, EventArgs& args, std::index_sequence<I...>) {
    (args.Add(ToBox(std::move(payload.*std::get<I>(EventTraits<E>::kFields)))), ...);
}
template <GameEvent E, size_t... I>
void ReadFields(const EventArgs& args, Payload<E>& payload, std::index_sequence<I...>) {
    (ReadElement(args, I, payload.*std::get<I>(EventTraits<E>::kFields)), ...);
}
}  // namespace detail

// The ordered payload array of a filled struct, each element boxed with its field's type.
template <GameEvent E>
EventArgs PackPayload(Payload<E> payload) {
    EventArgs args;
    detail::PackFields<E>(payload, args, std::make_index_sequence<kPayloadFieldCount<E>>{});
    return args;
}

// The struct read back from a payload array. The bus has checked the array against the event's
// declaration before any listener runs; an element that still does not fit is a payload fault and
// its field keeps its default.
template <GameEvent E>
Payload<E> ReadPayload(const EventArgs& args) {
    Payload<E> payload{};
    detail::ReadFields<E>(args, payload, std::make_index_sequence<kPayloadFieldCount<E>>{});
    return payload;
}

}  // namespace core
}  // namespace game
