#pragma once

#include "game/refdata/ref_sign.hpp"

namespace game::progression {

enum class SignState { CanSign = 0, Signed = 1, SignLock = 2 };

// One day of the sign-in calendar: its table row and its state, evaluated when it is built and
// again after a day is signed.
class SignDayEntry {
public:
    explicit SignDayEntry(const refdata::RefSign& r) : row(&r) { Refresh(); }
    void Refresh();

    const refdata::RefSign* row;
    SignState state = SignState::SignLock;
};

}  // namespace game::progression
