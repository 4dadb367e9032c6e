/*
 * Assembles the frame's draw list from the scene's renderers, the canvases and the registered
 * canvas feeds, and converts points between canvas world space and screen pixels. Run drives it by
 * phase: the render phase may build the list, and a scene swap drops the cached camera. Build
 * empties the list and refills it from back to front, so the order of its steps decides what
 * covers what. Build and clearColor both get their camera through MainCamera, which keeps its last
 * find in a handle.
 */
#include "engine/render/render_service.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/layers.hpp"

namespace engine {

FISH_REGISTER_SERVICE(RenderService);

void RenderService::Run(Engine& e, Phase p) {
    if (p == Phase::Render && autoBuild_) Build();
    if (p == Phase::SceneSwapped) ForgetMainCamera();
}

Camera* RenderService::MainCamera() {
    // The cached camera is tested on each call, so one that was disabled or is being destroyed
    // gives way to a new search.
    if (Camera* c = mainCamera_.Get(); c && c->IsActiveAndEnabled() && !c->gameObject()->destroyPending())
        return c;
    Camera* first = nullptr;
    for (Camera* c : engine_.FindObjectsOfType<Camera>()) {
        if (!c->enabled() || c->gameObject()->destroyPending()) continue;
        if (c->gameObject()->CompareTag("MainCamera")) {
            first = c;
            break;
        }
        // The first usable camera is only a fallback; the loop goes on in case a tagged one
        // follows.
        if (!first) first = c;
    }
    mainCamera_ = first;
    return first;
}

Color RenderService::clearColor() const {
    // MainCamera may refresh the cached handle, hence the cast in this const method.
    auto* self = const_cast<RenderService*>(this);
    Camera* c = self->MainCamera();
    return c ? c->backgroundColor : Color{0.07f, 0.29f, 0.47f, 1};
}

int RenderService::AddCanvasFeed(CanvasFeed feed) {
    // Ids count up and are not handed out again on removal, so an old id cannot remove a newer
    // feed.
    feeds_.emplace_back(nextFeed_, std::move(feed));
    return nextFeed_++;
}

void RenderService::RemoveCanvasFeed(int id) {
    feeds_.erase(std::remove_if(feeds_.begin(), feeds_.end(), [id](auto& f) { return f.first == id; }),
                 feeds_.end());
}

Affine2 RenderService::CanvasToScreen(int w, int h) {
    // On a screen 1500 pixels wide k is 100 * 1500 / 750 = 200, so world x = 1 lands at 750 + 200
    // = 950. The height only moves the centre.
    float k = kCanvasUnitsPerWorld * static_cast<float>(w) / kCanvasWidth;
    return Affine2::Translate({w * 0.5f, h * 0.5f}) * Affine2::Scale({k, k});
}

Vector2 RenderService::CanvasWorldToScreenPoint(Vector2 p) const {
    const auto& d = engine_.platform.device;
    return CanvasToScreen(d.screenWidth, d.screenHeight).Apply(p);
}

Vector2 RenderService::ScreenToCanvasWorldPoint(Vector2 s) const {
    const auto& d = engine_.platform.device;
    // Inverse of CanvasToScreen. A zero width would make k zero, so 1 is used to keep the
    // divisions below finite.
    float k = d.screenWidth > 0 ? kCanvasUnitsPerWorld * static_cast<float>(d.screenWidth) / kCanvasWidth : 1;
    return {(s.x - d.screenWidth * 0.5f) / k, (s.y - d.screenHeight * 0.5f) / k};
}

void RenderService::DrawRenderers(const std::vector<Renderer*>& rs, DrawSpace space, const Affine2& m,
                                  float ppu) {
    RenderContext ctx{engine_, list_, space, m, ppu, engine_.time.time};
    for (Renderer* r : rs) {
        // Draw may add several items or none; first marks where this renderer's items begin.
        size_t first = list_.size();
        r->Draw(ctx);
        list_.Stamp(first, space, r->sortingOrder, r->gameObject()->name());
    }
}

const DrawList& RenderService::Build() {
    list_.Clear();
    const auto& d = engine_.platform.device;
    if (cullOffScreen_ && d.screenWidth > 0 && d.screenHeight > 0) {
        list_.SetVisibleArea({0, 0}, {static_cast<float>(d.screenWidth), static_cast<float>(d.screenHeight)});
    } else {
        list_.ClearVisibleArea();
    }
    std::vector<Renderer*> arena, overlay;
    for (Renderer* r : engine_.FindObjectsOfType<Renderer>()) {
        if (!r->enabled() || r->gameObject()->destroyPending()) continue;
        if (r->gameObject()->layer() != Layers::UI) {
            arena.push_back(r);
        } else if (!CanvasPainter::OwningCanvas(r->gameObject())) {
            // A UI renderer inside a canvas is left to the painter; listing it here too would draw
            // it twice.
            overlay.push_back(r);
        }
    }
    // Creation order breaks ties: the list arrives in creation order and the sort is stable.
    auto byOrder = [](const Renderer* a, const Renderer* b) { return a->sortingOrder < b->sortingOrder; };
    std::stable_sort(arena.begin(), arena.end(), byOrder);
    std::stable_sort(overlay.begin(), overlay.end(), byOrder);

    // Without a usable camera the arena is left out, but the canvas parts are still drawn.
    if (Camera* cam = MainCamera())
        DrawRenderers(arena, DrawSpace::Arena, cam->WorldToScreenMatrix(), cam->pixelsPerUnit());

    Affine2 canvas = CanvasToScreen(d.screenWidth, d.screenHeight);
    float canvasPpu = kCanvasUnitsPerWorld * static_cast<float>(d.screenWidth) / kCanvasWidth;
    CanvasDrawContext cctx{engine_, list_, canvas, canvasPpu, engine_.time.time};
    painter_.Paint(cctx);
    // The copy keeps a running feed's function alive while its entry is erased; changes to feeds_
    // take effect at the next build.
    auto feeds = feeds_;  // a feed may remove itself
    for (auto& [id, feed] : feeds) {
        size_t first = list_.size();
        feed(cctx);
        list_.SetSpace(first, DrawSpace::Canvas);
    }
    DrawRenderers(overlay, DrawSpace::Canvas, canvas, canvasPpu);
    return list_;
}

}  // namespace engine
