#include "game/core/event_args.hpp"

namespace game::core {

const Box* EventArgs::At(size_t i) const {
    if (i < items_.size()) return &items_[i];
    engine::LogError("event payload has no element {0}", i);
    return nullptr;
}

}  // namespace game::core
