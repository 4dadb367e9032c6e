/*
 * Listens from construction to destruction, appending a copy of each payload to a public vector.
 */
#pragma once

#include <vector>

#include "game/core/event_mgr.hpp"

// Remembers the payloads of one bus event while it lives.
class EventTap {
public:
    explicit EventTap(game::core::GameEvent id) : id_(id) {
        game::core::EventMgr::AddListener(id, this, &EventTap::On);
    }
    // Without this the bus would keep a pointer to a destroyed object.
    ~EventTap() { game::core::EventMgr::RemoveListener(id_, this, &EventTap::On); }
    EventTap(const EventTap&) = delete;
    EventTap& operator=(const EventTap&) = delete;
    void On(const game::core::EventArgs& a) { seen.push_back(a); }
    std::vector<game::core::EventArgs> seen;

private:
    game::core::GameEvent id_;
};
