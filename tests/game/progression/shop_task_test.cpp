/*
 * Runs the shop, gold, task and tip managers together over small tables built inside each test,
 * and checks how gold or a finished task turns into an owned skin. Ownership, counters and the
 * chosen skin live in the preference store, and the managers inform each other through events. A
 * raised counter leads from TaskValueChange to TaskComplete, which unlocks the skins tied to that
 * task and queues a notice for each. Rows have to be added before the managers start or the items
 * are rebuilt, because items and tasks are made from the tables at that point.
 */
#include <cmath>

#include "game/progression/gold_mgr.hpp"
#include "game/progression/shop_mgr.hpp"
#include "game/progression/task_mgr.hpp"
#include "game/progression/tip_mgr.hpp"
#include "game/ui/framework/window_mgr.hpp"
#include "progression_fixture.hpp"
#include "table_rows.hpp"

using game::core::EventMgr;
using game::progression::GoldMgr;
using game::progression::ItemState;
using game::progression::ShopItem;
using game::progression::ShopMgr;
using game::progression::TaskMgr;
using game::progression::TaskState;
using game::progression::TipMgr;
using game::progression::UnlockResult;
using game::refdata::TaskType;
using game::refdata::UnlockType;

namespace {

class ShopTaskTest : public ProgressionTest, public TableRows {
protected:
    // The managers in their start-up order.
    void InitManagers() {
        TipMgr::Instance().Init();
        TaskMgr::Instance().Init();
        GoldMgr::Instance().Init();
        ShopMgr::Instance().Init();
        TaskMgr::Instance().Init();
    }
    // Sets the counter to a new total, not an increment. The store is written first because the
    // event carries only the task type, so a listener has to read the number from there.
    void RaiseCounter(TaskType t, int value) {
        Prefs().SetInt(game::refdata::RefEnumName(t), value);
        EventMgr::Dispatch<GameEvent::TaskValueChange>(t);
    }
    ShopItem* Item(int id) { return ShopMgr::Instance().GetItem(id); }
};

TEST_F(ShopTaskTest, FreshInstallOwnsTheFreeSkinsAndUsesItem1001) {
    AddShop(1001, UnlockType::None, 0, "Free fish");
    AddShop(1002, UnlockType::Gold, 100, "Costs {0}");
    AddShop(1003, UnlockType::None, 0, "Also free");
    InitManagers();
    EXPECT_EQ(Item(1001)->state, ItemState::InUse);
    EXPECT_EQ(Item(1002)->state, ItemState::Lock);
    EXPECT_EQ(Item(1003)->state, ItemState::CanUse);
    EXPECT_EQ(Prefs().GetInt("UnLockItemId1001", 0), 1);
    EXPECT_EQ(Prefs().GetInt("UnLockItemId1003", 0), 1);
    EXPECT_FALSE(Prefs().HasKey("UnLockItemId1002"));
    // Item 1001 reads as in use by default; starting up stores no choice.
    EXPECT_FALSE(Prefs().HasKey("UseItemID"));
    EXPECT_EQ(Item(1001)->GetDesc(), "Free fish");
    EXPECT_EQ(Item(1002)->GetDesc(), "Costs 100");
}

TEST_F(ShopTaskTest, GoldUnlockFailsForWantOfGoldThenSucceedsAndPutsTheSkinInUse) {
    AddShop(1001, UnlockType::None, 0);
    AddShop(1002, UnlockType::Gold, 300);
    InitManagers();
    auto& success = Listen(GameEvent::UnLockItemSuccess);
    auto& used = Listen(GameEvent::UseItemChange);
    // One coin short of the price of 300, to pin the boundary.
    GoldMgr::Instance().SetGold(299);

    EXPECT_EQ(Item(1002)->OnClick(), UnlockResult::Fail);
    EXPECT_EQ(GoldMgr::Instance().GetGold(), 299);
    EXPECT_EQ(Item(1002)->state, ItemState::Lock);
    EXPECT_TRUE(success.got.empty());
    // The balance is red while it does not cover the price and white once it does.
    EXPECT_EQ(Item(1002)->GetProgressText(), "<color=#FF0000>299</color>/300");

    GoldMgr::Instance().SetGold(300);
    EXPECT_EQ(Item(1002)->GetProgressText(), "<color=#FFFFFFFF>300</color>/300");
    EXPECT_EQ(Item(1002)->OnClick(), UnlockResult::Success);
    // The full price is taken: 300 - 300 = 0.
    EXPECT_EQ(GoldMgr::Instance().GetGold(), 0);
    EXPECT_EQ(Prefs().GetInt("UnLockItemId1002", 0), 1);
    EXPECT_EQ(ShopMgr::Instance().GetUsedItemId(), 1002);
    ASSERT_EQ(success.got.size(), 1u);
    // The state of the refresh right after the flag, before the skin is put in use.
    EXPECT_EQ(success.got[0].Get<ItemState>(0), ItemState::CanUse);
    ASSERT_EQ(used.got.size(), 1u);
    EXPECT_EQ(used.got[0].Int(0), 1002);
}

TEST_F(ShopTaskTest, AnOwnedSkinIsNeverPaidForAgain) {
    AddShop(1001, UnlockType::None, 0);
    AddShop(1002, UnlockType::Gold, 100);
    InitManagers();
    GoldMgr::Instance().SetGold(250);
    ASSERT_EQ(Item(1002)->OnClick(), UnlockResult::Success);
    // Writes the same balance back, 250 - 100 = 150. Only the refresh of the item states matters
    // here.
    GoldMgr::Instance().SetGold(GoldMgr::Instance().GetGold());  // refresh: 1002 reads InUse
    ASSERT_EQ(Item(1002)->state, ItemState::InUse);

    // A click and a direct request are both tried on the owned skin. A second charge would leave
    // 50 instead of 150.
    Item(1002)->OnClick();
    ShopMgr::Instance().TryUnlock(1002);
    EXPECT_EQ(GoldMgr::Instance().GetGold(), 150);
}

TEST_F(ShopTaskTest, TaskSkinUnlocksWhenItsTaskCompletesAndIsQueuedAsANotice) {
    AddShop(1001, UnlockType::None, 0);
    // For a task skin the parameter is a task id, not a price. The {0} is filled with that task's
    // target, so the text says 3 and not 7.
    AddShop(1004, UnlockType::Task, 7, "Kill {0} fish");
    AddShop(1005, UnlockType::Task, 7, "Also kill {0} fish");
    AddTask(7, TaskType::KillNum, 3);
    AddTask(8, TaskType::KillNum, 5);
    InitManagers();
    auto& complete = Listen(GameEvent::TaskComplete);
    EXPECT_EQ(Item(1004)->GetDesc(), "Kill 3 fish");
    EXPECT_EQ(Item(1004)->OnClick(), UnlockResult::Fail);

    RaiseCounter(TaskType::KillNum, 2);
    // Unlike a gold price, task progress stays white while it is still short of the target.
    EXPECT_EQ(Item(1004)->GetProgressText(), "<color=#FFFFFFFF>2</color>/3");
    EXPECT_FLOAT_EQ(Item(1004)->GetProgress(), 2.f / 3.f);
    EXPECT_TRUE(complete.got.empty());

    // Reaches the target of task 7 but not the 5 of task 8. One completion unlocks both skins that
    // name task 7, and their notices queue in row order.
    RaiseCounter(TaskType::KillNum, 3);
    ASSERT_EQ(complete.got.size(), 1u);
    EXPECT_EQ(complete.got[0].Int(0), 7);
    EXPECT_TRUE(Prefs().GetInt("TaskComplete7", 0) == 1);
    EXPECT_EQ(Item(1004)->state, ItemState::CanUse);
    EXPECT_EQ(Item(1005)->state, ItemState::CanUse);
    // Won by a task: owned, not put in use.
    EXPECT_EQ(ShopMgr::Instance().GetUsedItemId(), 1001);
    auto& tips = TipMgr::Instance().skinTips;
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[0], Item(1004));
    EXPECT_EQ(tips[1], Item(1005));

