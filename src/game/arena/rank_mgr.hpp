#pragma once

#include <memory>
#include <vector>

#include "game/arena/rank_entry.hpp"
#include "game/core/singleton.hpp"

namespace game::arena {

// The final ranking of a match: one entry per fish that took part, in the arena's fish order
// from the match start, sorted once when the match ends (higher score first, on equal score
// fewer deaths, otherwise the start order).
class RankMgr : public core::Singleton<RankMgr> {
public:
    // Nothing to do; the call makes the manager.
    void Init() {}
    // After the arena is built.
    void StartBattle() { Rebuild(); }
    void Rebuild();
    void Sort();
    // 1-based place of the own fish, 0 when it has no entry.
    int GetPlayerRank() const;

    std::vector<std::unique_ptr<RankEntry>> rankList;
};

}  // namespace game::arena
