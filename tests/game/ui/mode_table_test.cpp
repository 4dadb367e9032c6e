// Every entry of the mode table names things the shipped game has: its card on the home screen's
// mode panel, its start-button sprite, its texts, its hazard templates and its result block.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/arena/mode_table.hpp"
#include "game/core/res_mgr.hpp"
#include "game/refdata/ref_language.hpp"
#include "game/ui/framework/window_mgr.hpp"
#include "game/ui/over/result_view.hpp"
#include "menus_fixture.hpp"

namespace {

using game::arena::kModeTable;

class ModeTableTest : public menutest::HomeScreenTest {
protected:
    void SetUp() override { Boot(); }
    engine::GameObject* Card(const game::arena::ModeEntry& entry, const std::string& below = "") {
        return home_->gameObject()->Find("GameModelPanel/" + std::string(entry.cardName) + below);
    }
};

TEST_F(ModeTableTest, EveryEntryNamesItsCardSpriteAndTexts) {
    auto& texts = game::refdata::RefLanguage::Table();
    for (const auto& entry : kModeTable) {
        SCOPED_TRACE(entry.name);
        ASSERT_NE(Card(entry), nullptr);
        EXPECT_NE(Card(entry)->GetComponent<engine::ui::Button>(), nullptr);
        // A card that opens at a level has its lock and its description.
        EXPECT_EQ(Card(entry, "/imgLock") != nullptr, entry.unlockLevel > 0);
        EXPECT_NE(Card(entry, "/txtDec"), nullptr);
        EXPECT_NE(game::core::ResMgr::Instance().LoadUISprite("UI", entry.startSprite), nullptr);
        EXPECT_NE(texts.Find(entry.name), nullptr);
        EXPECT_NE(texts.Find(entry.descKey), nullptr);
        for (const char* hazard : entry.hazards)
            EXPECT_NE(E().resources.LoadPrefab(std::string("Prefab/Trap/") + hazard), nullptr) << hazard;
    }
}

TEST_F(ModeTableTest, EveryResultBlockTheTableNamesIsAResultViewOfTheResultScreen) {
    auto& windows = game::ui::WindowMgr::Instance();
    ASSERT_TRUE(backend_.RunUntil([&] { return windows.GetWindow("GameOverWindow") != nullptr; }, 600));
    engine::GameObject* screen = windows.GetWindow("GameOverWindow")->gameObject();
    int named = 0;
    for (const auto& entry : kModeTable) {
        if (!*entry.resultView) continue;
        SCOPED_TRACE(entry.name);
        ++named;
        engine::GameObject* block = screen->Find(entry.resultView);
        ASSERT_NE(block, nullptr);
        EXPECT_NE(block->GetComponent<game::ui::ResultView>(), nullptr);
    }
    EXPECT_GT(named, 0);
}

}  // namespace
