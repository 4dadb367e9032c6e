#pragma once

#include <string>

#include "engine/ui/graphic.hpp"

namespace engine::ui {

// A sprite drawn in its rectangle, tinted by its colour. The sprite is named "Atlas/name" (sprite
// `name` of atlas `Atlas`); an empty name draws a plain rectangle of the colour. A filled image
// shows only `fillAmount` of itself, cut along `fillMethod` from `fillOrigin`.
class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin =
        0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, clockwise
    bool fillClockwise = true;
    bool preserveAspect = false;

    void Serialize(FieldIO& io) override;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v);

private:
    float fillAmount_ = 1;
};

}  // namespace engine::ui
