#include "game/ui/framework/ui_root_two_d.hpp"

#include <memory>
#include <typeindex>

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/engine.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(UIRootTwoD);

namespace {
engine::Handle<UIRootTwoD>& Slot() {
    auto& map = engine::Engine::Current()->singletons();
    auto key = std::type_index(typeid(UIRootTwoD));
    auto it = map.find(key);
    if (it == map.end()) it = map.emplace(key, std::make_shared<engine::Handle<UIRootTwoD>>()).first;
    return *static_cast<engine::Handle<UIRootTwoD>*>(it->second.get());
}
}  // namespace

void UIRootTwoD::Serialize(engine::FieldIO& io) {
    io("normalCanvas", normalCanvas);
    io("modalCanvas", modalCanvas);
    io("tipCanvas", tipCanvas);
    io("systemCanvas", systemCanvas);
}

UIRootTwoD* UIRootTwoD::Instance() {
    if (!engine::Engine::Current()) return nullptr;
    return Slot().Get();
}

void UIRootTwoD::OnCreate() {
    auto& slot = Slot();
    if (UIRootTwoD* live = slot.Get(); live && live != this) {
        engine::Engine::Current()->DestroyImmediate(gameObject());
        engine::LogInfo(" UIRoot2D Already Awaked !!! ");
        return;
    }
    slot = this;
    engine::Engine::Current()->DontDestroyOnLoad(gameObject());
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
    if (engine::Transform* canvas = CanvasFor(type)) window->SetParent(canvas, false);
}

}  // namespace game::ui
