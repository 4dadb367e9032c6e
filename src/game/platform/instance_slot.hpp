#pragma once

#include "engine/engine.hpp"
#include "game/core/engine_slot.hpp"

namespace game::platform {

// The current engine's handle to the one live T of a component that keeps its own static
// instance (the bridge, the haptics controller); made empty on first use, null while no engine
// runs.
template <typename T>
engine::Handle<T>* InstanceSlot() {
    core::EngineSlot s = core::SlotOf<engine::Handle<T>>();
    return s.entry ? &core::Filled<engine::Handle<T>>(*s.entry) : nullptr;
}

}  // namespace game::platform
