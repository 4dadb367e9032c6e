#pragma once

#include "game/core/singleton.hpp"

namespace game::arena {

// Grows with the features that use it; start-up only needs these calls for now.
class RankMgr : public core::Singleton<RankMgr> {
public:
    void Init() {}
    // 1-based place of the own fish in the final ranking, 0 while it has no entry (no ranking is
    // kept yet).
    int GetPlayerRank() const { return 0; }
};

}  // namespace game::arena
