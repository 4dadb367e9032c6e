#pragma once

#include "game/core/singleton.hpp"

namespace game::core {

// Grows with the features that use it; start-up only needs these calls for now.
class ParticleMgr : public core::Singleton<ParticleMgr> {
public:
    void Init() {}
};

}  // namespace game::core
