#pragma once

#include "engine/engine.hpp"
#include "engine/platform/audio_device.hpp"
#include "engine/platform/haptics.hpp"

namespace engine {

// Runs the engine without a window at a fixed frame time. Input comes from the test or the runner
// through Engine::input; nothing is drawn. Sound and vibration requests are recorded in the
// platform's audio and haptics slots unless the test put its own there.
class HeadlessBackend {
public:
    explicit HeadlessBackend(Engine& e, float frameTime = 1.f / 60.f) : engine_(e), frameTime_(frameTime) {
        if (!e.platform.audio) e.platform.audio = std::make_shared<RecordingAudioDevice>();
        if (!e.platform.haptics) e.platform.haptics = std::make_shared<RecordingHaptics>();
    }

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
