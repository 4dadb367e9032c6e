/*
 * With 3 signed days and daysSinceSign at 1, day 3 is Signed, day 4 CanSign and day 5 SignLock; at
 * 0, day 4 is locked too.
 */
#include "game/progression/sign_day_entry.hpp"

#include "game/progression/sign_mgr.hpp"

namespace game::progression {

void SignDayEntry::Refresh() {
    auto& sign = SignMgr::Instance();
    int signedDays = sign.GetSignedDays();
    if (signedDays >= row->day) {
        state = SignState::Signed;
    } else if (row->day == signedDays + 1 && sign.daysSinceSign > 0) {
        state = SignState::CanSign;
    } else {
        state = SignState::SignLock;
    }
}

}  // namespace game::progression
