#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.hpp"

namespace engine {

enum class Key { Escape, Space, Enter, Backspace, Other };

// Pointer positions are screen pixels, origin bottom left, y up.
struct PointerEvent {
    enum class Kind { Down, Up, Move };
    Kind kind;
    Vector2 position;
};

// What the back end reported since the last frame, applied in the input step.
class Input {
public:
    void PushPointer(PointerEvent e) { pendingPointer_.push_back(e); }
    void PushKey(Key k) { pendingKeys_.push_back(k); }
    void PushText(std::string t) { pendingText_ += t; }

    // Moves the queued events into this frame's view.
    void BeginFrame();

    const std::vector<PointerEvent>& pointerEvents() const { return framePointer_; }
    bool GetKeyDown(Key k) const;
    const std::string& textInput() const { return frameText_; }
    bool pointerHeld() const { return held_; }
    bool pressedThisFrame() const { return pressed_; }
    bool releasedThisFrame() const { return released_; }
    Vector2 pointerPosition() const { return position_; }

private:
    std::vector<PointerEvent> pendingPointer_, framePointer_;
    std::vector<Key> pendingKeys_, frameKeys_;
    std::string pendingText_, frameText_;
    bool held_ = false, pressed_ = false, released_ = false;
    Vector2 position_{};
};

}  // namespace engine
