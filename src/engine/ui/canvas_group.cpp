/*
 * Works out how the groups on an object and its ancestors combine, by walking up the parents on
 * each call with nothing cached. Disabled groups are ignored, and a null object gives the neutral
 * answer, 1 or true.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/scene/game_object.hpp"

namespace engine::ui {

FISH_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Serialize(FieldIO& io) {
    io("alpha", alpha);
    io("interactable", interactable);
    io("blocksRaycasts", blocksRaycasts);
}

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float a = 1;
    for (const GameObject* g = go; g; g = g->parent()) {
        for (auto* cg : g->GetComponents<CanvasGroup>()) {
            // A group at 0.5 inside another at 0.5 gives 0.25.
            if (cg->enabled()) a *= cg->alpha;
        }
    }
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    for (const GameObject* g = go; g; g = g->parent()) {
        for (auto* cg : g->GetComponents<CanvasGroup>()) {
            // One refusing group settles the answer; a group further down cannot allow interaction
            // again.
            if (cg->enabled() && !cg->interactable) return false;
        }
    }
    return true;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    for (const GameObject* g = go; g; g = g->parent()) {
        for (auto* cg : g->GetComponents<CanvasGroup>()) {
            if (cg->enabled() && !cg->blocksRaycasts) return false;
        }
    }
    return true;
}

}  // namespace engine::ui
