#pragma once

#include <utility>

#include "game/core/event_dispatcher.hpp"
#include "game/core/event_payloads.hpp"
#include "game/core/game_event.hpp"

namespace game::core {

// The game's event bus. Every dispatch is checked against the event's declared payload
// (game_event_list.hpp); one that does not match is logged, reported as a payload fault and
// dropped, so a listener never sees a payload of the wrong shape.
//
// The game sends and listens through the typed forms, which take the event as a template argument
// and its payload as the fields of Payload<E> (event_payloads.hpp), so a payload of the wrong shape
// does not compile:
//   EventMgr::Dispatch<GameEvent::GradeChange>(gained, level);
//   EventMgr::AddListener<GameEvent::GradeChange>(this, &TipMgr::OnGradeChange);
//   void TipMgr::OnGradeChange(const events::GradeChange& e) { ... e.level ... }
class EventMgr : public EventDispatcher<GameEvent, EventMgr> {
public:
    static void AddListener(GameEvent id, const EventCallback& cb) {
        Instance().EventDispatcher::AddListener(id, cb);
    }
    static void RemoveListener(GameEvent id, const EventCallback& cb) {
        Instance().EventDispatcher::RemoveListener(id, cb);
    }
    static void Dispatch(GameEvent id, const EventArgs& args = {}) {
        if (CheckPayload(id, args)) Instance().EventDispatcher::Dispatch(id, args);
    }

    template <typename T>
    static void AddListener(GameEvent id, T* target, void (T::*method)(const EventArgs&)) {
        AddListener(id, EventCallback(target, method));
    }
    template <typename T>
    static void RemoveListener(GameEvent id, T* target, void (T::*method)(const EventArgs&)) {
        RemoveListener(id, EventCallback(target, method));
    }

    // Sends event E with one value per payload field, in field order; each value must convert to
    // its field's type without narrowing.
    template <GameEvent E, typename... A>
    static void Dispatch(A&&... fields) {
        static_assert(sizeof...(A) == kPayloadFieldCount<E>,
                      "the payload of this event has another number of elements (see game_event_list.hpp)");
        static_assert(detail::BuildsFrom<Payload<E>, A...>,
                      "a payload element of this event has another type (see game_event_list.hpp)");
        if constexpr (detail::BuildsFrom<Payload<E>, A...>) {
            Dispatch(E, PackPayload<E>(Payload<E>{std::forward<A>(fields)...}));
        }
    }
    // A listener of event E: an operation taking the event's payload struct. Windows that add and
    // remove several together keep them as a list of bindings.
    struct Binding {
        GameEvent id;
        EventCallback callback;
    };
    template <GameEvent E, typename T>
    static Binding Bind(T* target, void (T::*method)(const Payload<E>&)) {
        return {E, EventCallback::Reading<&ReadPayload<E>>(target, method)};
    }
    template <GameEvent E, typename T>
    static void AddListener(T* target, void (T::*method)(const Payload<E>&)) {
        AddListener(E, Bind<E>(target, method).callback);
    }
    template <GameEvent E, typename T>
    static void RemoveListener(T* target, void (T::*method)(const Payload<E>&)) {
        RemoveListener(E, Bind<E>(target, method).callback);
    }
};

}  // namespace game::core
