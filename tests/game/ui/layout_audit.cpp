/*
 * Walks every visible object under the root canvases and reports layout faults as text: tappable
 * or text-bearing boxes past the canvas edge, text that overflows its box, and tappable boxes that
 * cover each other. One depth-first pass checks each object by itself and collects the widgets a
 * press can really reach; pairs are compared only after that pass, when the collection is
 * complete. Boxes are compared in canvas units centred on the canvas, while text is measured in
 * screen pixels.
 */
#include "layout_audit.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "autopilot/tap_check.hpp"
#include "engine/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/event_trigger.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

namespace layouttest {

namespace {

using engine::GameObject;
using engine::Vector2;

constexpr float kSlack = 1;                      // canvas units a box may pass an edge or another box
constexpr float kLineHeightPerFontSize = 1.15f;  // the canvas painter's line height

// Clipping two disjoint boxes gives a negative width or height instead of an empty box: x ranges 0
// to 10 and 20 to 30 clip to min 20, max 10, width -10. Callers therefore test for sizes at or
// below a limit, not for zero.
struct Box {
    Vector2 min, max;
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Box Clip(const Box& o) const {
        return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    }
};

struct Widget {
    GameObject* go;
    Box box;
};

// The rectangle of an object in canvas units (canvas centre at 0, 0).
Box BoxOf(const engine::ui::RectTransform& r) {
    engine::Vector3 c[4];
    r.GetWorldCorners(c);
    Box b{{c[0].x, c[0].y}, {c[0].x, c[0].y}};
    // Taking the extremes of all four corners keeps min below max for a rotated or mirrored object
    // too; a rotated one gets its upright bounding box.
    for (const auto& p : c) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    const float k = engine::ui::Canvas::kUnitsPerWorldUnit;
    return {{b.min.x * k, b.min.y * k}, {b.max.x * k, b.max.y * k}};
}

// A Selectable settles the answer alone: when it is disabled or not interactable, an EventTrigger
// on the same object is not consulted.
bool TakesTaps(GameObject* go) {
    if (auto* s = go->GetComponent<engine::ui::Selectable>())
        return s->IsActiveAndEnabled() && s->IsInteractable();
    auto* t = go->GetComponent<engine::ui::EventTrigger>();
    return t && t->IsActiveAndEnabled();
}

// The first object from `go` upwards that takes taps.
GameObject* TapTaker(GameObject* go) {
    for (; go; go = go->parent()) {
        if (TakesTaps(go)) return go;
    }
    return nullptr;
}

// Whether a press somewhere on the box reaches the widget (a grid of points is tried): one
// under a dialog or a panel takes no tap at this moment.
bool TapsReach(GameObject* go, const Box& box) {
    engine::ui::EventSystem* events = engine::ui::CurrentEventSystem();
    // With no event system there is nothing to raycast with, so the widget counts as reachable and
    // still takes part in the overlap check.
    if (!events) return true;
    constexpr int kSteps = 8;
    for (int i = 0; i <= kSteps; ++i) {
        for (int j = 0; j <= kSteps; ++j) {
            const float k = 1.f / engine::ui::Canvas::kUnitsPerWorldUnit;
            // The 9 by 9 points run from 2% to 98% of each side, which keeps them off the border
            // shared with a neighbour. On a box 100 units wide they fall at 2, 14, 26 and so on up
            // to 98.
            const Vector2 world{(box.min.x + box.width() * (0.02f + 0.96f * i / kSteps)) * k,
                                (box.min.y + box.height() * (0.02f + 0.96f * j / kSteps)) * k};
            const Vector2 screen = engine::ui::Canvas::WorldToScreen({world.x, world.y, 0});
            if (TapTaker(events->RaycastTop(screen)) == go) return true;
        }
    }
    return false;
}

// A handler receives presses through a raycast graphic on itself or on an active descendant, so
// one without such a graphic is not treated as tappable.
bool CatchesPointer(GameObject* go) {
    auto* g = go->GetComponent<engine::ui::Graphic>();
    if (g && g->enabled() && g->raycastTarget) return true;
    for (auto& ch : go->children()) {
        if (ch->activeSelf() && CatchesPointer(ch.get())) return true;
    }
    return false;
}

std::string Format(const Box& b) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f)-(%.0f, %.0f)", b.min.x, b.min.y, b.max.x, b.max.y);
    return buf;
}

// The constructor does the whole audit. The canvas box and pixel scale must be set before the
// walk, because the edge and text checks read them.
class Audit {
public:
    Audit(engine::Engine& e, const TextMeasure& measure) : measure_(measure) {
        const Vector2 s = engine::ui::Canvas::Size();
        canvas_ = {{-s.x / 2, -s.y / 2}, {s.x / 2, s.y / 2}};
        pixelsPerUnit_ = engine::ui::Canvas::PixelsPerUnit();
        for (engine::ui::Canvas* c : engine::ui::Canvas::RootCanvases(e)) Walk(c->gameObject(), nullptr);
        Overlaps();
    }
    std::vector<std::string> faults;

private:
    void Walk(GameObject* go, const Box* viewport) {
        if (!go->IsAlive() || !go->activeSelf()) return;
        // Returning here, as for inactive or zero-scaled objects, skips the whole subtree, so
        // hidden children produce no faults.
        if (engine::ui::CanvasGroup::EffectiveAlpha(go) <= 0.01f) return;
        auto* rect = go->GetComponent<engine::ui::RectTransform>();
        if (rect) {
            const engine::Vector3 scale = go->transform()->lossyScale();
            if (scale.x == 0 || scale.y == 0) return;  // shrunk to nothing: not shown
            Check(go, BoxOf(*rect), viewport);
        }
        Box inner;
        // Set after the object's own check, so a scroll view is judged against what encloses it
        // and only its descendants against its own box. The pointer refers to this call's local,
        // which outlives the recursion below.
        if (auto* sv = go->GetComponent<engine::ui::ScrollView>(); sv && rect) {
            inner = BoxOf(*rect);
            viewport = &inner;
        }
        for (auto& ch : go->children()) Walk(ch.get(), viewport);
    }

