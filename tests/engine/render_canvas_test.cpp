/*
 * Checks the draw list that the render service builds from the canvas tree: the order of items,
 * their pixel geometry, colours, fills, slicing, outlines, clipping and the caret. The fixture
 * writes a one-sprite atlas to a scratch directory, fixes the screen size and adds the main
 * camera. The tests then assemble widgets and rebuild the list whenever they look at it. Shapes
 * are judged by the bounds, area and centroid of their triangles, so the checks do not depend on
 * how a shape is cut up.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/render/camera.hpp"
#include "engine/render/canvas_painter.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprite_store.hpp"
#include "engine/scene/layers.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/shadow.hpp"
#include "engine/ui/text.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_engine.hpp"

namespace {

using engine::Color;
using engine::DrawItem;
using engine::DrawSpace;
using engine::GameObject;
using engine::Vector2;
using engine::ui::Image;

struct Shape {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    float area = 0;
    Vector2 centroid;
};
Shape Measure(const DrawItem& item) {
    Shape s;
    Vector2 weighted;
    for (auto& v : item.vertices) {
        s.minX = std::min(s.minX, v.position.x);
        s.maxX = std::max(s.maxX, v.position.x);
        s.minY = std::min(s.minY, v.position.y);
        s.maxY = std::max(s.maxY, v.position.y);
    }
    // Written as i + 2 < size() because the size is unsigned: size() - 2 would wrap round to a
    // huge number for an empty list.
    for (size_t i = 0; i + 2 < item.indices.size(); i += 3) {
        Vector2 p = item.vertices[item.indices[i]].position, q = item.vertices[item.indices[i + 1]].position,
                r = item.vertices[item.indices[i + 2]].position;
        // Half the cross product of two edges is the triangle's area, and the absolute value makes
        // the winding irrelevant. Overlapping triangles count twice, so the sum equals the visible
        // area only for shapes without overlap.
        float a = std::fabs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) * 0.5f;
        s.area += a;
        weighted += (p + q + r) * (a / 3);
    }
    // An item of zero area, such as a fill amount of 0, would divide by zero here, so its centroid
    // keeps the default.
    if (s.area > 0) s.centroid = weighted / s.area;
    return s;
}

// A 450 x 800 screen: the canvas is 750 units across, so 0.6 px per canvas unit, with the canvas
// centre at pixel (225, 400). The arena camera sees 10 world units high (80 px per unit).
class CanvasPaintTest : public EngineTest {
protected:
    CanvasPaintTest() {
        std::filesystem::create_directories(dir_ / "Atlas");
        // The stream is a temporary that closes at the end of the statement, so the whole file is
        // written before a sprite is loaded from it.
        std::ofstream(dir_ / "Atlas" / "T.json") << R"({"sprites": {
            "sq": {"size": [100, 100], "shapes": [{"type": "roundRect", "rect": [0, 0, 100, 100], "color": "FFFFFFFF"}]}}})";
        E().resources.SetRoot(dir_.string());
        E().platform.device.screenWidth = 450;
        E().platform.device.screenHeight = 800;
        auto* cam = E().CreateGameObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>()->orthographicSize = 5;
        render_ = E().Get<engine::RenderService>();
    }

    GameObject* MakeCanvas(const char* name, int order) {
        GameObject* go = E().CreateGameObject(name);
        go->SetLayer(engine::Layers::UI);
        go->AddComponent<engine::ui::Canvas>()->sortingOrder = order;
        return go;
    }
    // A rectangle of `size` canvas units centred at `pos` in its parent.
    GameObject* Widget(GameObject* parent, const char* name, Vector2 pos, Vector2 size) {
        GameObject* go = E().CreateGameObject(name, parent->transform());
        // The layer decides whether a sprite renderer is drawn with its canvas or with the arena,
        // so a widget left off the UI layer would have its sprite sorted among the arena sprites.
        go->SetLayer(engine::Layers::UI);
        go->AddComponent<engine::ui::RectTransform>()->sizeDelta = size;
        go->transform()->SetLocalPosition(pos);
        return go;
    }
    Image* ImageAt(GameObject* parent, const char* name, Vector2 pos, Vector2 size) {
        return Widget(parent, name, pos, size)->AddComponent<Image>();
    }
    engine::SpriteRenderer* SpriteOn(GameObject* go, int order) {
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(engine::LoadSprite("Atlas/T/sq"));
        r->sortingOrder = order;
        return r;
    }
    // Each call builds the list anew, so changes to the scene show at once without running a
    // frame. Take the result again after a change instead of holding on to an earlier reference.
    const std::vector<DrawItem>& Items() { return render_->Build().items(); }
    std::vector<std::string> Sources() {
        std::vector<std::string> out;
        for (auto& i : Items()) out.push_back(i.source);
        return out;
    }

    ScratchDir scratch_{"fish_canvas"};
    // Must stay below scratch_: members are initialised in order of declaration, and this one
    // reads its path from scratch_.
    const std::filesystem::path dir_ = scratch_.path();
    engine::RenderService* render_ = nullptr;
};

TEST_F(CanvasPaintTest, ArenaFirstThenCanvasesBySortingOrderInHierarchyOrderThenUiEffects) {
    SpriteOn(E().CreateGameObject("arena"), 5);
    GameObject* top = MakeCanvas("Top", 10);  // created first, drawn last of the canvases
    ImageAt(top, "top", {0, 0}, {50, 50});
    GameObject* bottom = MakeCanvas("Bottom", 0);
    Image* panel = ImageAt(bottom, "panel", {0, 0}, {400, 400});
    ImageAt(panel->gameObject(), "icon", {0, 0}, {50, 50});
    ImageAt(panel->gameObject(), "hidden", {0, 0}, {50, 50})->gameObject()->SetActive(false);
    ImageAt(panel->gameObject(), "off", {0, 0}, {50, 50})->SetEnabled(false);
    SpriteOn(Widget(panel->gameObject(), "fx", {0, 0}, {10, 10}), 99);  // in place, not by its order
    Widget(bottom, "label", {0, 0}, {100, 40})->AddComponent<engine::ui::Text>()->SetText("Go");
    // Off the layer "UI", a renderer under a canvas still belongs to the arena.
    GameObject* fish = E().CreateGameObject("fish", bottom->transform());
    SpriteOn(fish, 0);
    GameObject* star = E().CreateGameObject("star");  // a UI effect outside the canvases
    star->SetLayer(engine::Layers::UI);
    SpriteOn(star, -5);
    // The feed writes straight to the list, and Stamp gives the items from index first onwards
    // their space, order and source. The text is empty yet stays in the list, unlike a Text
    // component with an empty string.
    render_->AddCanvasFeed([](engine::CanvasDrawContext& ctx) {
        size_t first = ctx.list.size();
        ctx.list.AddText({});
        ctx.list.Stamp(first, DrawSpace::Canvas, 0, "feed");
    });

    // fish (0) precedes arena (5) by order. Bottom (0) comes before Top (10) although it was
    // created later, and inside it the hierarchy decides, so fx stays after icon despite its order
    // of 99. star has -5 but still follows the feed, and the inactive and disabled images are
    // missing.
    EXPECT_EQ(Sources(), (std::vector<std::string>{"fish", "arena", "panel", "icon", "fx", "label", "top",
                                                   "feed", "star"}));
    const auto& items = Items();
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].space, i < 2 ? DrawSpace::Arena : DrawSpace::Canvas) << items[i].source;
    EXPECT_EQ(items[6].sortingOrder, 10);
    EXPECT_EQ(items[5].kind, DrawItem::Kind::Text);

    // Disabling the component silences one canvas, deactivating the object the other. fish
    // disappears too, as a child of Bottom.
    top->GetComponent<engine::ui::Canvas>()->SetEnabled(false);
    bottom->SetActive(false);
    EXPECT_EQ(Sources(), (std::vector<std::string>{"arena", "feed", "star"}));
}

TEST_F(CanvasPaintTest, ImagesFillTheirRectangleInExactPixelsWithGroupAlpha) {
    GameObject* canvas = MakeCanvas("C", 0);
    GameObject* outer = Widget(canvas, "outer", {0, 0}, {750, 1334});
    outer->AddComponent<engine::ui::CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = Widget(outer, "inner", {0, 0}, {750, 1334});
    auto* innerGroup = inner->AddComponent<engine::ui::CanvasGroup>();
    innerGroup->alpha = 0.5f;

    // Centred at (100, -200) and 200 x 100 in size, it spans 0 to 200 across and -250 to -150 up,
    // hence 225 to 345 px and 250 to 310 px.
    Image* plain = ImageAt(inner, "plain", {100, -200}, {200, 100});  // no sprite: a rectangle
    plain->color = {1, 0.5f, 0.25f, 0.8f};
    Image* fitted = ImageAt(inner, "fitted", {100, -200}, {200, 100});
    fitted->sprite = "T/sq";
    fitted->preserveAspect = true;
    // With the pivot moved, the rectangle spans 100 to 300 across and -200 to -100 up. Keeping the
    // aspect leaves a 100 x 100 square in its middle, from 150 to 250 across, which is 315 to 375
    // px.
    fitted->rectTransform()->pivot = {0, 0};  // the rectangle now starts at (100, -200)

    const auto& items = Items();
    ASSERT_EQ(items.size(), 2u);
    Shape p = Measure(items[0]);
    EXPECT_FLOAT_EQ(p.minX, 225 + 0 * 0.6f);
    EXPECT_FLOAT_EQ(p.maxX, 225 + 200 * 0.6f);
    EXPECT_FLOAT_EQ(p.minY, 400 - 250 * 0.6f);
    EXPECT_FLOAT_EQ(p.maxY, 400 - 150 * 0.6f);
    EXPECT_NEAR(p.area, 120 * 60, 0.5f);
    Color c = items[0].vertices[0].color;
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    // Nested groups multiply, so the alpha is 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(c.a, 0.8f * 0.5f * 0.5f);

    Shape f = Measure(items[1]);  // the square sprite, centred in the wide rectangle
    EXPECT_EQ(items[1].sprite, "Atlas/T/sq");
    EXPECT_FLOAT_EQ(f.minX, 225 + 150 * 0.6f);
    EXPECT_FLOAT_EQ(f.maxX, 225 + 250 * 0.6f);
    EXPECT_FLOAT_EQ(f.minY, 400 - 200 * 0.6f);
    EXPECT_FLOAT_EQ(f.maxY, 400 - 100 * 0.6f);

    innerGroup->alpha = 0;  // a faded-out group draws nothing
    EXPECT_TRUE(Items().empty());
}

TEST_F(CanvasPaintTest, FilledImagesShowTheirAmountFromTheirOrigin) {
    using M = Image::FillMethod;
    // A 200 x 100 rectangle at the canvas centre; where the kept part lies is told by its
    // centroid relative to the centre (-1 left/below, 0 centred, 1 right/above).
    struct Case {
        M method;
        int origin;
        bool clockwise;
        float amount;
        // Share of the full area that must remain. It equals the amount in these rows, even for
        // the radial methods on a rectangle that is not square.
        float fraction;
        int side_x, side_y;
    } cases[] = {
        {M::Horizontal, 0, true, 0.25f, 0.25f, -1, 0},
        {M::Horizontal, 1, true, 0.25f, 0.25f, 1, 0},
        {M::Vertical, 1, true, 0.5f, 0.5f, 0, 1},
        {M::Radial90, 0, true, 0.5f, 0.5f, -1, 1},   // from the bottom left corner, up edge first
        {M::Radial90, 0, false, 0.5f, 0.5f, 1, -1},  // the other way: bottom edge first
        {M::Radial90, 2, true, 1.f, 1.f, 0, 0},
        {M::Radial180, 0, true, 0.5f, 0.5f, -1, 0},  // around the bottom middle, left half first
        {M::Radial180, 1, false, 0.5f, 0.5f, 0, -1},
        {M::Radial360, 2, true, 0.25f, 0.25f, 1, 1},  // from the top, clockwise: upper right
        {M::Radial360, 0, true, 0.75f, 0.75f, -1, 1},
        {M::Radial360, 0, true, 1.f, 1.f, 0, 0},
        {M::Horizontal, 0, true, 0.f, 0.f, 0, 0},
    };
    GameObject* canvas = MakeCanvas("C", 0);
    Image* img = ImageAt(canvas, "bar", {0, 0}, {200, 100});
    img->type = Image::Type::Filled;
    const float full = 120 * 60;
    // Less than a pixel from the centre counts as centred. For Horizontal at 0.25 from the left,
    // the kept strip is 30 px wide and its centroid lies at 180, 45 px left of 225, so the side is
    // -1.
    auto side = [](float d) { return d > 1 ? 1 : d < -1 ? -1 : 0; };
    for (const auto& c : cases) {
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->SetFillAmount(c.amount);
        const auto& items = Items();
        // An amount of 0 must still give one item; it has no area, and so no centroid to compare.
        ASSERT_EQ(items.size(), 1u);
        Shape s = Measure(items[0]);
        std::string what = std::to_string(int(c.method)) + "/" + std::to_string(c.origin) + "/" +
                           std::to_string(c.clockwise) + "/" + std::to_string(c.amount);
        EXPECT_NEAR(s.area / full, c.fraction, 0.01f) << what;
        if (c.fraction > 0) {
            EXPECT_EQ(side(s.centroid.x - 225), c.side_x) << what;
            EXPECT_EQ(side(s.centroid.y - 400), c.side_y) << what;
        }
    }
}

TEST_F(CanvasPaintTest, SlicedSpritesKeepTheirCornersAtNativeSize) {
    engine::Sprite s;
    s.size = {200, 100};
    engine::SpriteShape outer;
    outer.type = engine::SpriteShape::Type::RoundRect;
    outer.min = {0, 0};
    outer.max = {200, 100};
    outer.cornerRadius = 40;
    engine::SpriteShape shine = outer;
    shine.min = {20, 60};
    shine.max = {180, 80};
    shine.cornerRadius = 10;
    engine::SpriteShape dot;
    dot.type = engine::SpriteShape::Type::Polygon;
    dot.points = {{190, 50}, {100, 50}, {10, 90}};
    s.shapes = {outer, shine, dot};

    // The height is unchanged, so only x moves. Points near a side keep their distance from it:
    // 190 is 10 from the right edge and goes to 390. The point at 100, halfway along, stays
    // halfway, at 200.
    engine::Sprite wide = engine::CanvasPainter::Sliced(s, {400, 100});
    EXPECT_EQ(wide.size, (Vector2{400, 100}));
    EXPECT_EQ(wide.shapes[0].max, (Vector2{400, 100}));
    EXPECT_FLOAT_EQ(wide.shapes[0].cornerRadius, 40);
    EXPECT_EQ(wide.shapes[1].min, (Vector2{20, 60}));   // inside the left border: stays
    EXPECT_EQ(wide.shapes[1].max, (Vector2{380, 80}));  // inside the right border: moves with it
    EXPECT_EQ(wide.shapes[2].points[0], (Vector2{390, 50}));
    EXPECT_EQ(wide.shapes[2].points[1], (Vector2{200, 50}));  // the middle stretches
    EXPECT_EQ(wide.shapes[2].points[2], (Vector2{10, 90}));

    engine::Sprite small = engine::CanvasPainter::Sliced(s, {60, 30});  // smaller than the border
    EXPECT_EQ(small.shapes[0].max, (Vector2{60, 30}));
    // Half of the smaller side, 30 / 2 = 15, is the largest radius that fits; at 40 the opposite
    // corners would overlap.
    EXPECT_LE(small.shapes[0].cornerRadius, 15);
    for (auto p : small.shapes[2].points) {
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 60);
    }
}

TEST_F(CanvasPaintTest, TextsCarryTheirRunsBoxAndAlignmentWithOutlinesBehind) {
    GameObject* canvas = MakeCanvas("C", 0);
    GameObject* go = Widget(canvas, "label", {100, 0}, {300, 100});
    go->AddComponent<engine::ui::CanvasGroup>()->alpha = 0.5f;
    auto* text = go->AddComponent<engine::ui::Text>();
    text->SetText("<color=red>12</color>/30");
    text->fontSize = 40;
    text->alignment = engine::ui::TextAnchor::UpperLeft;
    auto* outline = go->AddComponent<engine::ui::Outline>();
    outline->effectColor = {0, 0, 0, 0.5f};
    outline->effectDistance = {2, -2};

    const auto& items = Items();
    ASSERT_EQ(items.size(), 5u);
    const engine::TextDraw& t = items[4].text;
    EXPECT_EQ(t.PlainText(), "12/30");
    EXPECT_EQ(t.center, (Vector2{225 + 60, 400}));
    EXPECT_FLOAT_EQ(t.boxSize.x, 180);
    EXPECT_FLOAT_EQ(t.boxSize.y, 60);
    // Font size 40 is 24 px at this scale; the further factor of 1.15 makes it 27.6.
    EXPECT_NEAR(t.pixelSize, 40 * 0.6f * 1.15f, 1e-3f);
    EXPECT_EQ(t.align, engine::TextAlign::Left);
    EXPECT_EQ(t.valign, engine::TextVAlign::Top);
    ASSERT_EQ(t.runs.size(), 2u);
    EXPECT_EQ(t.runs[0].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(t.runs[1].color, (Color{1, 1, 1, 0.5f}));

    std::vector<Vector2> offsets;
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(items[i].kind, DrawItem::Kind::Text);
        EXPECT_EQ(items[i].text.PlainText(), "12/30");
        // Outline copies replace the runs' own colours with the effect colour, whose alpha of 0.5
        // is halved by the group to 0.25.
        for (auto& run : items[i].text.runs) EXPECT_EQ(run.color, (Color{0, 0, 0, 0.25f}));
        offsets.push_back(items[i].text.center - t.center);
    }
    // The distance (2, -2) scales to 1.2 px and is used with both signs on each axis. The copies
    // may come in any order, so each corner is searched for; four distinct corners among four
    // copies leave none spare.
    for (Vector2 want :
         {Vector2{1.2f, -1.2f}, Vector2{1.2f, 1.2f}, Vector2{-1.2f, -1.2f}, Vector2{-1.2f, 1.2f}}) {
        bool found = std::any_of(offsets.begin(), offsets.end(), [&](Vector2 o) {
            return std::fabs(o.x - want.x) + std::fabs(o.y - want.y) < 1e-3f;
        });
        EXPECT_TRUE(found) << want.x << "," << want.y;
    }

    outline->SetEnabled(false);
    go->transform()->SetLocalEulerAngles({0, 0, 90});
    ASSERT_EQ(Items().size(), 1u);
    EXPECT_NEAR(Items()[0].text.rotation, 90, 1e-3f);
    text->SetText("");
    EXPECT_TRUE(Items().empty());
}

TEST_F(CanvasPaintTest, ScrollViewContentIsClippedToTheViewport) {
    GameObject* canvas = MakeCanvas("C", 0);
    Image* frame = ImageAt(canvas, "frame", {0, 0}, {200, 200});
    auto* sv = frame->gameObject()->AddComponent<engine::ui::ScrollView>();
    GameObject* viewport = Widget(frame->gameObject(), "Viewport", {0, 0}, {200, 200});
    sv->viewport = viewport->GetComponent<engine::ui::RectTransform>();
    GameObject* content = Widget(viewport, "Content", {0, 0}, {200, 800});
    sv->content = content->GetComponent<engine::ui::RectTransform>();
    // The row spans 250 to 350 above the centre, wholly outside the viewport, which ends at 100,
    // yet it stays in the list: clipping gives an item a rectangle and does not drop it.
    ImageAt(content, "row", {0, 300}, {100, 100});
    ImageAt(canvas, "after", {0, 0}, {10, 10});

    EXPECT_EQ(Sources(), (std::vector<std::string>{"frame", "row", "after"}));
    const auto& items = Items();
    // Clipping starts below the viewport. The frame that carries the scroll view lies above it and
    // stays whole, as does the sibling drawn afterwards.
    EXPECT_FALSE(items[0].clipped);
    ASSERT_TRUE(items[1].clipped);
    // Half the viewport's 200 units is 100, or 60 px to each side of the centre.
    EXPECT_FLOAT_EQ(items[1].clipMin.x, 225 - 60);
    EXPECT_FLOAT_EQ(items[1].clipMax.x, 225 + 60);
    EXPECT_FLOAT_EQ(items[1].clipMin.y, 400 - 60);
    EXPECT_FLOAT_EQ(items[1].clipMax.y, 400 + 60);
    EXPECT_FALSE(items[2].clipped);
}

TEST_F(CanvasPaintTest, AMissingSpriteIsLoggedOnceAndDrawsNothing) {
    GameObject* canvas = MakeCanvas("C", 0);
    ImageAt(canvas, "ghost", {0, 0}, {10, 10})->sprite = "T/nope";
    EXPECT_TRUE(Items().empty());
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(LogCount("Image on ghost: no sprite T/nope"), 1);
}

}  // namespace

namespace {

TEST_F(CanvasPaintTest, AFocusedInputFieldShowsABlinkingCaretEvenWhenEmpty) {
    GameObject* canvas = MakeCanvas("C", 0);
    GameObject* field = Widget(canvas, "inputName", {0, 0}, {300, 60});
    auto* input = field->AddComponent<engine::ui::InputField>();
    auto* label = Widget(field, "Text", {0, 0}, {300, 60})->AddComponent<engine::ui::Text>();
    label->color = {0.2f, 0.2f, 0.2f, 1};
    input->textComponent = label;
    label->gameObject()->AddComponent<engine::ui::Outline>();

    EXPECT_TRUE(Items().empty());  // not focused, nothing typed: nothing to draw
    input->ActivateInputField();
    auto items = Items();
    // The outline is enabled but adds no copies while the text is empty; the single item is there
    // to carry the caret.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0].text.caret);
    ASSERT_EQ(items[0].text.runs.size(), 1u);
    EXPECT_EQ(items[0].text.runs[0].color, (Color{0.2f, 0.2f, 0.2f, 1}));  // the caret takes the text colour

    input->SetText("Bob");
    items = Items();
    ASSERT_EQ(items.size(), 5u);  // four outline copies without a caret, then the text with it
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(items[i].text.caret);
    EXPECT_TRUE(items[4].text.caret);
    Frames(40);  // two thirds of a second: the caret is in its hidden half
    EXPECT_FALSE(Items().back().text.caret);
    // Together with the 40 frames before, this makes one second, a full blink, so the caret is
    // back in its visible half.
    Frames(20);
    EXPECT_TRUE(Items().back().text.caret);
    // Focus is dropped during the visible half, so the missing caret is due to the focus and not
    // to the blink.
    input->DeactivateInputField();
    EXPECT_FALSE(Items().back().text.caret);
}

}  // namespace
