#include "engine/render/sprite_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/game_state_mgr.hpp"
#include "game/core/pool_mgr.hpp"
#include "game/progression/grade_mgr.hpp"
#include "game/progression/shop_mgr.hpp"
#include "game/progression/tip_mgr.hpp"
#include "game/refdata/ref_shop.hpp"
#include "game/refdata/ref_task.hpp"
#include "game/ui/battle/tip_proxy.hpp"
#include "game/ui/framework/window_mgr.hpp"
#include "game/ui/menus/pause_window.hpp"
#include "support/test_engine.hpp"

using game::core::EventMgr;
using game::core::GameEvent;
using game::core::GameState;
using game::core::GameStateMgr;
using game::progression::GradeMgr;
using game::progression::ShopMgr;
using game::progression::TipMgr;
using game::ui::PauseWindow;
using game::ui::TipProxy;
using game::ui::WindowMgr;

namespace {

// The shipped game on the home screen; notices are queued by hand and shown with `CheckTip`.
class NoticeWindowTest : public EngineTest {
protected:
    void SetUp() override {
        E().platform.device.today = {2026, 5, 17};
        ASSERT_TRUE(E().LoadSceneImmediate("Main"));
        ASSERT_TRUE(
            backend_.RunUntil([] { return GameStateMgr::Instance().curState == GameState::Main; }, 600));
    }
    bool Open() const { return WindowMgr::Instance().IsOpen("PauseWindow"); }
    TipProxy* Tip() { return PauseWindow::Instance()->tipProxy(); }
    void Click() { Tip()->button->Press(); }
    void QueueSkin(int itemId) {
        EventMgr::Dispatch<GameEvent::TipNewSkin>(ShopMgr::Instance().GetItem(itemId));
    }
    bool LevelShown() const { return tip_->rankPanel->activeSelf() && !tip_->skinPanel->activeSelf(); }
    bool SkinShown() const { return tip_->skinPanel->activeSelf() && !tip_->rankPanel->activeSelf(); }
    void Check() {
        EventMgr::Dispatch<GameEvent::CheckTip>();
        if (Open()) tip_ = Tip();
    }
    TipProxy* tip_ = nullptr;
};

TEST_F(NoticeWindowTest, ShowsTheLevelThenEachSkinAndClosesAfterTheLast) {
    auto& grade = GradeMgr::Instance();
    grade.SetExp(grade.GetNeed());  // level 2
    // Level 3: only the newest level stays queued, and it completes the shipped "reach level 3"
    // task, whose skin 1004 the shop queues on its own.
    grade.SetExp(grade.GetNeed());
    ASSERT_EQ(TipMgr::Instance().skinTips.size(), 1u);
    QueueSkin(1008);
    Check();
    ASSERT_TRUE(Open());
    ASSERT_TRUE(LevelShown());
    EXPECT_EQ(tip_->rankText->text(), "3");
    EXPECT_EQ(tip_->rankIcon->sprite, "UI/lv3");

    // The button answers only 1.5 s after a notice appeared.
    Frames(60);
    Click();
    EXPECT_TRUE(LevelShown());
    Frames(31);
    Click();
    ASSERT_TRUE(SkinShown());
    EXPECT_EQ(tip_->descText->text(), ShopMgr::Instance().GetItem(1004)->GetDesc());
    ASSERT_EQ(tip_->skinPos->children().size(), 1u);
    EXPECT_EQ(tip_->skinPos->children()[0]->name(), "1004(Clone)");

    Frames(91);
    Click();
    ASSERT_TRUE(SkinShown());
    EXPECT_EQ(tip_->descText->text(), ShopMgr::Instance().GetItem(1008)->GetDesc());
    // The earlier preview went back to the pool; only the new one is shown.
    int shown = 0;
    for (auto& c : tip_->skinPos->children()) shown += c->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);

    Frames(91);
    EXPECT_TRUE(Open());
    Click();
    EXPECT_FALSE(Open());
    EXPECT_TRUE(TipMgr::Instance().gradeTips.empty());
    EXPECT_TRUE(TipMgr::Instance().skinTips.empty());
}

