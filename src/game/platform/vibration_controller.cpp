/*
 * Ties the haptics service to the component's life: creation records the component in a per-engine
 * slot and initialises the service, destruction releases it. Each use of the service is skipped
 * when there is none.
 */
#include "game/platform/vibration_controller.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/engine.hpp"
#include "engine/platform/haptics.hpp"
#include "game/core/engine_slot.hpp"

namespace game::platform {

FISH_REGISTER_COMPONENT(VibrationController);

VibrationController* VibrationController::instance() {
    auto* slot = core::MadeState<engine::Handle<VibrationController>>();
    return slot ? slot->Get() : nullptr;
}

engine::Haptics* VibrationController::Service() const {
    return engine().platform.haptics.get();
}

void VibrationController::OnCreate() {
    core::EngineState<engine::Handle<VibrationController>>() = this;
    if (auto* h = Service()) h->Init();
}

// The slot is left as it is; `instance` relies on the handle reading null afterwards.
void VibrationController::OnDestroy() {
    if (auto* h = Service()) h->Release();
}

void VibrationController::Impact() {
    if (!vibrate) return;
    if (auto* h = Service()) h->Play(engine::HapticKind::Light);
}

}  // namespace game::platform
