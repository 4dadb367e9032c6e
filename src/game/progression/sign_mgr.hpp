#pragma once

#include "game/core/singleton.hpp"

namespace game::progression {

// Grows with the features that use it; start-up only needs these calls for now.
class SignMgr : public core::Singleton<SignMgr> {
public:
    void Init() {}
    // Counts a new calendar day at each entry of the home screen; no days are counted yet.
    void BackMenu() {}
};

}  // namespace game::progression
