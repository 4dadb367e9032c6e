#pragma once

#include "engine/scene/component.hpp"

namespace engine::ui {

// Fades, disables or lets clicks through a whole subtree: the alphas of nested groups multiply.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    void Serialize(FieldIO& io) override;

    // Product of the alphas of the groups on this object and above it.
    static float EffectiveAlpha(const GameObject* go);
    static bool AllowsInteraction(const GameObject* go);
    static bool AllowsRaycasts(const GameObject* go);
};

}  // namespace engine::ui
