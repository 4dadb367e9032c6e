/*
 * Checks that UI parts written for a 750 x 1334 canvas keep their distances from their anchors on
 * other screen sizes. A fixture fakes the screen size and builds a canvas, a shared JSON template
 * supplies the panel, and ExpectAnchored compares each of its parts with the current canvas
 * height. The tests bring the same panel to that check by different routes: created at a given
 * size, resized while alive, hidden, copied, or parented late. Others cover rectangles built in
 * code and a layout record that cannot be read.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/resource_store.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "support/test_engine.hpp"

using namespace engine;
using namespace engine::ui;

namespace {

// A full-canvas panel laid out on the 750 x 1334 reference: a bar 20 units below the top edge, one
// 20 units above the bottom edge, a badge in the top right corner, a centred label, and a lower half
// whose own top-anchored child sits 10 units below that half's top edge (the canvas middle).
Prefab PanelTemplate() {
    // Positions are pivot positions relative to the parent's centre. Half the reference height is
    // 667, so a bar 20 below the top edge sits at 647, and the corner's x is 375 - 20 = 355. The
    // lower half is centred at -667 / 2 = -333.5, and its child is at 333.5 - 10 = 323.5.
    return {"Panel", nlohmann::json::parse(R"({"name":"Panel","components":[
        {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]}],
      "children":[
        {"name":"Top","position":[0,647,0],"components":[
          {"type":"RectTransform","anchorMin":[0.5,1],"anchorMax":[0.5,1],"pivot":[0.5,1],"sizeDelta":[200,60]}]},
        {"name":"Bottom","position":[0,-647,0],"components":[
          {"type":"RectTransform","anchorMin":[0.5,0],"anchorMax":[0.5,0],"pivot":[0.5,0],"sizeDelta":[200,60]}]},
        {"name":"Corner","position":[355,647,0],"components":[
          {"type":"RectTransform","anchorMin":[1,1],"anchorMax":[1,1],"pivot":[1,1],"sizeDelta":[100,40]}]},
        {"name":"Centre","position":[30,100,0],"components":[
          {"type":"RectTransform","sizeDelta":[50,50]}]},
        {"name":"Lower","position":[0,-333.5,0],"components":[
          {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,0.5],"sizeDelta":[0,0]}],
         "children":[{"name":"LowerTop","position":[0,323.5,0],"components":[
          {"type":"RectTransform","anchorMin":[0.5,1],"anchorMax":[0.5,1],"pivot":[0.5,1],"sizeDelta":[80,20]}]}]}
      ]})")};
}

class UiLayoutTest : public EngineTest {
protected:
    // Tests start on the reference screen, where the template's numbers hold as written, unless
    // they choose another size.
    UiLayoutTest() { Screen(750, 1334); }
    // Only changes what the device reports. Objects that already exist are checked after a later
    // frame.
    void Screen(int w, int h) {
        E().platform.device.screenWidth = w;
        E().platform.device.screenHeight = h;
    }
    GameObject* MakeCanvas() {
        GameObject* go = E().CreateGameObject("Canvas");
        go->AddComponent<Canvas>();
        return go;
    }
    // The height is relative to the direct parent, so for a nested path such as "Lower/LowerTop"
    // the parent's own height has to be added to get the place on the panel.
    static float Y(GameObject* panel, const char* path) {
        return panel->Find(path)->transform()->localPosition().y;
    }
    static float X(GameObject* panel, const char* path) {
        return panel->Find(path)->transform()->localPosition().x;
    }

    // Every part of the panel where its anchors put it on the current screen.
    void ExpectAnchored(GameObject* panel, const char* where) {
        SCOPED_TRACE(where);
        // The canvas height varies with the screen while its width does not. On 1125 x 2436 it is
        // 750 * 2436 / 1125 = 1624, so half is 812 and "Top" belongs at 792 instead of 647.
        const float half = Canvas::Size().y / 2;
        EXPECT_NEAR(half - Y(panel, "Top"), 20, 1e-3f);
        EXPECT_NEAR(Y(panel, "Bottom") + half, 20, 1e-3f);
        EXPECT_NEAR(half - Y(panel, "Corner"), 20, 1e-3f);
        // Horizontal places are the same on each screen because the canvas width stays at 750.
        EXPECT_NEAR(X(panel, "Corner"), 355, 1e-3f);
        EXPECT_NEAR(X(panel, "Centre"), 30, 1e-3f);
        EXPECT_NEAR(Y(panel, "Centre"), 100, 1e-3f);
        // The two heights add up to the child's place on the panel, 10 below the middle. With a
        // height of 1624 that is -406 + 396 = -10.
        EXPECT_NEAR(Y(panel, "Lower") + Y(panel, "Lower/LowerTop"), -10, 1e-3f);
        // Anchored positions are signed from the anchor to the pivot: negative below the top edge,
        // positive above the bottom edge.
        EXPECT_NEAR(panel->Find("Top")->GetComponent<RectTransform>()->anchoredPosition().y, -20, 1e-3f);
        EXPECT_NEAR(panel->Find("Bottom")->GetComponent<RectTransform>()->anchoredPosition().y, 20, 1e-3f);
    }
};

struct ScreenSize {
    int width, height;
};
// The canvas heights that result are 1334, 1624, 1624, 1000, about 1333.3 and about 421.7. The
// second and third differ only in pixel density, and the last is a landscape screen much shorter
// than the reference.
const ScreenSize kScreens[] = {{750, 1334},  {1125, 2436}, {375, 812},
                               {1536, 2048}, {1080, 1920}, {1334, 750}};

TEST_F(UiLayoutTest, TemplateChildrenKeepTheirDistanceFromTheirAnchorsOnEveryScreen) {
    for (ScreenSize s : kScreens) {
        Screen(s.width, s.height);
        GameObject* canvas = MakeCanvas();
        GameObject* panel = E().Instantiate(PanelTemplate(), canvas->transform());
        // Checked before any frame has run: instantiating alone must place the parts for the
        // current screen.
        ExpectAnchored(panel, "made on the screen");
        // Later frames leave them where they are.
        Frames(2);
        ExpectAnchored(panel, "after frames");
        // Removes the panel before the size changes again, so each round tests a fresh instance
        // and not a resize.
        E().DestroyImmediate(canvas);
    }
}

TEST_F(UiLayoutTest, AResizedScreenReplacesTheChildrenOnTheNextFrame) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = E().Instantiate(PanelTemplate(), canvas->transform());
    // One panel goes through the sizes in turn, so a correction that builds on the previous one
    // with an error would add up and show here or in the return to the reference size below.
    for (ScreenSize s : kScreens) {
        Screen(s.width, s.height);
        Frames(1);
        ExpectAnchored(panel, "after a resize");
    }
    // Back on the reference screen, every template position is as written.
    Screen(750, 1334);
    Frames(1);
    EXPECT_NEAR(Y(panel, "Top"), 647, 1e-3f);
    EXPECT_NEAR(Y(panel, "Bottom"), -647, 1e-3f);
    EXPECT_NEAR(Y(panel, "Lower"), -333.5f, 1e-3f);
    EXPECT_NEAR(Y(panel, "Lower/LowerTop"), 323.5f, 1e-3f);
}

TEST_F(UiLayoutTest, PartsOfAnInactiveTreeAreReplacedToo) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = E().Instantiate(PanelTemplate(), canvas->transform());
    panel->SetActive(false);
    Screen(1125, 2436);
    Frames(1);
    // No frame runs between showing the panel and checking it, so its parts must already be right
    // when it appears.
    panel->SetActive(true);
    ExpectAnchored(panel, "shown after a resize");
}

TEST_F(UiLayoutTest, ACopyOfALiveObjectIsNotShiftedTwice) {
    Screen(1125, 2436);
    GameObject* canvas = MakeCanvas();
    GameObject* panel = E().Instantiate(PanelTemplate(), canvas->transform());
    Frames(1);
    // The live panel already has "Top" at 792. Treating that as a template number for the 1334
    // canvas would add the difference of the half heights, 812 - 667 = 145, once more and put the
    // copy at 937.
    GameObject* copy = E().Instantiate(panel, canvas->transform());
    ExpectAnchored(copy, "copied panel");
    // A single part copied next to its original lands on it.
    GameObject* top = E().Instantiate(panel->Find("Top"), panel->transform());
    EXPECT_NEAR(top->transform()->localPosition().y, Y(panel, "Top"), 1e-3f);
    Frames(1);
    ExpectAnchored(copy, "copied panel after a frame");
    // Copies follow later resizes like their originals.
    Screen(750, 1500);
    Frames(1);
    ExpectAnchored(copy, "copied panel after a resize");
    EXPECT_NEAR(top->transform()->localPosition().y, Y(panel, "Top"), 1e-3f);
}

TEST_F(UiLayoutTest, AWindowMadeOutsideTheCanvasIsLaidOutOnceItIsPutUnderIt) {
    Screen(1125, 2436);
    GameObject* canvas = MakeCanvas();
    GameObject* panel = E().Instantiate(PanelTemplate(), nullptr);
    // Moved down 30 while it had no canvas (as a window does for a notch when it is made).
    auto* top = panel->Find("Top")->GetComponent<RectTransform>();
    // From -20 to -50 below the anchor. The extra 30 must survive the later layout, which is why
    // the distance checked at the end is 50 and not 20.
    top->SetAnchoredPosition(top->anchoredPosition() - Vector2{0, 30});
    // Given a place of its own then (as a tablet's field is): it keeps that place from its anchor.
    auto* corner = panel->Find("Corner")->GetComponent<RectTransform>();
    EXPECT_NEAR(corner->anchoredPosition().y, -20, 1e-3f);
    corner->SetAnchoredPosition({-15, -140});
    panel->transform()->SetParent(canvas->transform(), false);
    Frames(1);
    const float half = Canvas::Size().y / 2;
    EXPECT_NEAR(half - Y(panel, "Top"), 50, 1e-3f);
    EXPECT_NEAR(corner->anchoredPosition().x, -15, 1e-3f);
    EXPECT_NEAR(corner->anchoredPosition().y, -140, 1e-3f);
    // An anchored y of -140 means 140 below the top edge, whatever the canvas height: 812 - 140 =
    // 672 here. The parts nobody touched still follow the template below.
    EXPECT_NEAR(half - Y(panel, "Corner"), 140, 1e-3f);
    EXPECT_NEAR(Y(panel, "Bottom") + half, 20, 1e-3f);
    EXPECT_NEAR(Y(panel, "Lower") + Y(panel, "Lower/LowerTop"), -10, 1e-3f);
}

TEST_F(UiLayoutTest, RectanglesMadeInCodeKeepWhatTheCodeSet) {
    Screen(1125, 2436);
    GameObject* canvas = MakeCanvas();
    GameObject* centre = E().CreateGameObject("centre", canvas->transform());
    centre->AddComponent<RectTransform>();
    centre->transform()->SetLocalPosition({40, -60, 0});
    GameObject* top = E().CreateGameObject("top", canvas->transform());
    auto* r = top->AddComponent<RectTransform>();
    // Anchors and pivot are set before the position, so that -20 is measured down from the top
    // edge.
    r->anchorMin = r->anchorMax = r->pivot = {0.5f, 1};
    r->SetAnchoredPosition({0, -20});
    Frames(1);
    EXPECT_EQ(centre->transform()->localPosition(), Vector3(40, -60, 0));
    EXPECT_NEAR(r->anchoredPosition().y, -20, 1e-3f);
    // 812 - 20 = 792 on this screen, and 667 - 20 = 647 after the resize below. The centred
    // rectangle stays put on both, as the canvas centre does not move.
    EXPECT_NEAR(top->transform()->localPosition().y, Canvas::Size().y / 2 - 20, 1e-3f);
    Screen(750, 1334);
    Frames(1);
    EXPECT_EQ(centre->transform()->localPosition(), Vector3(40, -60, 0));
    EXPECT_NEAR(top->transform()->localPosition().y, 647, 1e-3f);
}

TEST_F(UiLayoutTest, AnUnreadableLayoutRecordIsLoggedAndTreatedAsATemplate) {
    Screen(1125, 2436);
    GameObject* canvas = MakeCanvas();
    Prefab p = PanelTemplate();
    // Takes the children by reference to change this prefab's own tree; PanelTemplate parses a new
    // one on each call, so other tests are unaffected. The RectTransform is the first component of
    // each child, and a word stands where a size is expected.
    for (auto& ch : p.tree["children"]) ch["components"][0]["layoutParentSize"] = "tall";
    GameObject* panel = E().Instantiate(p, canvas->transform());
    EXPECT_TRUE(Logged("layoutParentSize"));
    // The bad record must not stop the layout: the parts are placed as if it were absent, with
    // "Top" at 792 on this screen.
    ExpectAnchored(panel, "record ignored");
}

}  // namespace
