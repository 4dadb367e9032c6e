#include <memory>

#include "engine/assets/component_registry.hpp"
#include "game/core/component_singleton.hpp"
#include "game/core/singleton.hpp"
#include "support/test_engine.hpp"

namespace {

struct Tally : game::core::Singleton<Tally> {
    int count = 0;
};

class Keeper : public game::core::ComponentSingleton<Keeper> {};
FISH_REGISTER_COMPONENT(Keeper);

using EngineSlotTest = EngineTest;

// Each engine has its own managers, and each reaches the engine it was made for, whichever engine
// runs when it is asked; the last answer is not handed to another engine.
TEST_F(EngineSlotTest, ManagersBelongToTheEngineTheyWereMadeFor) {
    Tally& mine = Tally::Instance();
    Tally::Instance().count = 3;  // asked again, as each frame does: the answer is kept
    Keeper* keeper = Keeper::Instance();
    ASSERT_EQ(Keeper::Instance(), keeper);
    {
        engine::Engine other;
        EXPECT_FALSE(Tally::Exists());
        EXPECT_FALSE(Keeper::HasInstance());
        Tally& theirs = Tally::Instance();
        EXPECT_NE(&theirs, &mine);
        EXPECT_EQ(theirs.count, 0);
        EXPECT_EQ(&theirs.engine(), &other);
        EXPECT_EQ(&mine.engine(), &E());
        Keeper* otherKeeper = Keeper::Instance();
        EXPECT_NE(otherKeeper, keeper);
        EXPECT_EQ(&otherKeeper->engine(), &other);
        EXPECT_EQ(&keeper->engine(), &E());
    }
    EXPECT_EQ(&Tally::Instance(), &mine);
    EXPECT_EQ(Keeper::Instance(), keeper);
}

// An engine made where a gone one lived starts from fresh managers.
TEST_F(EngineSlotTest, AnEngineInTheAddressOfAGoneOneStartsFresh) {
    for (int round = 0; round < 3; ++round) {
        auto e = std::make_unique<engine::Engine>();
        EXPECT_EQ(Tally::Instance().count, 0) << "round " << round;
        Tally::Instance().count = 5;
        EXPECT_EQ(&Tally::Instance().engine(), e.get());
    }
    EXPECT_EQ(Tally::Instance().count, 0);
}

}  // namespace
