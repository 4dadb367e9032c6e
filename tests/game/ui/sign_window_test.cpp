// The sign-in window and the skin popup in the shipped game: the day cells and their states, a
// day signed while the window is open, a shorter day list, the popup's unlock button.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/prefs_util.hpp"
#include "game/progression/gold_mgr.hpp"
#include "game/progression/pref_keys.hpp"
#include "game/progression/shop_mgr.hpp"
#include "game/progression/sign_day_entry.hpp"
#include "game/progression/sign_mgr.hpp"
#include "game/ui/menus/sign_window.hpp"
#include "menus_fixture.hpp"

namespace {

using game::progression::SignMgr;
using game::progression::SignState;
using game::ui::SignWindow;
using game::ui::WindowMgr;

// Tests put SignMgr into a known state with Prepare, open the window, and then compare its cells
// with signList by index. The state belongs to the manager, so it has to be prepared before
// OpenSign.
class SignWindowTest : public menutest::HomeScreenTest {
protected:
    void SetUp() override { Boot(); }
    // Signed days and days since the last sign-in, then the list built afresh.
    static void Prepare(int signedDays, int daysSince) {
        auto& sign = SignMgr::Instance();
        // The signed count lives in the SignInDay task counter of the prefs and the day gap in the
        // manager. Both must be written before BuildSignList, because the entry states are worked
        // out from them there.
        game::core::PrefsUtil::SetInt(
            game::progression::PrefKeys::TaskCounter(game::refdata::TaskType::SignInDay), signedDays);
        sign.daysSinceSign = daysSince;
        sign.BuildSignList();
    }
    static std::vector<SignState> States() {
        std::vector<SignState> out;
        for (auto& e : SignMgr::Instance().signList) out.push_back(e->state);
        return out;
    }
    void OpenSign() {
        WindowMgr::Instance().Open("SignWindow");
        // The window needs these frames to finish opening before its instance and open state are
        // checked.
        Frames(kOpenFrames);
        window_ = SignWindow::Instance();
        // The ASSERT macros need a function returning void, so the window is handed over through
        // window_ instead of a return value.
        ASSERT_NE(window_, nullptr);
        ASSERT_TRUE(WindowMgr::Instance().IsOpen("SignWindow"));
    }
    // Which of the cell's three parts shows.
    static SignState Shows(const game::ui::SignDayItem& cell) {
        // The button is tested first, then the mark. A locked day is inferred from neither
        // showing, so the lock part itself is not looked at.
        if (Shown(cell.signButton.Get())) return SignState::CanSign;
        if (Shown(cell.signedMark.Get())) return SignState::Signed;
        return SignState::SignLock;
    }
    // Not owned; null until OpenSign has run, and fetched again at each opening.
    SignWindow* window_ = nullptr;
};

TEST_F(SignWindowTest, DayStatesFollowTheSignedDaysAndTheDaysSinceTheLastSignIn) {
    using S = SignState;
    // Three days signed and one day gone by: indexes 0 to 2 are signed, index 3 can be signed now,
    // and the rest wait.
    Prepare(3, 1);
    EXPECT_EQ(States(), (std::vector<S>{S::Signed, S::Signed, S::Signed, S::CanSign, S::SignLock, S::SignLock,
                                        S::SignLock}));
    // Same count but no day gone by, so index 3 stays locked until the next day.
    Prepare(3, 0);
    EXPECT_EQ(States(), (std::vector<S>{S::Signed, S::Signed, S::Signed, S::SignLock, S::SignLock,
                                        S::SignLock, S::SignLock}));
    Prepare(0, 2);
    EXPECT_EQ(States().front(), S::CanSign);
}

TEST_F(SignWindowTest, TheWindowShowsOneCellPerDayAndFollowsASignInWhileOpen) {
    Prepare(3, 1);
    OpenSign();
    ASSERT_EQ(window_->dayItems.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_TRUE(window_->dayItems[i]->root->activeInHierarchy());
        EXPECT_EQ(Shows(*window_->dayItems[i]), SignMgr::Instance().signList[i]->state) << i;
    }
    // The template is separate from the seven cells and must stay hidden, or an extra day would
    // show.
    EXPECT_FALSE(window_->dayTemplate->activeSelf());
    const int gold = game::progression::GoldMgr::Instance().GetGold();
    // Index 3 is the one signable day after Prepare(3, 1). Signing it moves the count from 3 to 4
    // and pays 150, measured against the gold held just before, and the cell changes without
    // reopening.
    Press(window_->dayItems[3]->signButton.Get());
    EXPECT_EQ(Shows(*window_->dayItems[3]), SignState::Signed);
    EXPECT_EQ(SignMgr::Instance().GetSignedDays(), 4);
    EXPECT_EQ(game::progression::GoldMgr::Instance().GetGold(), gold + 150);
    // A shorter list hides the surplus cells at the next opening.
    Press(window_->closeButton.Get());
    Frames(kOpenFrames);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("SignWindow"));
    // The list is cut directly, without BuildSignList, which would build it afresh. The window
    // keeps its seven cells, so 0 to 3 must show and 4 to 6 must be hidden.
    SignMgr::Instance().signList.resize(4);
    OpenSign();
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(window_->dayItems[i]->root->activeInHierarchy(), i < 4) << i;
}