TEST_F(NoticeWindowTest, ASkinAloneIsShownFirstAndHighLevelsShowTheLastBadge) {
    QueueSkin(1008);
    Check();
    ASSERT_TRUE(Open());
    EXPECT_TRUE(SkinShown());
    Frames(91);
    Click();
    EXPECT_FALSE(Open());

    EventMgr::Dispatch<GameEvent::GradeChange>(1, 25);
    Check();
    ASSERT_TRUE(Open());
    EXPECT_EQ(tip_->rankText->text(), "25");
    EXPECT_EQ(tip_->rankIcon->sprite, "UI/lv20");
}

TEST_F(NoticeWindowTest, NothingQueuedOpensNothingAndTheHomeScreenDropsUnseenNotices) {
    Check();
    EXPECT_FALSE(Open());
    QueueSkin(1004);
    EventMgr::Dispatch<GameEvent::GradeChange>(1, 2);
    // Back to the home screen on the same day: the unseen notices are dropped, nothing opens.
    game::arena::MatchMgr::Instance().BackMenu();
    EXPECT_FALSE(Open());
    EXPECT_TRUE(TipMgr::Instance().gradeTips.empty());
    EXPECT_TRUE(TipMgr::Instance().skinTips.empty());
}

// Every skin the notice can show has its preview, and every level has its badge.
TEST_F(NoticeWindowTest, EveryShopSkinHasAPreviewAndEveryLevelABadge) {
    ASSERT_GT(game::refdata::RefShop::Table().size(), 0u);
    engine::GameObject* parent = E().CreateGameObject("previews");
    for (auto& [id, row] : game::refdata::RefShop::Table()) {
        SCOPED_TRACE(id);
        engine::GameObject* preview = game::core::PoolMgr::Instance().Spawn("Skin", id, parent->transform());
        ASSERT_NE(preview, nullptr);
        auto* image = preview->GetComponent<engine::ui::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_NE(engine::LoadSprite(image->sprite), nullptr) << image->sprite;
    }
    for (int level = 1; level <= TipProxy::kMaxBadge; ++level) {
        EXPECT_NE(engine::LoadSprite("UI/lv" + std::to_string(level)), nullptr) << level;
    }
}

// An entry of the home screen on a new day counts it; when that count completes a task, the task's
// skin is unlocked and its notice opens over the home screen.
TEST_F(NoticeWindowTest, ADayThatCompletesATaskShowsItsSkinOverTheHomeScreen) {
    int dayTask = 0, dayTarget = 0, daySkin = 0;
    for (auto& [id, task] : game::refdata::RefTask::Table()) {
        if (task->taskType == game::refdata::TaskType::SignInDay && !dayTask) {
            dayTask = id;
            dayTarget = task->condition;
        }
    }
    for (auto& [id, item] : game::refdata::RefShop::Table()) {
        if (item->unlockType == game::refdata::UnlockType::Task && item->param == dayTask) daySkin = id;
    }
    ASSERT_NE(daySkin, 0);
    // One day short of the target, last counted yesterday; then the player comes back home.
    auto& prefs = *E().platform.prefs;
    prefs.SetInt("SignInDay", dayTarget - 1);
    prefs.SetString("LastSignedTime", "2026-05-16");
    game::arena::MatchMgr::Instance().BackMenu();

    EXPECT_EQ(prefs.GetInt("SignInDay", 0), dayTarget);
    EXPECT_EQ(prefs.GetInt("UnLockItemId" + std::to_string(daySkin), 0), 1);
    ASSERT_TRUE(Open());
    tip_ = Tip();
    ASSERT_TRUE(SkinShown());
    EXPECT_EQ(tip_->descText->text(), ShopMgr::Instance().GetItem(daySkin)->GetDesc());
    Frames(91);
    Click();
    EXPECT_FALSE(Open());
}

}  // namespace
