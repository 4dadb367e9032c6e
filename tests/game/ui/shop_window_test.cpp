// The skin shop in the shipped game: opened from the home screen, the carousel dragged in screen
// pixels, buying and using skins, the tags, the unlock panel and the video for gold.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/arena/player.hpp"
#include "game/core/prefs_util.hpp"
#include "game/platform/ads_mgr.hpp"
#include "game/progression/gold_mgr.hpp"
#include "game/progression/pref_keys.hpp"
#include "game/progression/task_mgr.hpp"
#include "game/refdata/ref_language.hpp"
#include "game/ui/framework/anim_text.hpp"
#include "game/ui/over/collection_proxy.hpp"
#include "game/ui/shop/shop_widgets.hpp"
#include "shop_fixture.hpp"

namespace {

using engine::ui::Image;
using engine::ui::Text;
using game::core::GameEvent;
using game::progression::GoldMgr;
using game::progression::ItemState;
using game::progression::ShopMgr;

constexpr int kFirst = 1001;  // the free skin, in use for a new player

class ShopOpenTest : public shoptest::ShopTest {
protected:
    void SetUp() override { Boot(); }
    std::string TextOf(const char* path) { return Part<Text>(path)->text(); }
    // The cell whose centre is nearest the middle.
    game::ui::ShopItemCell* Nearest() {
        game::ui::ShopItemCell* best = nullptr;
        for (auto& c : shop_->itemProxyList) {
            if (!best || std::fabs(c->WorldX()) < std::fabs(best->WorldX())) best = c.get();
        }
        return best;
    }
    // Only the selected cell is grown and it sits in the middle.
    void ExpectCentred(int itemId) {
        game::ui::ShopItemCell* cell = Cell(itemId);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(SelectedId(), itemId);
        EXPECT_NEAR(cell->WorldX(), 0, 0.01f);
        for (auto& c : shop_->itemProxyList) EXPECT_FLOAT_EQ(Scale(c.get()), c.get() == cell ? 2.5f : 1.f);
    }
    void ExpectAction(bool button, bool text, bool lock, float alpha) {
        EXPECT_EQ(Shown(Part("btnLock")), button);
        EXPECT_EQ(Shown(Part("imgUse")), !button);
        EXPECT_EQ(Shown(Part("btnLock/txtBuy")), text);
        EXPECT_EQ(Shown(Part("btnLock/imgLock")), lock);
        if (button) {
            EXPECT_FLOAT_EQ(Part<Image>("btnLock")->color.a, alpha);
        }
    }
    static void Unlock(int itemId) {
        game::core::PrefsUtil::SetInt(game::progression::PrefKeys::UnlockItem(itemId), 1);
    }
};

TEST_F(ShopOpenTest, OpeningShowsEverySkinAndCentresTheOneInUse) {
    Unlock(1005);
    ShopMgr::Instance().SetUsedItemId(1005);
    OpenShop();
    ASSERT_EQ(shop_->itemProxyList.size(), ShopMgr::Instance().items.size());
    EXPECT_EQ(shop_->itemProxyList.size(), 19u);
    ExpectCentred(1005);
    ExpectAction(false, false, false, 1);
    EXPECT_FALSE(Shown(Part("imgTask")));
    // Locked skins are black, owned ones white, the template stays hidden.
    for (auto& c : shop_->itemProxyList) {
        std::vector<Image*> images;
        c->root->GetComponentsInChildren(images, true);
        ASSERT_FALSE(images.empty());
        const float expect = c->item->state == ItemState::Lock ? 0.f : 1.f;
        for (auto* img : images) EXPECT_EQ(img->color.r, expect) << c->item->GetItemId();
    }
    EXPECT_FALSE(Shown(Part("ItemSR/content/item")));
    EXPECT_EQ(Part<game::ui::AnimText>("imgGold/txtGold")->text(), "0");
}

TEST_F(ShopOpenTest, ADragInScreenPixelsEndsWithTheNearestCellSelectedCentredAndGrown) {
    OpenShop();
    ExpectCentred(kFirst);
    const float pitch = CellPitchPixels();
    ASSERT_GT(pitch, 0);
    struct Case {
        float cells;  // drag distance in cells, leftwards positive
        int steps;    // frames of movement
        int hold;     // frames held still before the release
        int expect;   // index of the cell expected in the middle; -1: the nearest, wherever the glide ends
    };
    const Case cases[] = {
        {3.3f, 40, 30, 3},   // slows while held: snaps then, and again on release
        {-1.2f, 40, 30, 2},  // back towards the start
        {1.75f, 60, 30, 4},  // the next cell is nearer than the one that was selected
        {6.f, 6, 0, -1},     // a fling: snaps once the glide has slowed
        {-30.f, 10, 0, 0},   // past the left end: the first skin reaches the middle
        {40.f, 10, 0, 18},   // past the right end: so does the last
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cells);
        const int before = IndexOf(shop_->selectedItem);
        Drag(-c.cells * pitch, c.steps, c.hold);
        Settle();
        game::ui::ShopItemCell* nearest = Nearest();
        const int index = IndexOf(nearest);
        if (c.expect >= 0) {
            EXPECT_EQ(index, c.expect);
        } else {
            EXPECT_GT(index, before + 3);
        }
        ExpectCentred(nearest->item->GetItemId());
        EXPECT_EQ(Part("ItemSR/content")->anchoredPosition().y, 0);
    }
}