    RaiseCounter(TaskType::KillNum, 4);
    EXPECT_EQ(complete.got.size(), 1u);  // completes once
    // Task 8 kept watching the same counter after task 7 was done, and completes on its own
    // target.
    RaiseCounter(TaskType::KillNum, 5);
    ASSERT_EQ(complete.got.size(), 2u);
    EXPECT_EQ(complete.got[1].Int(0), 8);
}

TEST_F(ShopTaskTest, ATaskCompleteAtStartUpLeavesItsSkinUnlockableFromTheShop) {
    AddShop(1001, UnlockType::None, 0);
    AddShop(1004, UnlockType::Task, 7);
    AddTask(7, TaskType::ClassicGameTimes, 2);
    // Stored before the managers start and without an event, so the task is already met when it
    // loads.
    Prefs().SetInt("ClassicGameTimes", 2);
    InitManagers();
    EXPECT_TRUE(TaskMgr::Instance().IsComplete(7));
    // A completion found at start-up neither unlocks the skin nor queues a notice. The skin stays
    // locked until it is clicked in the shop.
    EXPECT_EQ(Item(1004)->state, ItemState::Lock);
    EXPECT_TRUE(TipMgr::Instance().skinTips.empty());
    EXPECT_EQ(Item(1004)->OnClick(), UnlockResult::Success);
    EXPECT_EQ(Item(1004)->state, ItemState::CanUse);
}

TEST_F(ShopTaskTest, LevelTaskReadsZeroUntilTheFirstLevelUp) {
    AddTask(1, TaskType::GainRank, 1);
    AddTask(2, TaskType::Nothing, 0);
    InitManagers();
    // No rank has been stored yet, so the counter reads 0 against a target of 1 and the task stays
    // open.
    EXPECT_EQ(TaskMgr::Instance().GetTask(1)->state, TaskState::Doing);
    EXPECT_EQ(TaskMgr::Instance().GetTask(1)->GetProgress(), 0);
    // A target of 0 is met by the counter that never moves.
    EXPECT_EQ(TaskMgr::Instance().GetTask(2)->state, TaskState::Complete);
    // An id without a row counts as not complete and is logged.
    EXPECT_FALSE(TaskMgr::Instance().IsComplete(99));
    EXPECT_TRUE(Logged("taskinfo is null:99"));
}

