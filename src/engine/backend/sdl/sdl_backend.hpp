#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/soft_blend.hpp"
#include "engine/engine.hpp"
#include "engine/platform/game_area.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/edge_feather.hpp"

struct SDL_Vertex;

namespace engine {

class SdlText;

// What one frame of SdlBackend::Run cost, in milliseconds of the performance counter.
struct SdlFrameStats {
    int frame = 0;         // counted from 0 in this Run
    double gameMs = 0;     // Engine::RunFrame and the afterFrame call, the draw list left out
    double buildMs = 0;    // building the draw list (RenderService::Build)
    double drawMs = 0;     // the list into the renderer (SdlBackend::Draw)
    double presentMs = 0;  // SDL_RenderPresent, with the screenshot read-back on its frame
};

struct SdlOptions {
    int width = 450;   // the desktop's screen coordinates (pixels unless the display scales)
    int height = 800;  // the same
    // The smallest window the player can make, in the same coordinates.
    int minWidth = 270;
    int minHeight = 480;
    // The shapes the game is drawn at: a window outside them shows the nearest one, centred between
    // plain bars that take no taps.
    ShapeRange shapes;
    std::string title;  // the window's title, given by the application
    bool audio = true;
    // Above 0: every frame advances the game by this much (repeatable screenshots), no waiting.
    float fixedFrameTime = 0;
    // Each screen pixel is drawn as supersample x supersample pixels and averaged, which smooths
    // the edges of the shapes at the cost of filling supersample squared times the pixels; 1 draws
    // straight to the window.
    int supersample = 1;
    // Drawn straight to the window, shapes get a soft band of a pixel across their outlines
    // (EdgeFeather) instead; off, their edges are sharp.
    bool smoothEdges = true;
    // The SDL render driver to use ("software", "opengl", ...); empty lets SDL choose.
    std::string renderDriver;
    // Called after every game frame, before drawing (review harnesses steer the game from here).
    std::function<void()> afterFrame;
    // When set, called at the end of every frame with what its parts cost (benchmarks); unset,
    // the clock is not read.
    std::function<void(const SdlFrameStats&)> frameStats;
};

// The desktop front end: a resizable window drawing the render service's list in its game area (the
// engine's screen: the window, or the nearest portrait shape inside it), laid out again whenever the
// window changes size; mouse and touch in the game area as the primary pointer, keyboard text for input
// fields, Escape (and the platform back key) as the back key, SDL2_mixer sound, logged vibration and
// addresses opened by the system.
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
    // The SDL renderer drawing the window ("software", "opengl", ...); empty before it opens.
    std::string rendererName() const;

    // Runs frames until the window closes or `maxFrames` frames have run (-1: no limit). With a
    // screenshot path, the last frame is written there as PNG; false when that failed.
    bool Run(int maxFrames = -1, const std::string& screenshotPath = {});

    // Where the game is drawn, in renderer pixels of the window (its size is the engine's screen).
    const PixelRect& gameArea() const { return area_; }
    // Asks for another window size, as a player dragging its edge would; SDL keeps it at or above
    // the smallest window, and the next frame lays the screens out for it.
    void ResizeWindow(int width, int height);
    // The window's size in its own points, as the mouse reports them.
    void WindowSize(int& width, int& height) const;

private:
    void PumpEvents();
    void PushPointer(PointerEvent::Kind kind, float windowX, float windowY);
    void UpdateScreenSize();
    void Draw(const DrawList& list);
    // `smooth`: shapes get EdgeFeather's soft outlines; `wholeTarget`: the game fills the target,
    // no bars to keep; `blendInto`: the window's picture translucent triangles are blended into
    // directly, or null to hand them to SDL.
    void DrawItems(const DrawList& list, bool smooth, bool wholeTarget, const BlendTarget* blendInto);
    // The off-screen picture of supersample times the screen size; false when it cannot be had.
    bool EnsureTarget(int w, int h);
    bool SaveScreenshot(const std::string& path);
    // The window's picture, when translucent triangles can be blended into it directly.
    bool SoftBlendTarget(BlendTarget& out) const;
    // Window points to the game's pixels (origin bottom left, y up); false outside the game area.
    bool ToPointer(float windowX, float windowY, Vector2& out) const;

    Engine& engine_;
    SdlOptions opts_;
    void* window_ = nullptr;
    void* renderer_ = nullptr;
    void* target_ = nullptr;  // SDL_Texture of the supersampled frame
    int targetW_ = 0, targetH_ = 0;
    std::unique_ptr<SdlText> text_;
    std::string error_;
    bool noDisplay_ = false;
    PixelRect area_;
    bool softWindow_ = false;        // the software renderer draws into the window's picture
    int outputW_ = 0, outputH_ = 0;  // the whole window in renderer pixels, bars included
    long long finger_ = -1;          // the touch that acts as the pointer
    bool pressed_ = false;           // a press in the game area is held (its release counts too)
    // Kept between frames so drawing does not allocate.
    EdgeFeather feather_;
    std::vector<DrawVertex> featherVertices_;
    std::vector<int> featherIndices_;
    std::vector<SDL_Vertex> sdlVertices_;
};

}  // namespace engine
