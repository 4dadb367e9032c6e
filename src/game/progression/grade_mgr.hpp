#pragma once

#include "game/core/singleton.hpp"

namespace game::progression {

// Grows with the features that use it; start-up only needs these calls for now.
class GradeMgr : public core::Singleton<GradeMgr> {
public:
    void Init() {}
    // The player's level; 1 until the level manager keeps the stored one.
    int GetLevel() const { return level_; }
    void SetLevel(int n) { level_ = n; }

private:
    int level_ = 1;
};

}  // namespace game::progression
