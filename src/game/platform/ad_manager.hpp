#pragma once

#include "game/core/component_singleton.hpp"

namespace game::platform {

// The game-facing ad facade. Windows report their interstitial placements to it by number; in
// this game it answers nothing.
class AdManager : public core::ComponentSingleton<AdManager> {
public:
    void ShowInterstitial(int placement) {}
};

}  // namespace game::platform
