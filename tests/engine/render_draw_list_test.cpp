/*
 * Checks the draw list of the render service for what lives in the arena and on the UI layer:
 * sprites, trails, particles and world text. It also covers partial fills on a draw list used
 * alone and the parser for colour tags. The fixture writes a small atlas to a scratch directory
 * and sets up the screen and the main camera; a test then changes the scene, calls Build and reads
 * the items. Frames by themselves leave the list empty until automatic building is switched on.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/rich_text.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprite_store.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/layers.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_engine.hpp"

namespace {

using engine::DrawItem;
using engine::DrawSpace;
using engine::Vector2;

struct Box {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
};
Box Bounds(const DrawItem& item) {
    Box b;
    for (auto& v : item.vertices) {
        b.minX = std::min(b.minX, v.position.x);
        b.maxX = std::max(b.maxX, v.position.x);
        b.minY = std::min(b.minY, v.position.y);
        b.maxY = std::max(b.maxY, v.position.y);
    }
    return b;
}
// Adds up the triangles' areas whatever their winding. Overlapping triangles count twice, so the
// sum is the visible area only where none overlap.
float Area(const DrawItem& item) {
    float a = 0;
    for (size_t i = 0; i + 2 < item.indices.size(); i += 3) {
        Vector2 p = item.vertices[item.indices[i]].position, q = item.vertices[item.indices[i + 1]].position,
                r = item.vertices[item.indices[i + 2]].position;
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) * 0.5f;
    }
    return a;
}

// A 450 x 800 screen, a main camera at the origin seeing 10 world units high (80 px per unit), and
// an atlas whose sprite "sq" is a 100 px square (one world unit) with its pivot in the centre.
class DrawListTest : public EngineTest {
protected:
    DrawListTest() {
        std::filesystem::create_directories(dir_ / "Atlas");
        // The temporary stream closes at the end of the statement, so the atlas is complete before
        // the first LoadSprite. The corner sprite has its pivot at the lower left and lies wholly
        // to one side of it, which makes a mirrored copy easy to tell apart.
        std::ofstream(dir_ / "Atlas" / "T.json") << R"({"sprites": {
            "sq": {"size": [100, 100], "shapes": [{"type": "roundRect", "rect": [0, 0, 100, 100], "color": "FFFFFFFF"}]},
            "dot": {"size": [100, 100], "shapes": [{"type": "circle", "center": [50, 50], "radius": 50, "color": "FFFFFFFF"}]},
            "corner": {"size": [100, 100], "pivot": [0, 0],
                       "shapes": [{"type": "polygon", "points": [[0, 0], [50, 0], [0, 50]], "color": "FF0000FF"}]}}})";
        E().resources.SetRoot(dir_.string());
        E().platform.device.screenWidth = 450;
        E().platform.device.screenHeight = 800;
        auto* cam = E().CreateGameObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->orthographicSize = 5;
        render_ = E().Get<engine::RenderService>();
    }

    engine::SpriteRenderer* Sprite(const std::string& name, int order, int layer = engine::Layers::Default,
                                   const char* sprite = "Atlas/T/sq") {
        auto* go = E().CreateGameObject(name);
        go->SetLayer(layer);
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(engine::LoadSprite(sprite));
        r->sortingOrder = order;
        return r;
    }
    // Reads the list as last built and does not build it, so a caller that has changed the scene
    // must build first.
    std::vector<std::string> Sources() {
        std::vector<std::string> out;
        for (auto& i : render_->drawList().items()) out.push_back(i.source);
        return out;
    }

    ScratchDir scratch_{"fish_draw"};
    const std::filesystem::path dir_ = scratch_.path();
    engine::RenderService* render_ = nullptr;
};

TEST_F(DrawListTest, SpriteIsPlacedByPivotPixelsPerUnitAndCamera) {
    auto* r = Sprite("sq", 0);
    r->transform()->SetPosition({1, 0, 0});
    const auto& list = render_->Build();
    ASSERT_EQ(list.size(), 1u);
    const DrawItem& item = list.items()[0];
    EXPECT_EQ(item.sprite, "Atlas/T/sq");
    EXPECT_EQ(item.space, DrawSpace::Arena);
    Box b = Bounds(item);
    // World x = 1 is pixel 225 + 80 = 305, and the one-unit sprite reaches 40 px to each side, so
    // 265 to 345.
    EXPECT_FLOAT_EQ(b.minX, 265);
    EXPECT_FLOAT_EQ(b.maxX, 345);
    EXPECT_FLOAT_EQ(b.minY, 360);
    EXPECT_FLOAT_EQ(b.maxY, 440);
    EXPECT_NEAR(Area(item), 80 * 80, 1);
}

TEST_F(DrawListTest, FlipsAndHalfTurnsMirrorAboutThePivot) {
    // The red corner triangle sits right of and above the pivot; each mirror moves it across.
    struct Case {
        bool flipX, flipY;
        engine::Vector3 euler;
        bool left, below;
    } cases[] = {
        {false, false, {0, 0, 0}, false, false},  {true, false, {0, 0, 0}, true, false},
        {false, true, {0, 0, 0}, false, true},    {false, false, {180, 0, 0}, false, true},
        {false, false, {0, 180, 0}, true, false}, {false, false, {0, 0, 180}, true, true},
    };
    for (const auto& c : cases) {
        auto* r = Sprite("corner", 0, engine::Layers::Default, "Atlas/T/corner");
        r->flipX = c.flipX;
        r->flipY = c.flipY;
        r->transform()->SetLocalEulerAngles(c.euler);
        // Unmirrored, the triangle's legs of 50 sprite pixels are half a unit, 40 px, so it spans
        // 225 to 265 and 400 to 440. A mirrored one ends at the pivot, so its maximum is 225 or
        // 400; the extra 0.01 absorbs rounding in the turns.
        Box b = Bounds(render_->Build().items()[0]);
        EXPECT_EQ(b.maxX <= 225.01f, c.left) << c.flipX << c.flipY << c.euler.x << c.euler.y << c.euler.z;
        EXPECT_EQ(b.maxY <= 400.01f, c.below) << c.flipX << c.flipY << c.euler.x << c.euler.y << c.euler.z;
        // Without this the first sprite would stay item 0, and each later case would measure it
        // again.
        E().DestroyImmediate(r->gameObject());
    }
}

TEST_F(DrawListTest, ArenaBySortingOrderThenCreationThenCanvasesThenUiLayer) {
    Sprite("a2", 2);
    Sprite("b-1", -1);
    Sprite("ui-100", -100, engine::Layers::UI);
    Sprite("c2", 2);
    Sprite("hidden", 0)->gameObject()->SetActive(false);
    Sprite("off", 0)->SetEnabled(false);
    Sprite("d0", 0, engine::Layers::Env);
    Sprite("ui5", 5, engine::Layers::UI);
    Sprite("ui-3", -3, engine::Layers::UI);
    render_->AddCanvasFeed([](engine::CanvasDrawContext& ctx) {
        size_t first = ctx.list.size();
        engine::TextDraw t;
        t.runs = {{"canvas", engine::Color::white()}};
        ctx.list.AddText(t);
        ctx.list.Stamp(first, DrawSpace::Arena /* corrected by the service */, 0, "canvas");
    });
    render_->Build();
    // Equal orders keep creation order, so a2 precedes c2, and the Env layer counts as arena.
    // ui-100 has the lowest order of all yet comes after the canvas: orders are compared only
    // within a group.
    EXPECT_EQ(Sources(),
              (std::vector<std::string>{"b-1", "d0", "a2", "c2", "canvas", "ui-100", "ui-3", "ui5"}));
    const auto& items = render_->drawList().items();
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].space, i < 4 ? DrawSpace::Arena : DrawSpace::Canvas) << i;
    EXPECT_EQ(items[2].sortingOrder, 2);
}

