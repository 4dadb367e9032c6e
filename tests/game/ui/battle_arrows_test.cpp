// The off-screen arrows of the shipped match window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle_widgets_fixture.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/arena/trap.hpp"
#include "game/ui/battle/danger_dir_proxy.hpp"
#include "game/ui/battle/dir_proxy.hpp"

namespace {

using battletest::BattleWidgetsTest;
using engine::Vector2;
using engine::Vector3;
using fishtest::EventMgr;
using fishtest::GameEvent;
using game::arena::NearFishInfo;
using game::arena::NearTrapInfo;
using game::ui::DangerDirProxy;
using game::ui::DirArrowItem;
using game::ui::DirProxy;

// Drives the two arrow widgets by sending them the lists they listen for, then reads back their
// arrow items. Near feeds the fish widget and Sharks the danger widget, and each list stands for
// the whole current state: a target left out of it has its arrow hidden. The arrows are updated
// during the dispatch, so most checks need no frame in between.
class ArrowTest : public BattleWidgetsTest {
protected:
    void SetUp() override {
        BattleWidgetsTest::SetUp();
        dir = Widget<DirProxy>("Dir");
        danger = Widget<DangerDirProxy>("DangerDir");
        ASSERT_TRUE(dir && danger);
    }
    static void Near(std::vector<NearFishInfo> list) {
        EventMgr::Dispatch<GameEvent::ShowNear>(std::move(list));
    }
    static void Sharks(std::vector<NearTrapInfo> list) {
        EventMgr::Dispatch<GameEvent::ShowSharkNear>(std::move(list));
    }
    // Where the icon's centre lies in the widget's own plane, in canvas units.
    static Vector2 IconAt(const DirProxy* w, const DirArrowItem& a) {
        // Going back through the widget's transform removes the canvas scale and gives the same
        // units as halfWidth and EdgeDistance.
        Vector3 p = w->transform()->InverseTransformPoint(a.iconRect->transform()->position());
        return {p.x, p.y};
    }
    static bool Shown(const DirArrowItem& a) { return a.root->activeSelf(); }
    static std::string Sprite(const DirArrowItem& a) { return a.iconImage->sprite; }

