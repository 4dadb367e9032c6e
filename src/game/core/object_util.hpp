#pragma once

#include <string_view>

#include "engine/scene/game_object.hpp"

namespace game::core {

// Helpers for finding and adding components on scene objects.
class ObjectUtil {
public:
    template <typename T>
    static T* GetOrAddComponent(engine::GameObject* go) {
        if (!go) return nullptr;
        if (T* t = go->GetComponent<T>()) return t;
        return go->AddComponent<T>();
    }
    template <typename T>
    static T* GetOrAddComponent(engine::Component* c) {
        return c ? GetOrAddComponent<T>(c->gameObject()) : nullptr;
    }
};

}  // namespace game::core