TEST_F(DrawListTest, UiLayerSpritesUseCanvasSpaceNotTheCamera) {
    auto* r = Sprite("star", 0, engine::Layers::UI);
    r->transform()->SetPosition({1, 0, 0});
    // Canvas: 450 px for 7.5 world units, 60 px per unit; the sprite is one unit.
    Box b = Bounds(render_->Build().items()[0]);
    // The centre is at 225 + 60 = 285 and half the width is 30. Through the camera the sprite
    // would span 265 to 345 instead.
    EXPECT_FLOAT_EQ(b.minX, 225 + 30);
    EXPECT_FLOAT_EQ(b.maxX, 225 + 90);
}

TEST_F(DrawListTest, HeadlessFramesBuildNothingUntilAskedAndNeedNoWindow) {
    Sprite("a", 0);
    Frames(2);
    // Reading drawList builds nothing, so the count shows what the frames alone have done.
    EXPECT_EQ(render_->drawList().size(), 0u);
    render_->SetAutoBuild(true);
    Frames(1);
    EXPECT_EQ(Sources(), (std::vector<std::string>{"a"}));
}

TEST_F(DrawListTest, FillAmountCutsTheSprite) {
    auto s = engine::LoadSprite("Atlas/T/sq");
    engine::DrawList list;
    engine::Affine2 unit;  // sprite pixels straight to screen pixels
    struct Case {
        engine::FillMethod method;
        float amount;
        int origin;
        float area;
    } cases[] = {
        {engine::FillMethod::None, 0.3f, 0, 10000},      {engine::FillMethod::Horizontal, 0.25f, 0, 2500},
        {engine::FillMethod::Vertical, 0.5f, 1, 5000},   {engine::FillMethod::Radial360, 0.25f, 0, 2500},
        {engine::FillMethod::Radial360, 0.75f, 2, 7500}, {engine::FillMethod::Horizontal, 0, 0, 0},
        {engine::FillMethod::Radial360, 1.f, 0, 10000},
    };
    for (const auto& c : cases) {
        list.Clear();
        // Areas are in sprite pixels, so the whole square is 100 * 100 = 10000 and a quarter is
        // 2500. The method None ignores the amount: 0.3 still gives 10000.
        engine::SpriteFill fill{c.method, c.amount, c.origin, true};
        EXPECT_NEAR(Area(list.AddSprite(*s, unit, engine::Color::white(), fill)), c.area, 1)
            << int(c.method) << " " << c.amount;
    }
    list.Clear();
    Box b = Bounds(
        list.AddSprite(*s, unit, engine::Color::white(), {engine::FillMethod::Horizontal, 0.25f, 1, true}));
    EXPECT_FLOAT_EQ(b.minX, 75);  // filled from the right
}