TEST_F(ShopOpenTest, StoppingBetweenTwoCellsMovesNothingAndKeepsTheSelection) {
    OpenShop();
    Drag(-0.5f * CellPitchPixels(), 40, 40);
    const float x = Cell(kFirst)->WorldX();
    Frames(kSettleFrames);
    EXPECT_LT(x, -game::ui::ShopWindow::centerRange);
    EXPECT_FLOAT_EQ(Cell(kFirst)->WorldX(), x);
    EXPECT_EQ(SelectedId(), kFirst);
}

TEST_F(ShopOpenTest, BuyingAGoldSkinTakesThePriceAndPutsItInUseOnlyWithEnoughGold) {
    struct Case {
        int gold;
        bool bought;
    };
    for (const Case c : {Case{299, false}, Case{350, true}}) {
        SCOPED_TRACE(c.gold);
        GoldMgr::Instance().SetGold(c.gold);
        if (!shop_) OpenShop();
        // The gold tag jumps to the first locked gold skin.
        Press(Part<engine::ui::Button>("tagPanel/btnGoldSkin"));
        Frames(kSettleFrames);
        ExpectCentred(1002);
        EXPECT_FALSE(shop_->isJumping);
        EXPECT_TRUE(Shown(Part("imgTask")));
        EXPECT_TRUE(Shown(Part("imgTask/imgEgg")));
        if (c.bought) {
            ExpectAction(true, true, false, 1);
            EXPECT_EQ(TextOf("btnLock/txtBuy"), "Buy");
        } else {
            ExpectAction(true, false, true, 0.5f);
        }
        Press(Part<engine::ui::Button>("btnLock"));
        Frames(kSettleFrames);
        auto* item = ShopMgr::Instance().GetItem(1002);
        if (c.bought) {
            EXPECT_EQ(GoldMgr::Instance().GetGold(), 50);
            EXPECT_EQ(item->state, ItemState::InUse);
            EXPECT_EQ(ShopMgr::Instance().GetUsedItemId(), 1002);
            ExpectAction(false, false, false, 1);
            EXPECT_FALSE(Shown(Part("imgTask")));
            // The cell turned white; the gold tag moved on to the next gold skin.
            std::vector<Image*> images;
            Cell(1002)->root->GetComponentsInChildren(images, true);
            for (auto* img : images) EXPECT_EQ(img->color.r, 1.f);
            EXPECT_EQ(Part<game::ui::ShopTag>("tagPanel")->goldItem, Cell(1003));
        } else {
            EXPECT_EQ(GoldMgr::Instance().GetGold(), 299);
            EXPECT_EQ(item->state, ItemState::Lock);
            EXPECT_EQ(ShopMgr::Instance().GetUsedItemId(), kFirst);
            EXPECT_EQ(Part<engine::Animator>("btnLock")->currentClip(), "Lock");
        }
    }
}

TEST_F(ShopOpenTest, UsingAnOwnedSkinChangesTheHomeArenaFishAtOnce) {
    Unlock(1003);
    OpenShop();
    Select(1003);
    ExpectCentred(1003);
    ExpectAction(true, true, false, 1);
    EXPECT_EQ(TextOf("btnLock/txtBuy"), "Use");
    EXPECT_FALSE(Shown(Part("imgTask")));
    auto* fish = E().FindObjectOfType<game::arena::Player>();
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->skinID, 0);
    Press(Part<engine::ui::Button>("btnLock"));
    EXPECT_EQ(fish->skinID, 2);
    EXPECT_EQ(ShopMgr::Instance().GetUsedItemId(), 1003);
    ExpectAction(false, false, false, 1);
}

