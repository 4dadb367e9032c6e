#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/singleton.hpp"
#include "game/progression/pref_keys.hpp"
#include "game/progression/sign_day_entry.hpp"

namespace game::progression {

// Counts the calendar days on which the home screen was entered (the `SignInDay` task counter)
// and models the daily sign-in calendar. Days are calendar dates stored as "YYYY-MM-DD".
class SignMgr : public core::Singleton<SignMgr> {
public:
    void Init() {}
    void BuildSignList();
    int GetSignedDays() const;
    void SetSignedDays(int count);
    // The stored date text; yesterday's when none is stored.
    std::string GetLastSignedTime() const;
    void SetLastSignedTime(const std::string& text);
    SignDayEntry* FindByDay(int day) const;
    // Adds one day (however many were missed) on the first call of each new calendar day.
    void CheckNewDay();
    void BackMenu() { CheckNewDay(); }
    void Sign(int day);

    static constexpr const char* kLastSignedKey = PrefKeys::kLastSignedTime;
    std::vector<std::unique_ptr<SignDayEntry>> signList;
    int daysSinceSign = 0;

private:
    // Whole calendar days from the stored date to today; an unreadable stored text is reported and
    // read as yesterday, so the day is counted and the text rewritten.
    int DaysSinceStored() const;
};

}  // namespace game::progression
