#include "engine/ui/image.hpp"

#include <algorithm>

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"

namespace engine::ui {

FISH_REGISTER_COMPONENT(Image);

void Image::Serialize(FieldIO& io) {
    Graphic::Serialize(io);
    io("sprite", sprite);
    // "type" names the component itself in templates, so the image kind has a key of its own.
    io("imageType", type);
    io("fillMethod", fillMethod);
    io("fillOrigin", fillOrigin);
    io("fillClockwise", fillClockwise);
    io("preserveAspect", preserveAspect);
    io("fillAmount", fillAmount_);
    fillAmount_ = std::clamp(fillAmount_, 0.f, 1.f);
}

void Image::SetFillAmount(float v) {
    fillAmount_ = std::clamp(v, 0.f, 1.f);
}

}  // namespace engine::ui
