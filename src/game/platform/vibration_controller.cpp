#include "game/platform/vibration_controller.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/engine.hpp"
#include "engine/platform/haptics.hpp"
#include "game/platform/instance_slot.hpp"

namespace game::platform {

FISH_REGISTER_COMPONENT(VibrationController);

namespace {
engine::Handle<VibrationController>& Slot() {
    return InstanceSlot<VibrationController>(*engine::Engine::Current());
}
engine::Haptics* Service() {
    return engine::Engine::Current()->platform.haptics.get();
}
}  // namespace

VibrationController* VibrationController::instance() {
    return engine::Engine::Current() ? Slot().Get() : nullptr;
}

void VibrationController::OnCreate() {
    Slot() = this;
    if (auto* h = Service()) h->Init();
}

void VibrationController::OnDestroy() {
    if (auto* h = Service()) h->Release();
}

void VibrationController::Impact() {
    if (!vibrate) return;
    if (auto* h = Service()) h->Play(engine::HapticKind::Light);
}

}  // namespace game::platform