TEST_F(DrawListTest, TintMultipliesShapeColours) {
    auto* r = Sprite("t", 0, engine::Layers::Default, "Atlas/T/corner");
    r->color = {0.5f, 1, 1, 0.5f};
    const auto& v = render_->Build().items()[0].vertices;
    ASSERT_FALSE(v.empty());
    // The tint is multiplied channel by channel with the shape's red: (1, 0, 0, 1) times (0.5, 1,
    // 1, 0.5). Its full green and blue cannot add what the shape lacks.
    EXPECT_EQ(v[0].color, (engine::Color{0.5f, 0, 0, 0.5f}));
}

TEST_F(DrawListTest, TrailKeepsRecentPointsAndFadesFromStartToEnd) {
    auto* go = E().CreateGameObject("Trail");
    auto* t = go->AddComponent<engine::TrailRenderer>();
    t->time = 0.1f;
    t->startColor = {1, 0, 0, 1};
    t->endColor = {1, 0, 0, 0};
    // A point is recorded in each frame as the object moves. Four frames take about 0.067 s,
    // within the trail's 0.1 s, so no point has run out yet.
    for (int i = 0; i < 4; ++i) {
        go->transform()->SetPosition({0.5f * i, 0, 0});
        Frames(1);
    }
    EXPECT_EQ(t->points().size(), 4u);
    const DrawItem& item = render_->Build().items()[0];
    ASSERT_GE(item.vertices.size(), 4u);
    EXPECT_EQ(item.vertices[0].color, t->startColor);  // at the object
    EXPECT_LT(item.vertices.back().color.a, 0.7f);     // towards the oldest point
    // Standing still, the history runs out after `time` seconds.
    Frames(10);
    EXPECT_LE(t->points().size(), 1u);
    // Switching the object off and on clears the history, so a new trail does not reach back to
    // where the object was before.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(t->points().empty());
}

