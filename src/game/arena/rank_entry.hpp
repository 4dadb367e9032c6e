#pragma once

#include "engine/scene/object.hpp"

namespace game::arena {

class BasePlayer;

// One fish of the final ranking. It keeps the fish for the whole match, also while the fish is
// dead or out (a respawned fish comes back in the same object).
class RankEntry {
public:
    explicit RankEntry(BasePlayer* fish);

    engine::Handle<BasePlayer> player;

    // 1-based place in the ranking, 0 when this entry is not in it.
    int GetRank() const;
};

}  // namespace game::arena
