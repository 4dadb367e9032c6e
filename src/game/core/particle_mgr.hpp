#pragma once

#include "game/core/singleton.hpp"

namespace game::core {

// The member name is the effect's name in the pool folder "Particles".
enum class ParticleType { Bubbles = 0, Join = 1, Eat = 2, Merge = 3, One = 4, Star = 5 };

// Grows with the features that use it; start-up only needs these calls for now.
class ParticleMgr : public core::Singleton<ParticleMgr> {
public:
    void Init() {}
};

}  // namespace game::core