TEST_F(SignWindowTest, ThePopupOffersUnlockOnlyForALockedSkinAndClosesOnlyWhenItUnlocks) {
    auto& e = E();
    engine::GameObject* popup = e.CreateGameObject("ItemTip");
    auto add = [&](const char* path, const char* name) {
        // A path that finds nothing falls back to the popup itself, so Message and Button must be
        // added before the widgets that go under them.
        engine::GameObject* parent = popup->Find(path);
        engine::GameObject* go = e.CreateGameObject(name, (parent ? parent : popup)->transform());
        go->AddComponent<engine::ui::RectTransform>();
        return go;
    };
    add("", "Message");
    add("", "Button");
    add("Message", "info")->AddComponent<engine::ui::Text>();
    add("Message", "process")->AddComponent<engine::ui::Text>();
    add("Button", "btnOK")->AddComponent<engine::ui::Button>();
    add("Button", "btnUnlock")->AddComponent<engine::ui::Button>();
    // The tip is given just the root object, so the children have to exist by now. Constructing it
    // also hides the popup.
    game::ui::ItemLockTip tip(popup);
    EXPECT_FALSE(popup->activeSelf());
    auto& shop = game::progression::ShopMgr::Instance();
    auto* unlock = tip.unlockButton.Get();
    struct Case {
        int itemId;
        int gold;
        bool unlockShown;
        bool openAfterUnlock;
    };
    // The order matters: both 1002 rows share one skin, so the refused purchase must leave it
    // locked for the next row. 300 is exactly the price, which covers the boundary.
    const Case cases[] = {
        {1001, 0, false, true},    // owned: no unlock button
        {1002, 100, true, true},   // locked, too little gold: stays open, nothing bought
        {1002, 300, true, false},  // locked and affordable: bought, popup hides
    };
    for (const auto& c : cases) {
        // Skin and gold packed into one number to name the row: 1002 with 300 gold traces as
        // 10020300.
        SCOPED_TRACE(c.itemId * 10000 + c.gold);
        game::progression::GoldMgr::Instance().SetGold(c.gold);
        auto* item = shop.GetItem(c.itemId);
        // Refreshed after the gold is set and before Show, so the popup reads an up-to-date item.
        item->Refresh();
        tip.Show(item);
        EXPECT_TRUE(popup->activeSelf());
        EXPECT_EQ(tip.infoText->text(), item->GetDesc());
        EXPECT_EQ(tip.progressText->text(), item->GetProgressText());
        EXPECT_EQ(unlock->gameObject()->activeSelf(), c.unlockShown);
        if (c.unlockShown) {
            // The click is invoked directly, so the popup needs neither a canvas nor a pointer
            // position.
            unlock->onClick.Invoke();
            EXPECT_EQ(popup->activeSelf(), c.openAfterUnlock);
            EXPECT_EQ(item->IsOwned(), !c.openAfterUnlock);
        }
        // In the last row the popup is already hidden, and OK must leave it that way.
        tip.okButton->onClick.Invoke();
        EXPECT_FALSE(popup->activeSelf());
    }
}

}  // namespace
