#pragma once

#include "engine/scene/component.hpp"

namespace engine::ui {

// Lays out the active children of its object left to right, vertically centred, with padding and
// spacing, and (with `fitWidth`) makes its own width fit them, as a scroll view's content needs.
class HorizontalLayoutGroup : public Component {
public:
    float paddingLeft = 0;
    float paddingRight = 0;
    float spacing = 0;
    bool fitWidth = true;

    void Serialize(FieldIO& io) override;
    void OnLateFrame() override { Rebuild(); }
    void Rebuild();
};

}  // namespace engine::ui
