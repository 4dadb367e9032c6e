/*
 * Walks the UI canvases and turns images, texts and UI-layer renderers into items of the shared
 * draw list. Paint first collects the scroll viewports and the texts that show a caret, because
 * Walk needs both sets to be complete before it meets the objects. Walk goes depth first and hands
 * the clip rectangle and sorting order down; the items each component adds are then stamped and
 * clipped as one range. PaintImage and PaintText combine the object's world matrix with the
 * context's world-to-screen map, so what they add is in screen pixels.
 */
#include "engine/render/canvas_painter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_store.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/components_of_type.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/shadow.hpp"
#include "engine/ui/text.hpp"

namespace engine {

namespace {

// Line height of a UI text per unit of font size.
constexpr float kLineHeightPerFontSize = 1.15f;
// A caret is seen for the first half of every blink period.
constexpr double kCaretBlinkSeconds = 1.0;

SpriteFill FillOf(const ui::Image& img) {
    SpriteFill f;
    // Other image types ignore their fill settings and get the default fill.
    if (img.type != ui::Image::Type::Filled) return f;
    switch (img.fillMethod) {
        case ui::Image::FillMethod::Horizontal:
            f.method = FillMethod::Horizontal;
            break;
        case ui::Image::FillMethod::Vertical:
            f.method = FillMethod::Vertical;
            break;
        case ui::Image::FillMethod::Radial90:
            f.method = FillMethod::Radial90;
            break;
        case ui::Image::FillMethod::Radial180:
            f.method = FillMethod::Radial180;
            break;
        case ui::Image::FillMethod::Radial360:
            f.method = FillMethod::Radial360;
            break;
    }
    f.amount = img.fillAmount();
    f.origin = img.fillOrigin;
    f.clockwise = img.fillClockwise;
    return f;
}

// A sprite that is one white rectangle: what an image without a sprite shows.
Sprite PlainRect(Vector2 size) {
    Sprite s;
    s.size = size;
    SpriteShape r;
    r.type = SpriteShape::Type::RoundRect;
    r.color = Color::white();
    r.min = {0, 0};
    r.max = size;
    s.shapes.push_back(r);
    return s;
}

std::pair<TextAlign, TextVAlign> AlignOf(ui::TextAnchor a) {
    int v = static_cast<int>(a);
    // The nine anchors run row by row, three to a row: 5 gives column 2 and row 1, so right and
    // middle. A value outside that range is treated as 4, the centre.
    if (v < 0 || v > 8) v = 4;
    static const TextAlign h[3] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
    static const TextVAlign vv[3] = {TextVAlign::Top, TextVAlign::Middle, TextVAlign::Bottom};
    return {h[v % 3], vv[v / 3]};
}

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

}  // namespace

ui::Canvas* CanvasPainter::OwningCanvas(const GameObject* go) {
    for (const GameObject* g = go; g; g = g->parent()) {
        if (auto* c = g->GetComponent<ui::Canvas>()) return c;
    }
    return nullptr;
}

Sprite CanvasPainter::Sliced(const Sprite& sprite, Vector2 target) {
    // Works on a copy, since the source sprite may be shared by other images.
    Sprite out = sprite;
    out.size = target;
    Vector2 src = sprite.size;
    float border = 0;
    for (const auto& s : sprite.shapes) {
        if (s.type == SpriteShape::Type::RoundRect) border = std::max(border, s.cornerRadius);
    }
    // The border can take at most half of either side, of the sprite and of the target.
    border = std::min({border, src.x * 0.5f, src.y * 0.5f, target.x * 0.5f, target.y * 0.5f});
    // Maps one coordinate: the near border stays, the far one shifts, the middle stretches. With a
    // border of 20 and a side going from 100 to 200, 10 stays 10, 90 becomes 190 and 50 becomes 20
    // + 30 * 160 / 60 = 100.
    auto axis = [border](float v, float from, float to) {
        if (from <= 0) return v;
        // When the two borders fill the whole side there is no middle to stretch, and the last
        // formula would divide by zero.
        if (from - 2 * border <= 1e-4f) return v * to / from;
        if (v <= border) return v;
        if (v >= from - border) return v + (to - from);
        return border + (v - border) * (to - 2 * border) / (from - 2 * border);
    };
    auto map = [&](Vector2 p) { return Vector2{axis(p.x, src.x, target.x), axis(p.y, src.y, target.y)}; };
    Vector2 stretch{src.x > 0 ? target.x / src.x : 1, src.y > 0 ? target.y / src.y : 1};
    for (auto& s : out.shapes) {
        switch (s.type) {
            case SpriteShape::Type::RoundRect:
                s.min = map(s.min);
                s.max = map(s.max);
                // Keeps the radius within half the new sides: a shape squeezed to a height of 10
                // gets at most 5.
                s.cornerRadius =
                    std::min({s.cornerRadius, (s.max.x - s.min.x) * 0.5f, (s.max.y - s.min.y) * 0.5f});
                break;
            case SpriteShape::Type::Circle:
            case SpriteShape::Type::Ellipse:
                s.center = map(s.center);
                s.radii = {s.radii.x * stretch.x, s.radii.y * stretch.y};
                // The two axes may stretch by different amounts, which turns a circle into an
                // ellipse.
                s.type = SpriteShape::Type::Ellipse;
                break;
            case SpriteShape::Type::Polygon:
                for (auto& p : s.points) p = map(p);
                break;
        }
    }
    return out;
}

void CanvasPainter::Paint(CanvasDrawContext& ctx) {
    Engine& e = ctx.engine;
    // Viewports of scroll views clip what lies inside them.
    viewports_.clear();
    for (ui::ScrollView* sv : ui::ComponentsOfType<ui::ScrollView>(e)) {
        if (!sv->IsAlive() || !sv->gameObject()->activeInHierarchy() || !sv->enabled()) continue;
        if (ui::RectTransform* v = sv->viewRect()) viewports_.insert(v->gameObject());
    }
    carets_.clear();
    // At time 2.3 the remainder is 0.3 and carets show; at 2.7 it is 0.7, so the set stays empty.
    if (std::fmod(ctx.time, kCaretBlinkSeconds) < kCaretBlinkSeconds * 0.5) {
        for (ui::InputField* f : ui::ComponentsOfType<ui::InputField>(e)) {
            if (f->IsAlive() && f->gameObject()->activeInHierarchy() && f->enabled() && f->isFocused() &&
                f->textComponent.Get())
                carets_.insert(f->textComponent.Get());
        }
    }
    // Each root starts unclipped, and its sorting order goes to everything in its walk, even below
    // a nested canvas.
    for (ui::Canvas* c : ui::Canvas::RootCanvases(e)) Walk(ctx, c->gameObject(), Clip{}, c->sortingOrder);
    // The sets hold raw pointers to scene objects, which must not outlive this paint.
    viewports_.clear();
    carets_.clear();
}

void CanvasPainter::Walk(CanvasDrawContext& ctx, GameObject* go, Clip clip, int order) {
    // Returning here skips the whole subtree, so the object's own flag is enough at every level.
    if (!go->IsAlive() || !go->activeSelf()) return;
    if (viewports_.count(go)) {
        if (auto* rt = go->GetComponent<ui::RectTransform>()) {
            ui::Rect r = rt->rect();
            Affine2 m = ctx.worldToScreen * WorldMatrix(*go->transform());
            // All four corners are mapped because the viewport may be rotated; the clip is then
            // the upright box around them.
            Vector2 pts[4] = {m.Apply(r.min()), m.Apply({r.x, r.y + r.height}), m.Apply(r.max()),
                              m.Apply({r.x + r.width, r.y})};
            Vector2 lo = pts[0], hi = pts[0];
            for (Vector2 p : pts) {
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
            // A viewport inside another shows just the overlap: 0 to 100 and 50 to 200 leave 50 to
            // 100.
            if (clip.on) {
                lo = {std::max(lo.x, clip.min.x), std::max(lo.y, clip.min.y)};
                hi = {std::min(hi.x, clip.max.x), std::min(hi.y, clip.max.y)};
            }
            // `clip` is this call's own copy, so the change reaches this object and its children
            // but not its siblings.
            clip = {true, lo, hi};
        }
    }
    for (auto& comp : go->components()) {
        if (!comp->IsAlive() || !comp->enabled()) continue;
        // One component can add several items, such as a text with its shadows, so everything from
        // this index on is stamped.
        size_t first = ctx.list.size();
        if (auto* img = dynamic_cast<ui::Image*>(comp.get())) {
            PaintImage(ctx, *img);
        } else if (auto* txt = dynamic_cast<ui::Text*>(comp.get())) {
            PaintText(ctx, *txt);
        } else if (auto* r = dynamic_cast<Renderer*>(comp.get())) {
            if (go->layer() != Layers::UI) continue;  // drawn in the arena by its layer
            RenderContext rc{ctx.engine,        ctx.list,          DrawSpace::Canvas,
                             ctx.worldToScreen, ctx.pixelsPerUnit, ctx.time};
            r->Draw(rc);
        } else {
            continue;
        }
        ctx.list.Stamp(first, DrawSpace::Canvas, order, go->name());
        if (clip.on) ctx.list.Clip(first, clip.min, clip.max);
    }
    for (auto& ch : go->children()) Walk(ctx, ch.get(), clip, order);
}

void CanvasPainter::PaintImage(CanvasDrawContext& ctx, ui::Image& img) {
    ui::RectTransform* rt = img.rectTransform();
    if (!rt) return;
    ui::Rect r = rt->rect();
    if (r.width <= 0 || r.height <= 0) return;
    Color tint = img.color;
    tint.a = img.EffectiveAlpha();
    if (tint.a <= 0) return;

    std::shared_ptr<const Sprite> loaded;
    if (!img.sprite.empty()) {
        loaded = LoadSprite(img.sprite);
        if (!loaded) {
            // insert reports true just the first time, so a missing sprite is logged once per name
            // rather than on every paint.
            if (reported_.insert(img.sprite).second)
                LogError("Image on {0}: no sprite {1}", img.gameObject()->name(), img.sprite);
            return;
        }
    }
    Affine2 toScreen = ctx.worldToScreen * WorldMatrix(*img.transform());
    SpriteFill fill = FillOf(img);
    if (img.type == ui::Image::Type::Sliced && loaded) {
        // The sliced sprite already has the rectangle's size, so it needs placing but no scaling.
        Sprite s = Sliced(*loaded, r.size());
        ctx.list.AddSprite(s, toScreen * Affine2::Translate(r.min()), tint, fill);
        return;
    }
    Sprite plain;
    if (!loaded) plain = PlainRect(r.size());
    const Sprite& s = loaded ? *loaded : plain;
    if (s.size.x <= 0 || s.size.y <= 0) return;
    Vector2 k{r.width / s.size.x, r.height / s.size.y};
    Vector2 at = r.min();
    if (img.preserveAspect && loaded) {
        float u = std::min(k.x, k.y);
        // Uses the smaller factor and centres the result. A 50 by 50 sprite in a 200 by 100
        // rectangle has factors 4 and 2, so it is drawn 100 by 100 with 50 free on each side.
        at = at + Vector2{(r.width - s.size.x * u) * 0.5f, (r.height - s.size.y * u) * 0.5f};
        k = {u, u};
    }
    ctx.list.AddSprite(s, toScreen * Affine2::Translate(at) * Affine2::Scale(k), tint, fill);
}

void CanvasPainter::PaintText(CanvasDrawContext& ctx, ui::Text& text) {
    bool caret = carets_.count(&text) > 0;
    // An empty text still goes on when it has to show a caret.
    if ((text.text().empty() && !caret) || text.fontSize <= 0) return;
    ui::RectTransform* rt = text.rectTransform();
    if (!rt) return;
    float group = ui::CanvasGroup::EffectiveAlpha(text.gameObject());
    if (group <= 0) return;
    ui::Rect r = rt->rect();
    Affine2 m = ctx.worldToScreen * WorldMatrix(*text.transform());
    // The lengths of the matrix columns give the scale of each axis free of rotation. A quarter
    // turn at double size has a = 0 and b = 2, and still gives sx = 2.
    float sx = Length(m.a, m.b), sy = Length(m.c, m.d);

    TextDraw d;
    for (auto& run : text.Runs()) {
        Color c = run.color;
        c.a *= group;
        d.runs.push_back({run.text, c});
    }
    // An empty run carries the text's colour when there is nothing else to draw, as with the caret
    // in an empty field.
    if (d.runs.empty())
        d.runs.push_back({"", Color{text.color.r, text.color.g, text.color.b, text.color.a * group}});
    d.caret = caret;
    d.center = m.Apply(r.center());
    d.boxSize = {r.width * sx, r.height * sy};
    // Font size 20 at a vertical scale of 2 gives 20 * 1.15 * 2 = 46 pixels.
    d.pixelSize = static_cast<float>(text.fontSize) * kLineHeightPerFontSize * sy;
    d.rotation = std::atan2(m.b, m.a) * kRad2Deg;
    std::tie(d.align, d.valign) = AlignOf(text.alignment);
    if (d.pixelSize < 0.5f) return;

    // Effects first, so the text covers them.
    for (auto* fx : text.gameObject()->GetComponents<ui::Shadow>()) {
        if (!fx->enabled() || text.text().empty()) continue;
        Vector2 dd = fx->effectDistance;
        std::vector<Vector2> offsets{dd};
        // An outline is four shifted copies, one towards each diagonal; a plain shadow is one.
        if (dynamic_cast<ui::Outline*>(fx))
            offsets = {{dd.x, dd.y}, {dd.x, -dd.y}, {-dd.x, dd.y}, {-dd.x, -dd.y}};
        for (Vector2 o : offsets) {
            TextDraw copy = d;
            copy.caret = false;
            // The offset is a direction in the text's own space, so it turns and scales with the
            // text but must not pick up the translation.
            copy.center = copy.center + m.ApplyVector(o);
            for (auto& run : copy.runs) {
                float a = run.color.a;
                run.color = fx->effectColor;
                // Multiplying by the run's alpha, which already includes the canvas groups, fades
                // the effect along with its text: 0.5 of 0.5 gives 0.25.
                run.color.a *= a;
            }
            ctx.list.AddText(std::move(copy));
        }
    }
    ctx.list.AddText(std::move(d));
}

}  // namespace engine
