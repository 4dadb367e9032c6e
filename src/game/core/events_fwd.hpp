#pragma once

// The payload structs of the events (event_payloads.hpp), declared only, for headers whose
// listeners take them.
namespace game::core::events {
#define GAME_EVENT(name, ...) struct name;
#include "game/core/game_event_list.hpp"
#undef GAME_EVENT
}  // namespace game::core::events
