#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine_service.hpp"
#include "engine/render/affine2.hpp"
#include "engine/render/canvas_painter.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/scene/object.hpp"

namespace engine {

class Camera;
class Engine;
class Renderer;

// Lets other code add canvas-space items to the frame: called once per frame, after the
// canvases, with the canvas space's context; it appends its items and stamps them with
// DrawList::Stamp.
struct CanvasDrawContext {
    Engine& engine;
    DrawList& list;
    Affine2 worldToScreen;  // canvas world space to screen pixels
    float pixelsPerUnit;    // screen pixels per canvas world unit
    double time;
};
using CanvasFeed = std::function<void(CanvasDrawContext&)>;

// Builds the frame's draw list at the end of the frame: first the arena (every renderer not on
// the layer "UI", seen by the main camera, by sorting order then creation), then the canvases
// (see CanvasPainter; renderers on the layer "UI" inside a canvas draw at their place there),
// then the canvas feeds, then renderers on the layer "UI" outside the canvases (effects at a UI
// position, by sorting order then creation), above all.
// Headless runs skip the build unless a test asks for it.
class RenderService : public EngineService {
public:
    static constexpr float kCanvasWidth = 750;          // canvas units across the screen
    static constexpr float kCanvasUnitsPerWorld = 100;  // canvas units per canvas world unit

    explicit RenderService(Engine& e) : engine_(e) {}
    void Run(Engine& e, Phase p) override;

    // On: the list is rebuilt at every frame's render step. The window back end leaves it off and
    // calls Build itself once after each frame, after its harness hook, timing it on its own.
    void SetAutoBuild(bool on) { autoBuild_ = on; }
    const DrawList& Build();
    // On: sprites wholly off the screen are listed without their triangles (a back end that
    // draws only the screen turns it on; the list's tests see every sprite's triangles).
    void SetCullOffScreen(bool on) { cullOffScreen_ = on; }
    const DrawList& drawList() const { return list_; }
    // The colour the screen is cleared to: the main camera's background.
    Color clearColor() const;

    // Returns an id for RemoveCanvasFeed.
    int AddCanvasFeed(CanvasFeed feed);
    void RemoveCanvasFeed(int id);

    Camera* MainCamera();
    void ForgetMainCamera() { mainCamera_ = Handle<Camera>(); }

    // Canvas world space to screen pixels: the canvas centre is world (0, 0), 100 canvas units
    // make one world unit and the canvas is 750 units wide on any screen.
    static Affine2 CanvasToScreen(int screenWidth, int screenHeight);
    Vector2 CanvasWorldToScreenPoint(Vector2 canvasWorld) const;
    Vector2 ScreenToCanvasWorldPoint(Vector2 screen) const;

private:
    void DrawRenderers(const std::vector<Renderer*>& rs, DrawSpace space, const Affine2& m, float ppu);

    Engine& engine_;
    DrawList list_;
    bool autoBuild_ = false;
    bool cullOffScreen_ = false;
    Handle<Camera> mainCamera_;
    CanvasPainter painter_;
    std::vector<std::pair<int, CanvasFeed>> feeds_;
    int nextFeed_ = 1;
};

}  // namespace engine
