#pragma once

#include "engine/scene/component.hpp"

namespace game::arena {

// The ripple left where a fish died: goes back to the pool after two seconds.
class Ripper : public engine::Component {
public:
    static constexpr float kLifeTime = 2.f;  // seconds of game time

    void OnActivate() override { timer = 0; }
    void OnFrame() override;

    float timer = 0;
};

}  // namespace game::arena
