#pragma once

#include "game/core/event_dispatcher.hpp"
#include "game/core/game_event.hpp"

namespace game::core {

// The game's event bus. Every dispatch is checked against the event's declared payload
// (game_event_list.hpp); one that does not match is logged, reported as a payload fault and
// dropped, so a listener never sees a payload of the wrong shape.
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
};

}  // namespace game::core
