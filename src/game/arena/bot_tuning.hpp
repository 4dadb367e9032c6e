#pragma once

namespace game::arena {

// One bot-difficulty row, copied by value into every bot spawned at a match start.
struct BotTuning {
    int growStartNum = 0;       // score points of lead over the own fish at which a bot stops growing
    int growNum = 0;            // small followers a growth adds
    int seekPlayerOdds = 0;     // percent
    int seekAIOdds = 0;         // percent
    int fleeOdds = 0;           // percent
    float defaultSpeed = 0;     // world units per second
    float offsetSpeed = 0;      // world units per second either way, drawn per bot
    float searchPlayerDis = 0;  // world units, the scan radius before the size is added
    float seekTime = 0;         // seconds of game time a fish chase lasts
    float seekColdTime = 0;     // seconds of game time before a next fish chase
    float fleeCD = 0;           // seconds of game time a flight lasts
    float timeOffset = 0;       // seconds either way added to the three times, drawn per bot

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
