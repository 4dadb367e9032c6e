#pragma once

#include <typeindex>

#include "engine/assets/component_registry.hpp"
#include "engine/engine.hpp"

namespace game::core {

// A manager that is a component of a scene object. Instance gives the cached component while its
// object lives, else the first live one in the scene, else a new object named after the class.
template <typename T>
class ComponentSingleton : public engine::Component {
public:
    static T* Instance() {
        auto* e = engine::Engine::Current();
        auto& slot = Slot(*e);
        if (T* t = slot.Get(); t && !t->gameObject()->destroyPending()) return t;
        slot = e->template FindObjectOfType<T>();
        if (!slot) {
            engine::GameObject* go = e->CreateGameObject(engine::TypeNameOf<T>());
            T* made = go->template AddComponent<T>();
            if (!slot) slot = made;
        }
        return slot.Get();
    }
    static bool HasInstance() {
        auto* e = engine::Engine::Current();
        return e && Slot(*e).Get() != nullptr;
    }

    // A second instance removes itself and its object.
    void OnCreate() override {
        if (static_cast<T*>(this) != Instance()) {
            engine::Engine::Current()->Destroy(gameObject());
            engine::LogWarning("has instance destory {0}", engine::TypeNameOf<T>());
        }
    }

private:
    static engine::Handle<T>& Slot(engine::Engine& e) {
        auto& map = e.singletons();
        auto key = std::type_index(typeid(ComponentSingleton<T>));
        auto it = map.find(key);
        if (it == map.end()) it = map.emplace(key, std::make_shared<engine::Handle<T>>()).first;
        return *static_cast<engine::Handle<T>*>(it->second.get());
    }
};

}  // namespace game::core
