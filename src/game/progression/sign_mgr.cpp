/*
 * Compares the stored date with the device's date to decide whether a new day has begun, and keeps
 * the day counter, the stored date and the calendar entries in step. CheckNewDay counts a day on
 * entering the menu; Sign handles a calendar day and pays its gold. Both write the counter through
 * SetSignedDays, which also makes the tasks on that counter refresh.
 */
#include "game/progression/sign_mgr.hpp"

#include <algorithm>
#include <limits>

#include "engine/engine.hpp"
#include "game/core/clamped_sum.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/prefs_util.hpp"
#include "game/progression/date_util.hpp"
#include "game/progression/gold_mgr.hpp"
#include "game/progression/pref_keys.hpp"

namespace game::progression {

using core::EventMgr;
using core::GameEvent;
using core::PrefsUtil;

namespace {
// The device's local date, read from its clock at each call (a game left open past midnight sees
// the new day).
engine::LocalDate Today(const engine::Engine& e) {
    return e.platform.device.Today();
}
std::string YesterdayText(const engine::Engine& e) {
    return DateUtil::ToText(DateUtil::AddDays(Today(e), -1));
}
}  // namespace

void SignMgr::BuildSignList() {
    signList.clear();
    for (const auto& entry : refdata::RefSign::Table())
        signList.push_back(std::make_unique<SignDayEntry>(*entry.row));
}

int SignMgr::GetSignedDays() const {
    return PrefsUtil::GetInt(PrefKeys::TaskCounter(refdata::TaskType::SignInDay), PrefKeys::kCounterDefault);
}

void SignMgr::SetSignedDays(int count) {
    // Must be stored before the dispatch, because the task manager's listener reads the counter
    // back from the preferences.
    PrefsUtil::SetInt(PrefKeys::TaskCounter(refdata::TaskType::SignInDay), count);
    EventMgr::Dispatch<GameEvent::TaskValueChange>(refdata::TaskType::SignInDay);
    EventMgr::Dispatch<GameEvent::SignDayChange>(GetSignedDays());
}

std::string SignMgr::GetLastSignedTime() const {
    // With nothing stored the answer is yesterday, so the first check finds a distance of 1 and
    // counts the day.
    return PrefsUtil::GetString(kLastSignedKey, YesterdayText(engine()));
}

void SignMgr::SetLastSignedTime(const std::string& text) {
    PrefsUtil::SetString(kLastSignedKey, text);
}

SignDayEntry* SignMgr::FindByDay(int day) const {
    for (auto& e : signList) {
        if (e->row->day == day) return e.get();
    }
    return nullptr;
}

int SignMgr::DaysSinceStored() const {
    std::string text = GetLastSignedTime();
    auto date = DateUtil::FromText(text);
    engine::LocalDate today = Today(engine());
    if (!date) {
        engine::LogError("LastSignedTime is unreadable: \"{0}\"; read as yesterday", text);
        return 1;
    }
    long long days = DateUtil::DaysBetween(*date, today);
    // Clamped before narrowing, so that a huge distance cannot wrap round and change sign.
    return static_cast<int>(
        std::clamp<long long>(days, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void SignMgr::CheckNewDay() {
    daysSinceSign = DaysSinceStored();
    // Zero means today is already counted, and a negative distance means the stored date lies
    // ahead of the clock. After three days away, a counter of 7 becomes 8, not 10.
    if (daysSinceSign < 1) return;
    SetSignedDays(core::ClampedSum(GetSignedDays(), 1, "SignInDay"));
    SetLastSignedTime(DateUtil::ToText(Today(engine())));
}

void SignMgr::Sign(int day) {
    SignDayEntry* entry = FindByDay(day);
    if (!entry) {
        engine::LogError("signInfo is null:{0}", day);
        return;
    }
    if (entry->state != SignState::CanSign) return;
    SetSignedDays(core::ClampedSum(GetSignedDays(), 1, "SignInDay"));
    SetLastSignedTime(DateUtil::ToText(Today(engine())));
    daysSinceSign = DaysSinceStored();
    // Needs the new counter and distance set above. The entry then reads Signed, so a second call
    // for the same day stops at the state test and pays nothing.
    entry->Refresh();
    GoldMgr::Instance().AddGold(entry->row->rewardNum);
}

}  // namespace game::progression