    void Check(GameObject* go, Box box, const Box* viewport) {
        auto* text = go->GetComponent<engine::ui::Text>();
        const bool shows = text && text->enabled() && !text->PlainText().empty() && text->color.a > 0;
        const bool taps = TakesTaps(go) && CatchesPointer(go);
        if (viewport) box = box.Clip(*viewport);
        if (box.width() <= 0 || box.height() <= 0) return;  // scrolled out of its viewport
        // Content inside a scroll view may run past the edge, since scrolling can bring it into
        // view; it has been clipped to the viewport instead.
        if ((shows || taps) && !viewport && Outside(box))
            Fault(go, std::string(taps ? "takes taps" : "shows text") +
                          " but is cut off by the canvas edge: " + Format(box) + " on a canvas of " +
                          Format(canvas_));
        if (taps && TapsReach(go, box)) taps_.push_back({go, box});
        if (shows) Fits(go, *text);
    }

    bool Outside(const Box& b) const {
        return b.min.x < canvas_.min.x - kSlack || b.min.y < canvas_.min.y - kSlack ||
               b.max.x > canvas_.max.x + kSlack || b.max.y > canvas_.max.y + kSlack;
    }
    bool Backdrop(const Box& b) const {
        return b.width() >= canvas_.width() - kSlack && b.height() >= canvas_.height() - kSlack;
    }

    // The text laid out as drawn on this screen, in pixels: no line wider than its box, no more
    // lines than its box holds.
    void Fits(GameObject* go, const engine::ui::Text& text) {
        if (!measure_ || text.fontSize <= 0) return;
        auto* rect = go->GetComponent<engine::ui::RectTransform>();
        const engine::Vector3 s = go->transform()->lossyScale();
        // These factors turn the rect's local size into screen pixels, per axis; the absolute
        // value keeps mirrored text from getting a negative size.
        const float kx = std::fabs(s.x) * engine::ui::Canvas::kUnitsPerWorldUnit * pixelsPerUnit_;
        const float ky = std::fabs(s.y) * engine::ui::Canvas::kUnitsPerWorldUnit * pixelsPerUnit_;
        engine::TextDraw d;
        for (auto& run : text.Runs()) d.runs.push_back({run.text, run.color});
        const Vector2 size = rect->size();
        d.boxSize = {size.x * kx, size.y * ky};
        d.pixelSize = static_cast<float>(text.fontSize) * kLineHeightPerFontSize * ky;
        const auto pieces = measure_(d);
        if (pieces.empty()) return;
        float left = 0, right = 0;
        std::set<float> lines;
        for (const auto& p : pieces) {
            left = std::min(left, p.x);
            right = std::max(right, p.x + p.width);
            // Pieces of differently coloured runs on one line share a vertical middle, so the set
            // counts that line once.
            lines.insert(p.yMid);
        }
        const float slack = kSlack * kx;
        const std::string what = "\"" + text.PlainText() + "\" (" + std::to_string(text.fontSize) + ")";
        if (d.boxSize.x > 0 && (left < -d.boxSize.x / 2 - slack || right > d.boxSize.x / 2 + slack))
            Fault(go, what + " is " + std::to_string(static_cast<int>((right - left) / kx)) +
                          " units wide in a box of " + std::to_string(static_cast<int>(size.x)));
        // One line may rise above a tight box (the line height has room above the letters).
        const float tall = static_cast<float>(lines.size()) * d.pixelSize;
        // With font size 20 and a scale of 1 a line is 23 pixels, so two lines need 46. A box 40
        // high allows 40 * 1.1 + 1 = 45 and is reported; one 42 high allows 47.2 and passes.
        if (lines.size() > 1 && tall > d.boxSize.y * 1.1f + slack)
            Fault(go, what + " takes " + std::to_string(lines.size()) + " lines, " +
                          std::to_string(static_cast<int>(tall / ky)) + " units, in a box " +
                          std::to_string(static_cast<int>(size.y)) + " high");
    }

    void Overlaps() {
        for (size_t i = 0; i < taps_.size(); ++i) {
            for (size_t j = i + 1; j < taps_.size(); ++j) {
                const Widget& a = taps_[i];
                const Widget& b = taps_[j];
                // A full-screen backdrop takes the taps that miss everything on it.
                if (Backdrop(a.box) || Backdrop(b.box)) continue;
                const Box both = a.box.Clip(b.box);
                // Neighbours that touch or share a strip up to one unit wide are accepted; the
                // overlap must exceed the slack in both directions to count.
                if (both.width() <= kSlack || both.height() <= kSlack) continue;
                Fault(a.go, "lies on " + autopilot::WidgetPath(b.go) + ", both take taps: " + Format(a.box) +
                                " and " + Format(b.box));
            }
        }
    }

    void Fault(GameObject* go, const std::string& why) {
        faults.push_back(autopilot::WidgetPath(go) + ": " + why);
    }

    const TextMeasure& measure_;
    Box canvas_;
    float pixelsPerUnit_ = 1;
    std::vector<Widget> taps_;
};

}  // namespace

// An empty measure function skips the text fitting and leaves the other checks running. The audit
// keeps only a reference to it, which is enough because the audit object does not outlive this
// call.
std::vector<std::string> AuditLayout(engine::Engine& e, const TextMeasure& measure) {
    return Audit(e, measure).faults;
}

}  // namespace layouttest