    DirProxy* dir = nullptr;
    DangerDirProxy* danger = nullptr;
};

TEST_F(ArrowTest, TheIconSitsOnTheScreenEdgeTowardsTheTargetUnmirrored) {
    struct Screen {
        int w, h;
        // Angle in degrees, with 0 pointing up and positive values to the right, against the
        // distance from the centre to the edge along that angle.
        std::vector<std::pair<float, float>> angleToDistance;
    };
    // The edge is a box with half sizes 325 and, on the first screen, 1334 / 2 - 50 = 617. The
    // distance is the nearer of the two sides: at 30 degrees the side edge gives 325 / sin 30 =
    // 650 and the top edge 617 / cos 30 = 712, so 650. On the second screen the height is 750 /
    // 1080 * 1920 = 1333.33, which gives 616.667.
    const Screen screens[] = {
        {750, 1334, {{0, 617}, {30, 650}, {90, 325}, {150, 650}, {180, 617}, {-45, 459.619f}}},
        {1080,
         1920,
         {{0, 616.667f}, {45, 459.619f}, {90, 325}, {120, 375.278f}, {170, 626.179f}, {180, 616.667f}}},
    };
    // Where the fish stands has no part in the expected values, because each list entry brings its
    // own angle.
    auto* fish = SpawnNamed("Emma", {10, 0, 0});
    for (const Screen& s : screens) {
        // The widget takes the screen's shape when it is made.
        E().platform.device.screenWidth = s.w;
        // Both sizes have to be set before Instantiate; a window made earlier would keep the shape
        // of the earlier screen.
        E().platform.device.screenHeight = s.h;
        engine::GameObject* copy =
            E().Instantiate(*E().resources.LoadPrefab("ui/Win_BattleWindow"), canvas->transform());
        window->SetActive(false);
        DirProxy* w = copy->Find("Dir")->GetComponent<DirProxy>();
        EXPECT_FLOAT_EQ(w->halfWidth, 325.f);
        EXPECT_NEAR(w->halfHeight, 750.f / s.w * s.h * 0.5f - 50, 1e-3f);
        for (auto [a, r] : s.angleToDistance) {
            Near({{1, false, fish, a}});
            // The same fish is listed at six angles in turn, and its one arrow moves instead of a
            // new one being made.
            ASSERT_EQ(w->arrows.size(), 1u);
            const DirArrowItem& arrow = *w->arrows[0];
            EXPECT_NEAR(arrow.iconRect->anchoredPosition().y, r, 0.01f) << s.w << " a=" << a;
            const float rad = a * 3.1415927f / 180;
            Vector2 at = IconAt(w, arrow);
            // Sine goes with x and cosine with y because angle 0 points up. For 30 degrees and 650
            // the icon belongs at (325, 562.9).
            EXPECT_NEAR(at.x, r * std::sin(rad), 0.01f) << a;
            EXPECT_NEAR(at.y, r * std::cos(rad), 0.01f) << a;
            // The name reads upright and unmirrored wherever the arrow points.
            EXPECT_NEAR(std::remainder(arrow.nameText->transform()->eulerAngles().z, 360.f), 0.f, 1e-3f);
            // A mirrored name could still have a rotation of 0, so the sign of the overall scale
            // is checked as well.
            EXPECT_GT(arrow.nameText->transform()->lossyScale().x, 0.f);
        }
        // The next round switches this copy off, and after the loop window is the copy made for
        // the second screen. The fixture's dir and danger still point into the first window.
        window = copy;
    }
    // a = -45 lands on the left: (-325, 325).
    Near({{1, false, fish, -45}});
    Vector2 left = IconAt(window->Find("Dir")->GetComponent<DirProxy>(),
                          *window->Find("Dir")->GetComponent<DirProxy>()->arrows[0]);
    EXPECT_NEAR(left.x, -325.f, 0.01f);
    EXPECT_NEAR(left.y, 325.f, 0.01f);
}

TEST_F(ArrowTest, EachTargetKeepsOneArrowShownWhileListedAndItsFirstName) {
    auto* a = SpawnNamed("Emma", {10, 0, 0});
    auto* b = SpawnNamed("Zain", {-10, 0, 0});
    // Nothing listed: nothing made.
    Near({});
    EXPECT_TRUE(dir->arrows.empty());

    // The first number sets the icon's scale, and small values are raised: 0.3 shows as 0.5 while
    // 1.5 stays 1.5. The flag picks the warning sprite.
    Near({{0.3f, false, a, 40}, {1.5f, true, b, -100}});
    ASSERT_EQ(dir->arrows.size(), 2u);
    // These refer to the arrow items themselves, so they stay good while the items live, even if
    // the list around them changes.
    const DirArrowItem& ea = *dir->arrows[0];
    const DirArrowItem& eb = *dir->arrows[1];
    EXPECT_TRUE(Shown(ea) && Shown(eb));
    EXPECT_EQ(Sprite(ea), "Atlas/UI/Arrow");
    EXPECT_EQ(Sprite(eb), "Atlas/UI/ArrowRead");
    EXPECT_FLOAT_EQ(ea.iconImage->transform()->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(eb.iconImage->transform()->localScale().x, 1.5f);
    EXPECT_EQ(ea.nameText->text(), "Emma");
    EXPECT_TRUE(ea.nameText->gameObject()->activeSelf());

    // b leaves the list: hidden, not made again when it comes back, with its first name.
    b->SetUserName("Renamed");
    Near({{1, false, a, 40}});
    EXPECT_TRUE(Shown(ea));
    EXPECT_FALSE(Shown(eb));
    Near({{1, false, b, 10}, {1, false, a, 40}});
    // The list now names b first, yet b is still the second arrow: arrows are matched by target
    // and not by position. Its flag is now false, so the sprite goes back to the plain one.
    ASSERT_EQ(dir->arrows.size(), 2u);
    EXPECT_TRUE(Shown(eb));
    EXPECT_EQ(Sprite(eb), "Atlas/UI/Arrow");
    EXPECT_EQ(eb.nameText->text(), "Zain");
    EXPECT_NEAR(eb.iconRect->anchoredPosition().y, dir->EdgeDistance(10), 1e-3f);

    // The fish widget does not follow the shark list.
    Sharks({});
    EXPECT_TRUE(Shown(ea));

    // A target that is gone loses its arrow and the arrow's object.
    engine::Handle<engine::GameObject> gone(eb.root.Get());
    // The handle above had to be taken first, because the next list removes the item that eb
    // refers to. From there on eb must not be read.
    E().DestroyImmediate(b->gameObject());
    Near({{1, false, a, 40}});
    ASSERT_EQ(dir->arrows.size(), 1u);
    EXPECT_EQ(dir->arrows[0]->fish.Get(), a);
    // The arrow's object is checked after a frame has passed; the item itself has already left the
    // list.
    Frames(1);
    EXPECT_FALSE(gone);
}

TEST_F(ArrowTest, SharkArrowsAlwaysWarnAndCarryNoName) {
    auto* sharkObject = E().CreateGameObject("Shark");
    auto* shark = sharkObject->AddComponent<game::arena::Trap>();
    // The flag is false on purpose: a shark arrow uses the warning sprite anyway. The scale of 0.2
    // is raised to 0.5 as for fish.
    Sharks({{0.2f, false, shark, 170}});
    ASSERT_EQ(danger->arrows.size(), 1u);
    const DirArrowItem& arrow = *danger->arrows[0];
    EXPECT_EQ(Sprite(arrow), "Atlas/UI/ArrowRead");
    EXPECT_FLOAT_EQ(arrow.iconImage->transform()->localScale().x, 0.5f);
    EXPECT_FALSE(arrow.nameText);
    EXPECT_FALSE(arrow.root->Find("imgIcon/txtName")->activeSelf());
    // Not a fish widget: fish lists leave it alone.
    Near({});
    EXPECT_TRUE(Shown(arrow));
    Sharks({});
    EXPECT_FALSE(Shown(arrow));
    EXPECT_EQ(danger->arrows.size(), 1u);
}

TEST_F(ArrowTest, ReopeningHidesEveryArrowOfTheLastMatch) {
    auto* a = SpawnNamed("Emma", {10, 0, 0});
    auto* sharkObject = E().CreateGameObject("Shark");
    auto* shark = sharkObject->AddComponent<game::arena::Trap>();
    Near({{1, false, a, 40}});
    Sharks({{1, true, shark, 100}});
    window->SetActive(false);
    // The shark goes while the window is closed, so its arrow has to be dropped on reopening
    // without any new list. The fish still lives, so its arrow is kept and only hidden.
    E().DestroyImmediate(sharkObject);
    window->SetActive(true);
    EXPECT_FALSE(Shown(*dir->arrows[0]));
    EXPECT_TRUE(danger->arrows.empty());
}

}  // namespace
