#pragma once

#include "engine/engine.hpp"

namespace engine {

// Runs the engine without a window at a fixed frame time. Input comes from the test or the runner
// through Engine::input; nothing is drawn.
class HeadlessBackend {
public:
    explicit HeadlessBackend(Engine& e, float frameTime = 1.f / 60.f) : engine_(e), frameTime_(frameTime) {}

    void RunFrames(int count) {
        for (int i = 0; i < count && !engine_.quitRequested; ++i) engine_.RunFrame(frameTime_);
    }
    // Runs frames until the predicate holds or the frame budget is used; true when it held.
    template <typename Pred>
    bool RunUntil(Pred pred, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            engine_.RunFrame(frameTime_);
        }
        return pred();
    }
    float frameTime() const { return frameTime_; }

    // Pointer helpers in screen pixels.
    void PointerDown(Vector2 p) { engine_.input.PushPointer({PointerEvent::Kind::Down, p}); }
    void PointerMove(Vector2 p) { engine_.input.PushPointer({PointerEvent::Kind::Move, p}); }
    void PointerUp(Vector2 p) { engine_.input.PushPointer({PointerEvent::Kind::Up, p}); }

private:
    Engine& engine_;
    float frameTime_;
};

}  // namespace engine
