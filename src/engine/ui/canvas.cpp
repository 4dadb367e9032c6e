/*
 * Fits canvases to the screen, converts between screen pixels and canvas world space, and lists
 * graphics in drawing order. The size functions read the current engine's screen and use reference
 * values when there is no engine. DrawOrder takes the sorted, laid-out roots from RootCanvases and
 * lets each append its graphics to one list.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/engine.hpp"
#include "engine/ui/components_of_type.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

FISH_REGISTER_COMPONENT(Canvas);

void Canvas::Serialize(FieldIO& io) {
    io("sortingOrder", sortingOrder);
}

void Canvas::OnCreate() {
    Sync();
}

void Canvas::Sync() {
    // A canvas inside another one is part of that canvas's tree.
    for (GameObject* g = gameObject()->parent(); g; g = g->parent()) {
        if (g->GetComponent<Canvas>()) return;
    }
    Transform* t = transform();
    t->SetPosition({0, 0, 0});
    Transform* p = t->parent();
    Vector3 ps = p ? p->lossyScale() : Vector3::one();
    float k = 1.f / kUnitsPerWorldUnit;
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    // Dividing by the parent's world scale cancels it: under a parent scaled by 2 the local scale
    // is 0.005, which gives 0.01 in the world. A zero parent scale skips the division.
    t->SetLocalScale({div(k, ps.x), div(k, ps.y), 1});
    t->SetLocalEulerAngles({});
    UpdateLayout();
}

void Canvas::UpdateLayout() {
    Vector2 s = Size();
    // The flag forces the first layout, when there is no earlier size to compare with.
    if (laidOut_ && s == laidOutSize_) return;
    laidOut_ = true;
    laidOutSize_ = s;
    RectTransform::LayoutTree(gameObject());
}

Vector2 Canvas::Size(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return {kReferenceWidth, kReferenceHeight};
    // A 1500 x 3000 screen gives 750 x 1500 canvas units.
    return {kReferenceWidth,
            kReferenceWidth * static_cast<float>(screenHeight) / static_cast<float>(screenWidth)};
}

Vector2 Canvas::Size() {
    Engine* e = Engine::Current();
    if (!e) return {kReferenceWidth, kReferenceHeight};
    return Size(e->platform.device.screenWidth, e->platform.device.screenHeight);
}

float Canvas::PixelsPerUnit() {
    Engine* e = Engine::Current();
    int w = e ? e->platform.device.screenWidth : 0;
    // Falls back to 1 rather than 0, because ScreenToWorld divides by this value.
    return w > 0 ? static_cast<float>(w) / kReferenceWidth : 1.f;
}

Vector2 Canvas::ScreenToWorld(Vector2 screen) {
    Engine* e = Engine::Current();
    float w = e ? static_cast<float>(e->platform.device.screenWidth) : kReferenceWidth;
    float h = e ? static_cast<float>(e->platform.device.screenHeight) : kReferenceHeight;
    float ppu = PixelsPerUnit();
    // On a 1500 x 3000 screen there are 2 pixels per unit, so pixel (1500, 1500) becomes (750 / 2
    // / 100, 0) = (3.75, 0).
    return {(screen.x - w / 2) / ppu / kUnitsPerWorldUnit, (screen.y - h / 2) / ppu / kUnitsPerWorldUnit};
}

Vector2 Canvas::WorldToScreen(Vector3 world) {
    Engine* e = Engine::Current();
    float w = e ? static_cast<float>(e->platform.device.screenWidth) : kReferenceWidth;
    float h = e ? static_cast<float>(e->platform.device.screenHeight) : kReferenceHeight;
    float ppu = PixelsPerUnit();
    // Reverses ScreenToWorld step by step; the world z plays no part.
    return {world.x * kUnitsPerWorldUnit * ppu + w / 2, world.y * kUnitsPerWorldUnit * ppu + h / 2};
}

std::vector<Canvas*> Canvas::RootCanvases(Engine& e) {
    std::vector<Canvas*> roots;
    for (Canvas* c : ComponentsOfType<Canvas>(e)) {
        if (!c->IsAlive() || !c->gameObject()->activeInHierarchy() || !c->enabled()) continue;
        bool nested = false;
        for (GameObject* g = c->gameObject()->parent(); g && !nested; g = g->parent()) {
            // Whether the canvas above is enabled is not asked, so a canvas below a disabled one
            // still does not count as a root.
            nested = g->GetComponent<Canvas>() != nullptr;
        }
        if (!nested) roots.push_back(c);
    }
    // The sort has to be stable, or canvases with equal sortingOrder could swap places between
    // calls.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    // Drawing and hit testing see every rectangle where its anchors put it on this screen.
    RectTransform::LayoutWaiting(e);
    for (Canvas* c : roots) c->UpdateLayout();
    return roots;
}

namespace {
void Walk(GameObject* g, std::vector<Graphic*>& out) {
    // Testing only the object's own flag is enough, since the walk starts at an object active in
    // the hierarchy and never enters an inactive one.
    if (!g->IsAlive() || !g->activeSelf()) return;
    for (auto& c : g->components()) {
        if (!c->IsAlive() || !c->enabled()) continue;
        if (auto* gr = ComponentAs<Graphic>(c.get())) out.push_back(gr);
    }
    // A disabled graphic is left out, but its children are still visited. The walk also goes
    // through nested canvases, whose own sortingOrder therefore has no effect.
    for (auto& ch : g->children()) Walk(ch.get(), out);
}
}  // namespace

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const {
    if (gameObject()->activeInHierarchy()) Walk(gameObject(), out);
}

std::vector<Graphic*> Canvas::DrawOrder(Engine& e) {
    std::vector<Graphic*> out;
    for (Canvas* c : RootCanvases(e)) c->CollectGraphics(out);
    return out;
}

}  // namespace engine::ui
