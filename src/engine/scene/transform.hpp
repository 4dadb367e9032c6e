#pragma once

#include <memory>
#include <string_view>

#include "engine/math/vector.hpp"

namespace engine {

class GameObject;

// Position, rotation and scale of a scene object relative to its parent. The arena is 2D: world
// rotation combines the z angles, world scale multiplies per axis.
class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }
    // Handles to a transform live as long as its object.
    std::weak_ptr<char> Token() const;
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void SetParent(GameObject* parent, bool worldPositionStays = true);

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Vector3 eulerAngles() const;  // world; only z is combined
    void SetEulerAngles(Vector3 world);
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 up() const;
    Vector3 right() const;

    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view path) const;  // "a/b/c", inactive children included
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    GameObject* owner_;
    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