TEST_F(ShopOpenTest, ATaskSkinShowsItsTasksCurrentProgress) {
    auto* task = game::progression::TaskMgr::Instance().GetTask(3);
    ASSERT_NE(task, nullptr);
    task->SetProgress(5);
    OpenShop();
    Select(1008);
    auto* item = ShopMgr::Instance().GetItem(1008);
    EXPECT_TRUE(Shown(Part("imgTask")));
    EXPECT_FALSE(Shown(Part("imgTask/imgEgg")));
    ExpectAction(true, false, true, 0.5f);
    EXPECT_EQ(TextOf("imgTask/txtDes"), item->GetDesc());
    EXPECT_EQ(TextOf("imgTask/txtProgress"), item->GetProgressText());
    EXPECT_FLOAT_EQ(Part<Image>("imgTask/imgProgress/imgFill")->fillAmount(), 0.25f);
    // The counter moves without a gold change; selecting the same skin again shows the new count.
    task->SetProgress(12);
    Select(1008);
    EXPECT_EQ(TextOf("imgTask/txtProgress"), item->GetProgressText());
    EXPECT_FLOAT_EQ(Part<Image>("imgTask/imgProgress/imgFill")->fillAmount(), 0.6f);
    // The task tag jumps to the first locked task skin, also for a press and release in one frame.
    QuickTap(Part<engine::ui::Button>("tagPanel/btnTaskSkin"));
    Frames(kSettleFrames);
    ExpectCentred(1004);
}

TEST_F(ShopOpenTest, ATagJumpEndsSoAReleaseSnapsAgain) {
    OpenShop();
    EventTap jumps(GameEvent::JumpToSkin), overs(GameEvent::JumpOver);
    Press(Part<engine::ui::Button>("tagPanel/btnGoldSkin"));
    EXPECT_TRUE(shop_->isJumping);
    EXPECT_EQ(jumps.seen.size(), 1u);
    Frames(kSettleFrames);
    EXPECT_FALSE(shop_->isJumping);
    EXPECT_EQ(overs.seen.size(), 1u);
    // A slow drag to the next cell, held still, then released: it snaps.
    Drag(-1.2f * CellPitchPixels(), 40, 30);
    Settle();
    ExpectCentred(1003);
}

TEST_F(ShopOpenTest, TheVideoPaysOnceAndItsButtonStaysHiddenUntilTheNextOpening) {
    OpenShop();
    EventTap clicks(GameEvent::AdClick);
    auto* bridge = game::platform::AdsMgr::ins();
    ASSERT_NE(bridge, nullptr);
    // A video refused during the bridge's cooldown pays nothing and leaves the button.
    bridge->rewardReady = false;
    Press(Part<engine::ui::Button>("btnAD"));
    EXPECT_EQ(clicks.seen.size(), 1u);
    EXPECT_EQ(GoldMgr::Instance().GetGold(), 0);
    EXPECT_TRUE(Shown(Part("btnAD")));
    // An accepted one pays once.
    bridge->rewardReady = true;
    Press(Part<engine::ui::Button>("btnAD"));
    EXPECT_EQ(clicks.seen.size(), 2u);
    Frames(kSettleFrames);
    EXPECT_EQ(GoldMgr::Instance().GetGold(), 200);
    EXPECT_FALSE(Shown(Part("btnAD")));
    EXPECT_EQ(Part<game::ui::AnimText>("imgGold/txtGold")->text(), "200");
    Press(Part<engine::ui::Button>("btnClose"));
    Frames(kSettleFrames);
    EXPECT_TRUE(game::ui::WindowMgr::Instance().IsOpen("MainWindow"));
    EXPECT_FALSE(game::ui::WindowMgr::Instance().IsOpen("ShopWindow"));
    Press(home_->shopButton.Get());
    Frames(kSettleFrames);
    EXPECT_TRUE(Shown(Part("btnAD")));
    EXPECT_EQ(GoldMgr::Instance().GetGold(), 200);
}

TEST_F(ShopOpenTest, ARefusedVideoSaysSoInAToastOfItsOwnInEitherLanguage) {
    OpenShop();
    E().log.SetThreshold(engine::LogLevel::Info);
    auto* bridge = game::platform::AdsMgr::ins();
    ASSERT_NE(bridge, nullptr);
    const std::string resultScreenNotice = game::ui::CollectionProxy::kVideoRefusedKey;
    const struct {
        engine::SystemLanguage language;
        const char* toast;
    } cases[] = {
        {engine::SystemLanguage::English, "No video right now. Try again in a moment"},
        {engine::SystemLanguage::ChineseSimplified, "暂时没有视频，请稍后再试"},
    };
    for (const auto& c : cases) {
        game::refdata::RefLanguage::SetLanguage(c.language);
        bridge->rewardReady = false;
        Press(Part<engine::ui::Button>("btnAD"));
        EXPECT_EQ(LogCount(std::string("ShowToast") + c.toast), 1) << c.toast;
        // Nothing was collected, so the result screen's notice would be untrue here.
        EXPECT_FALSE(Logged(game::refdata::RefLanguage::Get(resultScreenNotice))) << c.toast;
        EXPECT_EQ(GoldMgr::Instance().GetGold(), 0);
    }
    // An accepted video shows no such toast.
    bridge->rewardReady = true;
    Press(Part<engine::ui::Button>("btnAD"));
    EXPECT_EQ(LogCount("ShowToast"), 2);
    EXPECT_EQ(GoldMgr::Instance().GetGold(), 200);
}

}  // namespace
