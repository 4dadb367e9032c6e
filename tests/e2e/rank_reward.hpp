#pragma once

namespace matchtest {

// The rank table of a match's reward, paid in experience at the game over and in gold by the
// result screen's collect: the first 200, the second and third 100, every other rank 50.
inline int RankReward(int rank) {
    return rank == 1 ? 200 : rank <= 3 ? 100 : 50;
}

}  // namespace matchtest
