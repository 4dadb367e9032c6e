/*
 * Keeps one UI root per engine and hands out its canvases by window type. The first root to be
 * created fills the engine's slot and is kept across scene loads; Instance reads that slot.
 */
#include "game/ui/framework/ui_root_two_d.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/engine.hpp"
#include "game/core/engine_slot.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(UIRootTwoD);

namespace {
engine::Handle<UIRootTwoD>& Slot() {
    return core::EngineState<engine::Handle<UIRootTwoD>, UIRootTwoD>();
}
}  // namespace

void UIRootTwoD::Serialize(engine::FieldIO& io) {
    io("normalCanvas", normalCanvas);
    io("modalCanvas", modalCanvas);
    io("tipCanvas", tipCanvas);
    io("systemCanvas", systemCanvas);
}

UIRootTwoD* UIRootTwoD::Instance() {
    // There may be no slot yet, in which case the caller gets null and must check for it.
    auto* slot = core::MadeState<engine::Handle<UIRootTwoD>, UIRootTwoD>();
    return slot ? slot->Get() : nullptr;
}

void UIRootTwoD::OnCreate() {
    auto& slot = Slot();
    if (UIRootTwoD* live = slot.Get(); live && live != this) {
        // This component goes with its object, so no member is touched after this line.
        engine().DestroyImmediate(gameObject());
        engine::LogInfo(" UIRoot2D Already Awaked !!! ");
        return;
    }
    slot = this;
    engine().DontDestroyOnLoad(gameObject());
}

engine::Transform* UIRootTwoD::CanvasFor(WindowType type) const {
    switch (type) {
        case WindowType::Normal:
            return normalCanvas.Get();
        case WindowType::Modal:
            return modalCanvas.Get();
        case WindowType::Tips:
            return tipCanvas.Get();
        case WindowType::System:
            return systemCanvas.Get();
    }
    return nullptr;
}

void UIRootTwoD::SortWindow(engine::Transform* window, WindowType type) {
    if (!window) return;
    // A type without a canvas, or a canvas that is not set, leaves the parent unchanged.
    if (engine::Transform* canvas = CanvasFor(type)) window->SetParent(canvas, false);
}

}  // namespace game::ui
