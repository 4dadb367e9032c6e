/*
 * Registers both text effects as components and serializes the colour and offset, which Outline
 * inherits from Shadow.
 */
#include "engine/ui/shadow.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"

namespace engine::ui {

FISH_REGISTER_COMPONENT(Shadow);
FISH_REGISTER_COMPONENT(Outline);

void Shadow::Serialize(FieldIO& io) {
    io("effectColor", effectColor);
    io("effectDistance", effectDistance);
}

}  // namespace engine::ui