TEST_F(ShopTaskTest, ZeroPriceAndZeroTargetReadAsCompleteNeverNaN) {
    AddShop(1001, UnlockType::None, 0);
    AddShop(1002, UnlockType::Gold, 0);
    AddShop(1003, UnlockType::Task, 5);
    // No task row has id 404, so this skin covers the missing task: progress 0 and an empty text.
    AddShop(1006, UnlockType::Task, 404);
    AddTask(5, TaskType::Nothing, 0);
    InitManagers();
    for (int id : {1001, 1002, 1003, 1006}) EXPECT_FALSE(std::isnan(Item(id)->GetProgress())) << id;
    // No gold against a price of 0 would be 0 / 0, which is NaN in floating point. It has to read
    // as full.
    EXPECT_FLOAT_EQ(Item(1002)->GetProgress(), 1.f);
    EXPECT_FLOAT_EQ(TaskMgr::Instance().GetTask(5)->GetProgressRate(), 1.f);
    EXPECT_FLOAT_EQ(Item(1006)->GetProgress(), 0.f);
    EXPECT_TRUE(Logged("taskinfo is null:404"));
    EXPECT_EQ(Item(1006)->GetProgressText(), "");
}

TEST_F(ShopTaskTest, NextLockedSkinIsTheClosestWhateverTheTableOrder) {
    for (bool cheapFirst : {true, false}) {
        SCOPED_TRACE(cheapFirst);
        // Emptied on each pass, or the rows of the first order would still be there in the second.
        game::refdata::RefShop::Table() = {};
        AddShop(1001, UnlockType::None, 0);
        // Item 1002 costs 100 and item 1003 costs 1000 in both passes; only the order of adding
        // them changes.
        AddShop(cheapFirst ? 1002 : 1003, UnlockType::Gold, cheapFirst ? 100 : 1000);
        AddShop(cheapFirst ? 1003 : 1002, UnlockType::Gold, cheapFirst ? 1000 : 100);
        ShopMgr::Instance().BuildItems();
        // With 50 gold, 1002 is at 50 / 100 = 0.5 and 1003 at 50 / 1000 = 0.05, so 1002 is the
        // closest in either order.
        GoldMgr::Instance().gold = 50;
        ShopItem* next = ShopMgr::Instance().GetNextLockedItem();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->row->param, 100);
    }
    Prefs().SetInt("UnLockItemId1002", 1);
    Prefs().SetInt("UnLockItemId1003", 1);
    // Items are rebuilt to pick up the ownership flags just stored. With nothing left locked the
    // search returns null.
    ShopMgr::Instance().BuildItems();
    EXPECT_EQ(ShopMgr::Instance().GetNextLockedItem(), nullptr);
}

TEST_F(ShopTaskTest, UnlockRequestsForUnknownOrUnaffordableSkinsAreLogged) {
    AddShop(1002, UnlockType::Gold, 10);
    InitManagers();
    EventMgr::Dispatch<GameEvent::TryUnLockItem>(4242);
    // The skin costs 10 and no gold was given, so this known item is refused for its condition,
    // not for its id.
    EventMgr::Dispatch<GameEvent::TryUnLockItem>(1002);
    EXPECT_TRUE(Logged("iteminfo is null:4242"));
    EXPECT_TRUE(Logged("Condition is Fail:1002"));
    // Item 1001 is not a row: no skin reads InUse.
    EXPECT_EQ(Item(1002)->state, ItemState::Lock);
}

TEST_F(ShopTaskTest, AnAdRewardPaysTwoHundredOnceAndARefusedVideoPaysNothing) {
    AddShop(1001, UnlockType::None, 0);
    InitManagers();
    GoldMgr::Instance().SetGold(5);
    // Listening starts after the balance is set to 5, so both recorded events come from the
    // reward, which adds up to 5 + 200 = 205.
    auto& info = Listen(GameEvent::ShopInfoChange);
    ShopMgr::Instance().OnAdReward();
    EXPECT_EQ(GoldMgr::Instance().GetGold(), 205);
    EXPECT_EQ(info.got.size(), 2u);
    EXPECT_TRUE(Logged("Reward奖励200"));

    // No ad bridge can show a video: the request is refused, and said so.
    EventMgr::Dispatch<GameEvent::AdClick>();
    EXPECT_EQ(GoldMgr::Instance().GetGold(), 205);
    EXPECT_TRUE(Logged("rewarded video refused"));
    // Neither answer found a shop to tell, and neither built one.
    EXPECT_EQ(game::ui::WindowMgr::Instance().windows.count("ShopWindow"), 0u);
}

}  // namespace
