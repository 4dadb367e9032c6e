/*
 * Turns the events queued between frames into one frame's fixed view, folding the pointer events
 * in arrival order into position and button state.
 */
#include "engine/input/input.hpp"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
    framePointer_.swap(pendingPointer_);
    pendingPointer_.clear();
    frameKeys_.swap(pendingKeys_);
    pendingKeys_.clear();
    frameText_.swap(pendingText_);
    pendingText_.clear();
    // These last one frame while held_ carries over: Down then Up within one frame sets both and
    // leaves held_ false.
    pressed_ = released_ = false;
    for (auto& e : framePointer_) {
        position_ = e.position;
        if (e.kind == PointerEvent::Kind::Down) {
            held_ = true;
            pressed_ = true;
        } else if (e.kind == PointerEvent::Kind::Up) {
            held_ = false;
            released_ = true;
        }
    }
}

bool Input::GetKeyDown(Key k) const {
    return std::find(frameKeys_.begin(), frameKeys_.end(), k) != frameKeys_.end();
}

}  // namespace engine
