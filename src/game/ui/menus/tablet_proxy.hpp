#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"

namespace game::ui {

// Gives its rectangle another place and size on tablet-shaped screens, once, when created.
class TabletProxy : public engine::Component {
public:
    // The anchored position on a tablet, set on the template.
    engine::Vector2 tabletPos{};
    // The size on a tablet, in canvas units.
    engine::Vector2 tabletSize{330, 90.7f};

    void Serialize(engine::FieldIO& io) override;
    void OnCreate() override;
};

}  // namespace game::ui
