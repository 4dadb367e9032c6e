/*
 * Derives one day's sign-in state from the sign manager's counters; row has to be set before
 * Refresh, which reads it unchecked.
 */
#include "game/ui/menus/sign_day_entry.hpp"

#include "game/progression/sign_mgr.hpp"

namespace game::ui {

void SignDayEntry::Refresh() {
    auto& sign = progression::SignMgr::Instance();
    int signedDays = sign.GetSignedDays();
    // With 3 days signed, days 1 to 3 are Signed, day 4 is CanSign if daysSinceSign is above 0,
    // and day 5 is SignLock.
    if (signedDays >= row->day) {
        state = SignState::Signed;
    } else if (row->day == signedDays + 1 && sign.daysSinceSign > 0) {
        state = SignState::CanSign;
    } else {
        state = SignState::SignLock;
    }
}

}  // namespace game::ui
