#pragma once

#include "game/core/singleton.hpp"

namespace game::arena {

// Grows with the features that use it; start-up only needs these calls for now.
class RankMgr : public core::Singleton<RankMgr> {
public:
    void Init() {}
};

}  // namespace game::arena
