#pragma once

#include <string>

#include "engine/scene/object.hpp"

namespace engine {

class Engine;
class GameObject;
class Transform;
class FieldIO;
class Collider2D;

// A behaviour attached to a scene object. The engine calls the hooks:
// OnCreate once (when the object is first active in the hierarchy), OnActivate / OnDeactivate
// whenever the effective activity changes, OnFirstFrame before the first OnFrame, OnFrame and
// OnLateFrame every frame while active, OnContact on trigger contacts, OnDestroy at the end.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    // The engine of the component's object: its clock, generator, routines, input, resources and
    // platform services.
    Engine& engine() const;
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const;
    bool created() const { return created_; }

    // Registered type name (the class name, as templates write it).
    std::string TypeName() const;

    // Reads or writes the fields templates and copies carry. Derived classes call the base first.
    virtual void Serialize(FieldIO& io) {}

    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnFirstFrame() {}
    // A class that does not override these is called once and then left out of the frame's calls
    // (an override must not call these two base versions).
    virtual void OnFrame() { noFrameCalls_ = true; }
    virtual void OnLateFrame() { noLateFrameCalls_ = true; }
    virtual void OnContact(Collider2D* other) {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool activeNotified_ = false;  // OnActivate sent and not yet undone
    bool firstFrameDone_ = false;
    bool destroyNotified_ = false;
    bool noFrameCalls_ = false;      // OnFrame is the base version: nothing to call
    bool noLateFrameCalls_ = false;  // the same for OnLateFrame
    size_t registryIndex_ = 0;
};

}  // namespace engine
