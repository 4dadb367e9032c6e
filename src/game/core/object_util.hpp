#pragma once

#include <string_view>
#include <type_traits>

#include "engine/scene/game_object.hpp"

namespace game::core {

// Helpers for finding, adding and adjusting components on scene objects.
class ObjectUtil {
public:
    // The component of kind T on the object at `path` below `root` (or the object itself or its
    // transform, for those kinds). A missing object logs "<path> is null!"; an object without the
    // component gives null quietly.
    template <typename T>
    static T* FindChild(engine::GameObject* root, std::string_view path) {
        engine::GameObject* go = root ? root->Find(path) : nullptr;
        if (!go) {
            LogMissingChild(path);
            return nullptr;
        }
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return go;
        } else if constexpr (std::is_same_v<T, engine::Transform>) {
            return go->transform();
        } else {
            return go->GetComponent<T>();
        }
    }
    template <typename T>
    static T* FindChild(engine::Component* root, std::string_view path) {
        return FindChild<T>(root ? root->gameObject() : nullptr, path);
    }
    template <typename T>
    static T* FindChild(engine::Transform* root, std::string_view path) {
        return FindChild<T>(root ? root->gameObject() : nullptr, path);
    }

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

    // Local scale becomes (x, old y, old z).
    static void SetScaleX(engine::Transform* t, float x);
    // Local rotation becomes (old x, old y, z).
    static void SetRotationZ(engine::GameObject* go, float z);

private:
    static void LogMissingChild(std::string_view path);
};

}  // namespace game::core
