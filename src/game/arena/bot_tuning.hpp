#pragma once

namespace game::arena {

// One bot-difficulty row, copied by value into every bot spawned at a match start.
struct BotTuning {
    int growStartNum = 0;
    int growNum = 0;
    int seekPlayerOdds = 0;
    int seekAIOdds = 0;
    int fleeOdds = 0;
    float defaultSpeed = 0;
    float offsetSpeed = 0;
    float searchPlayerDis = 0;
    float seekTime = 0;
    float seekColdTime = 0;
    float fleeCD = 0;
    float timeOffset = 0;

    bool operator==(const BotTuning&) const = default;

    // Any tuning row with the twelve columns (the three difficulty tables share them).
    template <typename Row>
    static BotTuning From(const Row& row) {
        BotTuning t;
        t.growStartNum = row.growStartNum;
        t.growNum = row.growNum;
        t.seekPlayerOdds = row.seekPlayerOdds;
        t.seekAIOdds = row.seekAIOdds;
        t.fleeOdds = row.fleeOdds;
        t.defaultSpeed = row.defaultSpeed;
        t.offsetSpeed = row.offsetSpeed;
        t.searchPlayerDis = row.searchPlayerDis;
        t.seekTime = row.seekTime;
        t.seekColdTime = row.seekColdTime;
        t.fleeCD = row.fleeCD;
        t.timeOffset = row.timeOffset;
        return t;
    }
};

}  // namespace game::arena
