#pragma once

#include "game/core/singleton.hpp"

namespace game::platform {

// Grows with the features that use it; start-up only needs these calls for now.
class BackKeyMgr : public core::Singleton<BackKeyMgr> {
public:
    void CheckBackKey() {}
};

}  // namespace game::platform