TEST_F(DrawListTest, TextMeshCarriesColourRunsAndScreenSize) {
    auto* go = E().CreateGameObject("Tag");
    go->transform()->SetPosition({0, 1, 0});
    go->transform()->SetLocalScale({2, 2, 1});
    auto* t = go->AddComponent<engine::TextMesh>();
    t->text = "You were killed by <color=red>Bob</color>";
    t->size = 0.25f;
    t->SetSortingOrder(7);  // as a text-order component sets it
    const DrawItem& item = render_->Build().items()[0];
    ASSERT_EQ(item.kind, DrawItem::Kind::Text);
    EXPECT_EQ(item.text.PlainText(), "You were killed by Bob");
    EXPECT_EQ(item.text.center, (Vector2{225, 480}));
    // The object's scale counts as well as the text size: 0.25 * 2 * 80 = 40 px.
    EXPECT_FLOAT_EQ(item.text.pixelSize, 0.25f * 2 * 80);
    // The tag splits the text into two runs, and PlainText joins them without the markup.
    ASSERT_EQ(item.text.runs.size(), 2u);
    EXPECT_EQ(item.text.runs[1].color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(item.sortingOrder, 7);
}

TEST_F(DrawListTest, ParticlesDrawAsTintedSpritesAtTheirPlaceUntilTheyDie) {
    auto* go = E().CreateGameObject("Eat");
    go->transform()->SetPosition({1, 0, 0});
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->sprite = "T/dot";
    ps->burstCount = 3;
    ps->startSpeed = 0;  // they stay where they are born
    ps->startSize = 0.5f;
    ps->startLifetime = 0.2f;
    ps->startColor = {1, 0, 0, 1};
    // Equal to the start colour, so the expected tint does not depend on a particle's age.
    ps->endColor = {1, 0, 0, 1};
    ps->sortingOrder = 3;
    ps->Play();
    // Play releases the burst at once; no frame has to pass before the three particles are in the
    // list.
    const auto& items = render_->Build().items();
    ASSERT_EQ(items.size(), 3u);
    for (const auto& item : items) {
        EXPECT_EQ(item.sprite, "Atlas/T/dot");
        EXPECT_EQ(item.sortingOrder, 3);
        Box b = Bounds(item);  // half a world unit across, at world (1, 0): pixel (305, 400)
        EXPECT_NEAR(b.minX, 305 - 20, 0.5f);
        EXPECT_NEAR(b.maxX, 305 + 20, 0.5f);
        EXPECT_NEAR(b.minY, 400 - 20, 0.5f);
        EXPECT_NEAR(b.maxY, 400 + 20, 0.5f);
        EXPECT_EQ(item.vertices[0].color, (engine::Color{1, 0, 0, 1}));
    }
    Frames(30);  // half a second: all gone
    EXPECT_TRUE(render_->Build().items().empty());

    ps->sprite = "T/none";  // a missing sprite is logged, not drawn
    ps->Play();
    EXPECT_TRUE(render_->Build().items().empty());
    // The message gives the name as it was set, while drawn items carry the full one, as in
    // Atlas/T/dot.
    EXPECT_TRUE(Logged("ParticleSystem on Eat: no sprite T/none"));
}

TEST(RichText, ColourTagsBecomeRunsAndBadTagsStayText) {
    using engine::Color;
    using engine::TextRun;
    const Color w = Color::white();
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    } cases[] = {
        {"plain", {{"plain", w}}},
        {"<color=#FFFFFFFF>3</color>/10", {{"3/10", w}}},
        {"<color=#FD4C4CFF>Triple</color>", {{"Triple", {253 / 255.f, 76 / 255.f, 76 / 255.f, 1}}}},
        {"a<color=red>b<color=#00FF00>c</color>d</color>e",
         {{"a", w}, {"b", {1, 0, 0, 1}}, {"c", {0, 1, 0, 1}}, {"d", {1, 0, 0, 1}}, {"e", w}}},
        {"<color=nope>x</color>", {{"<color=nope>x</color>", w}}},
        {"<b>bold</b> 1 < 2", {{"bold 1 < 2", w}}},
        {"open <color=red", {{"open <color=red", w}}},
        {"", {}},
    };
    // Neighbouring pieces of equal colour merge, as 3 and /10 do. A closing tag returns to the
    // enclosing colour, so d is red again. An unknown colour leaves both its tags in the text,
    // bold tags vanish, a lone < stays, an unfinished tag is plain text, and an empty string gives
    // no runs.
    for (const auto& c : cases) EXPECT_EQ(engine::ParseRichText(c.text, w), c.runs) << c.text;
    // Tag colours keep the text's own fade.
    auto faded = engine::ParseRichText("<color=red>x</color>", {1, 1, 1, 0.5f});
    // Red itself has alpha 1, which is multiplied by the text's 0.5.
    EXPECT_EQ(faded[0].color, (Color{1, 0, 0, 0.5f}));
}

}  // namespace
