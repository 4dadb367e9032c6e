#pragma once

#include <memory>
#include <string>

#include "engine/engine.hpp"

namespace engine {

class DrawList;
class SdlText;

struct SdlOptions {
    int width = 450;
    int height = 800;
    std::string title = "Fish Arena";
    bool audio = true;
    // Above 0: every frame advances the game by this much (repeatable screenshots), no waiting.
    float fixedFrameTime = 0;
};

// The desktop front end: a resizable portrait window drawing the render service's list, mouse and
// touch as the primary pointer, keyboard text for input fields, Escape (and the platform back key)
// as the back key, SDL2_mixer sound and logged vibration.
class SdlBackend {
public:
    SdlBackend(Engine& e, SdlOptions opts = {});
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool ok() const { return window_ != nullptr && renderer_ != nullptr; }
    // Why the window could not open; `noDisplay` when there is no display to open it on.
    const std::string& error() const { return error_; }
    bool noDisplay() const { return noDisplay_; }

    // Runs frames until the window closes or `maxFrames` frames have run (-1: no limit). With a
    // screenshot path, the last frame is written there as PNG; false when that failed.
    bool Run(int maxFrames = -1, const std::string& screenshotPath = {});

private:
    void PumpEvents();
    void UpdateScreenSize();
    void Draw(const DrawList& list);
    bool SaveScreenshot(const std::string& path);
    Vector2 ToPointer(float windowX, float windowY) const;

    Engine& engine_;
    SdlOptions opts_;
    void* window_ = nullptr;
    void* renderer_ = nullptr;
    std::unique_ptr<SdlText> text_;
    std::string error_;
    bool noDisplay_ = false;
    long long finger_ = -1;  // the touch that acts as the pointer
};

}  // namespace engine
