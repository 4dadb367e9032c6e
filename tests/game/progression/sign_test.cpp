/*
 * Runs the daily sign-in logic with a chosen calendar date and checks what it leaves behind: the
 * day count, the stored date text, posted events and paid gold. Each scenario seeds the
 * preferences SignInDay and LastSignedTime or leaves them unset, picks today, and then enters
 * through BackMenu, CheckNewDay or Sign. For the calendar, BuildSignList combines the sign rows
 * with the count into states, and a day cell displays one of them and passes a press back to the
 * manager. Order matters: rows, preferences and date are put in place before Init or BuildSignList
 * runs.
 */
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/progression/date_util.hpp"
#include "game/progression/gold_mgr.hpp"
#include "game/progression/sign_mgr.hpp"
#include "game/progression/task_mgr.hpp"
#include "game/ui/menus/sign_day_item.hpp"
#include "progression_fixture.hpp"
#include "table_rows.hpp"

using game::progression::DateUtil;
using game::progression::GoldMgr;
using game::progression::SignMgr;
using game::progression::SignState;
using game::progression::TaskMgr;
using game::refdata::TaskType;
using game::ui::SignDayItem;

namespace {

class SignTest : public ProgressionTest, public TableRows {};

TEST_F(SignTest, DateTextRoundTripsAndRejectsAnythingElse) {
    EXPECT_EQ(DateUtil::ToText({2026, 3, 9}), "2026-03-09");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(DateUtil::FromText("2024-02-29"), (engine::LocalDate{2024, 2, 29}));
    // Some of these fail on shape and some on the calendar: 2023-02-29 is well formed, but 2023
    // has no such day. The entry -026-01-01 has ten characters with dashes in the right places, so
    // checking length and dashes alone would let it through. The full-width digits look like
    // numbers but are not ASCII.
    for (const char* bad :
         {"", "2026-3-9", "2026/03/09", "2023-02-29", "2026-13-01", "2026-00-10", "2026-04-31", "20260309",
          " 2026-03-09", "2026-03-09T00:00", "１２３４-01-01", "-026-01-01"}) {
        EXPECT_FALSE(DateUtil::FromText(bad).has_value()) << bad;
    }
}

TEST_F(SignTest, FreshInstallCountsTodayOnce) {
    SetToday(2026, 5, 17);
    // Both listeners are attached before the first BackMenu, because that call is the one that
    // posts the events.
    auto& task = Listen(GameEvent::TaskValueChange);
    auto& day = Listen(GameEvent::SignDayChange);
    // With nothing stored, the first call counts a day and saves today's date. The next two find
    // that date and must neither add to the count nor post again.
    SignMgr::Instance().BackMenu();
    SignMgr::Instance().BackMenu();
    SignMgr::Instance().BackMenu();
    EXPECT_EQ(SignMgr::Instance().GetSignedDays(), 1);
    EXPECT_EQ(Prefs().GetString("LastSignedTime", ""), "2026-05-17");
    ASSERT_EQ(task.got.size(), 1u);
    EXPECT_EQ(task.got[0].Get<TaskType>(0), TaskType::SignInDay);
    ASSERT_EQ(day.got.size(), 1u);
    EXPECT_EQ(day.got[0].Int(0), 1);
}

// Each case: the stored last day, today, and whether a day is counted. Days are calendar dates,
// so the 23-hour and 25-hour days of daylight-saving changes count like any other.
struct DayCase {
    const char* stored;
    engine::LocalDate today;
    bool counted;
};

TEST_F(SignTest, ANewCalendarDayIsCountedOnce) {
    const DayCase cases[] = {
        {"2026-05-17", {2026, 5, 17}, false},  // same day
        {"2026-05-17", {2026, 5, 18}, true},   // across midnight
        {"2026-03-28", {2026, 3, 29}, true},   // into a 23-hour day (clocks forward)
        {"2026-03-29", {2026, 3, 30}, true},   // out of it
        {"2026-03-07", {2026, 3, 8}, true},    // North America springs forward
        {"2026-10-24", {2026, 10, 25}, true},  // into a 25-hour day (clocks back)
        {"2026-12-31", {2027, 1, 1}, true},    // new year
        {"2024-02-28", {2024, 2, 29}, true},   // leap day
        {"2026-05-13", {2026, 5, 17}, true},   // days missed count as one
        {"2026-05-20", {2026, 5, 17}, false},  // clock set back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Preferences outlive a loop pass, so each case wipes them and starts again from a count
        // of 4.
        Prefs().DeleteAll();
        Prefs().SetInt("SignInDay", 4);
        Prefs().SetString("LastSignedTime", c.stored);
        E().platform.device.today = c.today;
        SignMgr::Instance().CheckNewDay();
        SignMgr::Instance().CheckNewDay();  // a second entry the same day adds nothing
        // A counted day gives 5 however long the gap: 2026-05-13 to 2026-05-17 is four days and
        // still adds one. A 6 would mean that the first call had not saved the new date.
        EXPECT_EQ(SignMgr::Instance().GetSignedDays(), c.counted ? 5 : 4);
        // When nothing is counted the stored text must stay as it was. With 2026-05-20 stored and
        // the clock at 2026-05-17, the later date remains.
        EXPECT_EQ(Prefs().GetString("LastSignedTime", ""), c.counted ? DateUtil::ToText(c.today) : c.stored);
    }
}

TEST_F(SignTest, PlayingOnDayOneAndDayFiveGivesTwo) {
    SetToday(2026, 6, 1);
    SignMgr::Instance().BackMenu();
    // The count follows days played, not days elapsed: from 1 on June 1 it goes to 2 here, not to
    // 5.
    SetToday(2026, 6, 5);
    SignMgr::Instance().BackMenu();
    EXPECT_EQ(SignMgr::Instance().GetSignedDays(), 2);
}

TEST_F(SignTest, AnUnreadableStoredDateIsReportedAndReadAsYesterday) {
    SetToday(2026, 5, 17);
    Prefs().SetInt("SignInDay", 3);
    // FromText refuses this layout. Reading it as yesterday keeps the count of 3 and adds today,
    // giving 4, and the date is rewritten in the readable form, so the second BackMenu adds
    // nothing.
    Prefs().SetString("LastSignedTime", "17/05/2026 00:00:00");
    SignMgr::Instance().BackMenu();
    EXPECT_TRUE(Logged("LastSignedTime is unreadable"));
    EXPECT_EQ(SignMgr::Instance().GetSignedDays(), 4);
    EXPECT_EQ(Prefs().GetString("LastSignedTime", ""), "2026-05-17");
    SignMgr::Instance().BackMenu();
    EXPECT_EQ(SignMgr::Instance().GetSignedDays(), 4);
}

TEST_F(SignTest, ACountedDayCanCompleteADaysTask) {
    AddTask(3, TaskType::SignInDay, 2);
    // One stored day plus the one counted below reaches the task's condition of 2.
    Prefs().SetInt("SignInDay", 1);
    Prefs().SetString("LastSignedTime", "2026-05-16");
    SetToday(2026, 5, 17);
    TaskMgr::Instance().Init();
    auto& complete = Listen(GameEvent::TaskComplete);
    SignMgr::Instance().BackMenu();
    ASSERT_EQ(complete.got.size(), 1u);
    // The event carries the task id, 3, and not the condition.
    EXPECT_EQ(complete.got[0].Int(0), 3);
}

TEST_F(SignTest, CalendarStatesAndSigningPaysTheDaysGold) {
    // Rewards run from 10 to 70 and all differ, so the 40 gold checked below can be the pay of day
    // 4 alone.
    for (int d = 1; d <= 7; ++d) AddSign(d, d * 10);
    Prefs().SetInt("SignInDay", 3);
    Prefs().SetString("LastSignedTime", "2026-05-16");
    SetToday(2026, 5, 17);
    GoldMgr::Instance().Init();
    auto& sign = SignMgr::Instance();
    // Set by hand because neither BackMenu nor CheckNewDay runs here. It makes the day after the
    // count signable, while the count itself stays at 3 until Sign is called.
    sign.daysSinceSign = 1;
    sign.BuildSignList();
    ASSERT_EQ(sign.signList.size(), 7u);
    // With a count of 3, day 3 is behind, day 4 is next in line, and day 5 has to wait.
    EXPECT_EQ(sign.FindByDay(3)->state, SignState::Signed);
    EXPECT_EQ(sign.FindByDay(4)->state, SignState::CanSign);
    EXPECT_EQ(sign.FindByDay(5)->state, SignState::SignLock);

    sign.Sign(5);  // not signable: nothing
    EXPECT_EQ(sign.GetSignedDays(), 3);
    sign.Sign(4);
    EXPECT_EQ(sign.GetSignedDays(), 4);
    EXPECT_EQ(sign.daysSinceSign, 0);
    EXPECT_EQ(sign.FindByDay(4)->state, SignState::Signed);
    EXPECT_EQ(GoldMgr::Instance().GetGold(), 40);
    // The table ends at day 7, so the lookup for 9 finds nothing, and Sign logs that instead of
    // using a null entry.
    sign.Sign(9);
    EXPECT_TRUE(Logged("signInfo is null:9"));
}

// A day cell as the calendar's template lays it out.
engine::GameObject* MakeDayCell(engine::Engine& e) {
    // The test below finds the children by these exact names, so a renamed child must be renamed
    // there too.
    engine::GameObject* cell = e.CreateGameObject("day");
    e.CreateGameObject("btnCanGet", cell->transform())->AddComponent<engine::ui::Button>();
    e.CreateGameObject("btnLock", cell->transform())->AddComponent<engine::ui::Button>();
    e.CreateGameObject("imgGet", cell->transform())->AddComponent<engine::ui::Image>();
    e.CreateGameObject("txtDay", cell->transform())->AddComponent<engine::ui::Text>();
    e.CreateGameObject("txtReward", cell->transform())->AddComponent<engine::ui::Text>();
    return cell;
}

TEST_F(SignTest, DayCellShowsOneMarkPerStateAndSignsItsDay) {
    AddSign(3, 50);
    AddSign(4, 60);
    // A count of 2 makes day 3 the signable one and day 4 locked, which covers both kinds of
    // button with two rows.
    Prefs().SetInt("SignInDay", 2);
    SetToday(2026, 5, 17);
    GoldMgr::Instance().Init();
    auto& sign = SignMgr::Instance();
    sign.daysSinceSign = 1;
    sign.BuildSignList();
    engine::GameObject* cell = MakeDayCell(E());
    auto shown = [cell](const char* child) { return cell->Find(child)->activeSelf(); };
    // Held by pointer so that the test can destroy the item while its cell object lives on.
    auto item = std::make_unique<SignDayItem>(cell);

    item->SetData(sign.FindByDay(4));  // two days ahead: locked
    EXPECT_TRUE(shown("btnLock"));
    EXPECT_FALSE(shown("btnCanGet"));
    EXPECT_FALSE(shown("imgGet"));
    EXPECT_EQ(item->dayText->text(), "Day 4");
    item->lockButton->Press();  // does nothing
    EXPECT_EQ(sign.GetSignedDays(), 2);

    item->SetData(sign.FindByDay(3));
    EXPECT_TRUE(shown("btnCanGet"));
    EXPECT_FALSE(shown("btnLock"));
    EXPECT_EQ(item->dayText->text(), "Day 3");
    EXPECT_EQ(item->rewardText->text(), "50");
    // The press goes through the manager, which raises the count and pays 50, and the cell then
    // shows the new state without another SetData.
    item->signButton->Press();
    EXPECT_EQ(sign.GetSignedDays(), 3);
    EXPECT_EQ(GoldMgr::Instance().GetGold(), 50);
    EXPECT_TRUE(shown("imgGet"));
    EXPECT_FALSE(shown("btnCanGet"));

    item->Hide();
    EXPECT_FALSE(cell->activeSelf());
    // A cell dropped before its object: the buttons no longer reach it.
    cell->SetActive(true);
    // Signing switched this button off and Hide switched off the cell, so both are turned on again
    // before the press.
    cell->Find("btnCanGet")->SetActive(true);
    // Fetched before the reset, since signButton is a field of the item and is gone afterwards.
    engine::ui::Button* signButton = item->signButton.Get();
    item.reset();
    signButton->Press();
    EXPECT_EQ(sign.GetSignedDays(), 3);
}

}  // namespace
