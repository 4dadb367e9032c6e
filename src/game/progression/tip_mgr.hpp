#pragma once

#include "game/core/singleton.hpp"

namespace game::progression {

// Grows with the features that use it; start-up only needs these calls for now.
class TipMgr : public core::Singleton<TipMgr> {
public:
    void Init() {}
    // Drops the pending notices; none are kept yet.
    void Clear() {}
};

}  // namespace game::progression
