#pragma once

#include "game/core/singleton.hpp"

namespace game::core {

// Tells the player, once per run, that progress is not being kept: the first time the preference
// store reports a failed save (a data folder it could not open at start-up counts), a toast in the
// player's language through the host bridge. The store keeps trying at every save; whether a
// later one succeeds or not, nothing more is said. Ticked by the start-up object every frame.
class SaveNotice : public Singleton<SaveNotice> {
public:
    static constexpr const char* kTextKey = "Your progress cannot be saved right now";

    void Tick();
    bool told() const { return told_; }

private:
    bool told_ = false;
};

}  // namespace game::core
