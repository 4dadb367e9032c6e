/*
 * Passes a serialized drawing order to a renderer on the same object when SetOrderLayer is called;
 * loading the value does not apply it.
 */
#include "game/ui/framework/text_render_order.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/sortable_renderer.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(TextRenderOrder);

void TextRenderOrder::Serialize(engine::FieldIO& io) {
    io("OrderLayer", OrderLayer);
}

bool TextRenderOrder::SetOrderLayer() {
    for (auto& c : gameObject()->components()) {
        // The first live match takes the order and ends the search; further renderers keep theirs.
        if (auto* r = dynamic_cast<engine::ui::SortableRenderer*>(c.get()); r && c->IsAlive()) {
            r->SetSortingOrder(OrderLayer);
            return true;
        }
    }
    engine::LogError("TextRenderOrder on {0} finds no renderer", gameObject()->name());
    return false;
}

}  // namespace game::ui
