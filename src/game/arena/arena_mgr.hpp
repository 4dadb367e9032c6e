#pragma once

#include "game/core/singleton.hpp"

namespace game::arena {

// Grows with the features that use it; start-up only needs these calls for now.
class ArenaMgr : public core::Singleton<ArenaMgr> {
public:
    void Init() {}
    void OnUpdate() {}
    void Clear() {}
};

}  // namespace game::arena
