#pragma once

#include "engine/assets/component_registry.hpp"
#include "engine/engine.hpp"
#include "game/core/engine_slot.hpp"

namespace game::core {

// A manager that is a component of a scene object. Instance gives the cached component while its
// object lives, else the first live one in the scene, else a new object named after the class.
template <typename T>
class ComponentSingleton : public engine::Component {
public:
    static T* Instance() {
        EngineSlot s = SlotOf<ComponentSingleton<T>>();
        auto& slot = Filled<engine::Handle<T>>(*s.entry);
        if (T* t = slot.Get(); t && !t->gameObject()->destroyPending()) return t;
        slot = s.engine->template FindObjectOfType<T>();
        if (!slot) {
            engine::GameObject* go = s.engine->CreateGameObject(engine::TypeNameOf<T>());
            T* made = go->template AddComponent<T>();
            if (!slot) slot = made;
        }
        return slot.Get();
    }
    static bool HasInstance() {
        auto* slot = MadeState<engine::Handle<T>, ComponentSingleton<T>>();
        return slot && slot->Get() != nullptr;
    }

    // A second instance removes itself and its object.
    void OnCreate() override {
        if (static_cast<T*>(this) != Instance()) {
            engine().Destroy(gameObject());
            engine::LogWarning("has instance destory {0}", engine::TypeNameOf<T>());
        }
    }
};

}  // namespace game::core
