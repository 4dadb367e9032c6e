#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/engine.hpp"

namespace engine {

class DrawList;
class SdlText;

struct SdlOptions {
    int width = 450;
    int height = 800;
    std::string title;  // the window's title, given by the application
    bool audio = true;
    // Above 0: every frame advances the game by this much (repeatable screenshots), no waiting.
    float fixedFrameTime = 0;
    // Each screen pixel is drawn as supersample x supersample pixels and averaged, which smooths
    // the edges of the shapes; 1 draws straight to the window.
    int supersample = 2;
    // Called after every game frame, before drawing (review harnesses steer the game from here).
    std::function<void()> afterFrame;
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
    void DrawItems(const DrawList& list);
    // The off-screen picture of supersample times the screen size; false when it cannot be had.
    bool EnsureTarget(int w, int h);
    bool SaveScreenshot(const std::string& path);
    Vector2 ToPointer(float windowX, float windowY) const;

    Engine& engine_;
    SdlOptions opts_;
    void* window_ = nullptr;
    void* renderer_ = nullptr;
    void* target_ = nullptr;  // SDL_Texture of the supersampled frame
    int targetW_ = 0, targetH_ = 0;
    std::unique_ptr<SdlText> text_;
    std::string error_;
    bool noDisplay_ = false;
    long long finger_ = -1;  // the touch that acts as the pointer
};

}  // namespace engine
