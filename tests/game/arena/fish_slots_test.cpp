/*
 * Checks the fixed geometry and data that followers are placed and dressed with. The first tests
 * have PlayerMgr build its slot table and compare it with the ring layout worked out
 * independently. Another walks the shop table and loads the model of each skin. The last two look
 * at the offsets that the formation classes hand out, which need no engine.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>
#include <string>

#include "game/arena/partner_formation.hpp"
#include "game/arena/player_mgr.hpp"
#include "support/test_engine.hpp"

using engine::Vector3;
using game::arena::PlayerMgr;

namespace {

// x and y come from sines and cosines and get a tolerance; z takes no part in the ring layout and
// is compared more tightly.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_FLOAT_EQ(a.z, b.z);
}

}  // namespace

class FishSlotsTest : public EngineTest {};

TEST_F(FishSlotsTest, SlotTableHasCentreAndTenClockwiseRings) {
    auto& mgr = PlayerMgr::Instance();
    mgr.BuildSlots();
    // Ring k holds 10k slots, so ten rings hold 550, and the centre makes 551.
    ASSERT_EQ(mgr.slotPos.size(), 551u);
    ASSERT_EQ(mgr.slotOccupant.size(), 551u);
    // Each entry is the last index of its ring, 5k(k + 1): ring 3 ends at 5 * 3 * 4 = 60 and ring
    // 4 starts at 61.
    EXPECT_EQ(mgr.ringEnd, (std::vector<int>{10, 30, 60, 100, 150, 210, 280, 360, 450, 550}));
    for (const auto& [index, occupant] : mgr.slotOccupant) EXPECT_FALSE(occupant) << index;

    ExpectNear(mgr.slotPos.at(0), {0, 0, 0});
    ExpectNear(mgr.slotPos.at(1), {0, 0.7f, 0});  // first of ring 1, straight up
    // Ring 1 has a slot every 36 degrees. Slot 3 is two steps from the top, hence 72, and taking
    // the sine for x measures the angle clockwise from straight up.
    ExpectNear(mgr.slotPos.at(3),
               {0.7f * std::sin(72 * engine::kDeg2Rad), 0.7f * std::cos(72 * engine::kDeg2Rad), 0});
    ExpectNear(mgr.slotPos.at(11), {0, 1.4f, 0});
    ExpectNear(mgr.slotPos.at(451), {0, 7.0f, 0});
    // Clockwise: the slot after the top one lies to the right.
    EXPECT_GT(mgr.slotPos.at(2).x, 0);
    // Every slot of ring k is at radius 0.7k; positions are distinct.
    std::set<std::pair<int, int>> seen;
    int index = 1;
    for (int k = 1; k <= 10; ++k) {
        for (int j = 0; j < 10 * k; ++j, ++index) {
            Vector3 p = mgr.slotPos.at(index);
            EXPECT_NEAR(p.Magnitude(), 0.7f * k, 1e-4f) << index;
            // Rounding to thousandths hides float noise but cannot join two real slots, as the
            // closest neighbours are about 0.43 apart.
            seen.insert(
                {static_cast<int>(std::lround(p.x * 1000)), static_cast<int>(std::lround(p.y * 1000))});
        }
    }
    EXPECT_EQ(seen.size(), 550u);
}

TEST_F(FishSlotsTest, BuildingTwiceKeepsOneTable) {
    auto& mgr = PlayerMgr::Instance();
    mgr.BuildSlots();
    mgr.BuildSlots();
    EXPECT_EQ(mgr.slotPos.size(), 551u);
    // Ring ends are kept in a list, so a second build that simply appended would leave 20.
    EXPECT_EQ(mgr.ringEnd.size(), 10u);
}

TEST_F(FishSlotsTest, EverySkinOfTheShopHasAModelWithItsColourIndex) {
    auto text = E().resources.LoadText("refdata/shop");
    ASSERT_TRUE(text.has_value());
    std::istringstream lines(*text);
    std::string line;
    int skins = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0]))) continue;
        // stoi reads just the leading number, so a row that starts with 1005 gives skin 4.
        const int skin = std::stoi(line) - 1001;
        auto prefab = E().resources.LoadPrefab("Prefab/Fish/" + std::to_string(skin));
        ASSERT_NE(prefab, nullptr) << skin;
        const auto& children = prefab->tree["children"];
        ASSERT_FALSE(children.empty()) << skin;
        // The first child of a skin model is named after its colour index; a name that does not
        // start with a number makes stoi throw and fails the test.
        const int colour = std::stoi(children[0]["name"].get<std::string>());
        EXPECT_GE(colour, 0);
        EXPECT_LT(colour, 19);
        ++skins;
    }
    // Without this count a table with no readable rows would pass, since the loop would check
    // nothing.
    EXPECT_EQ(skins, 19);
}

TEST(FishFormationTest, OffsetsPerKind) {
    using namespace game::arena;
    struct Case {
        std::unique_ptr<PartnerFormation> formation;
        std::vector<Vector3> offsets;
    };
    std::vector<Case> cases;
    cases.push_back({std::make_unique<PartnerFormation>(), {{0, 0, 0}}});
    cases.push_back({std::make_unique<SquareFormation>(),
                     {{0, 0, 0}, {-0.25f, 0, 0}, {0.25f, 0, 0}, {0.25f, -0.5f, 0}, {-0.25f, -0.5f, 0}}});
    cases.push_back({std::make_unique<GridFormation>(),
                     {{0, 0, 0},
                      {-0.25f, 0, 0},
                      {-0.25f, 0.5f, 0},
                      {-0.25f, -0.5f, 0},
                      {0.25f, 0, 0},
                      {0.25f, -0.5f, 0},
                      {0.25f, 0.5f, 0},
                      {-0.75f, 0, 0},
                      {-0.75f, -0.5f, 0},
                      {-0.75f, 0.5f, 0}}});
    // The centre twice: six eggs on five spots.
    cases.push_back({std::make_unique<VerticalLineFormation>(),
                     {{0, 0, 0}, {0, 1, 0}, {0, 0.5f, 0}, {0, 0, 0}, {0, -0.5f, 0}, {0, -1, 0}}});
    // Order matters as well as position. Exact comparison works because quarters and halves have
    // exact float values.
    for (auto& c : cases) EXPECT_EQ(c.formation->GetOffsets(), c.offsets);
}

TEST(FishFormationTest, OffsetsAreTheFormationsOwnList) {
    game::arena::GridFormation grid;
    // The reference is essential: erasing from a copy would leave the formation full. Code that
    // uses up the list as it places eggs changes the formation itself.
    auto& list = grid.GetOffsets();
    while (!list.empty()) list.erase(list.begin());
    EXPECT_TRUE(grid.GetOffsets().empty());
}
