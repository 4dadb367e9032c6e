#pragma once

#include <cstdint>

#include "game/refdata/ref_keyed_row.hpp"

namespace game::refdata {

// The twelve bot-tuning columns shared by the three difficulty tables, read in this order after
// the key column. The key is the player level from which the row applies.
template <typename Derived>
class RefAIRow : public RefKeyedRow<Derived> {
public:
    int32_t growStartNum = 0;
    int32_t growNum = 0;
    int32_t seekPlayerOdds = 0;
    int32_t seekAIOdds = 0;
    int32_t fleeOdds = 0;
    float defaultSpeed = 0;
    float offsetSpeed = 0;
    float searchPlayerDis = 0;
    float seekTime = 0;
    float seekColdTime = 0;
    float fleeCD = 0;
    float timeOffset = 0;

protected:
    void ReadTuning() {
        growStartNum = this->GetInt("GrowStartNum");
        growNum = this->GetInt("GrowNum");
        seekPlayerOdds = this->GetInt("SeekPlayerOdds");
        seekAIOdds = this->GetInt("SeekAIOdds");
        fleeOdds = this->GetInt("FleeOdds");
        defaultSpeed = this->GetFloat("DefaultSpeed");
        offsetSpeed = this->GetFloat("OffsetSpeed");
        searchPlayerDis = this->GetFloat("SearchPlayerDis");
        seekTime = this->GetFloat("SeekTime");
        seekColdTime = this->GetFloat("SeekColdTime");
        fleeCD = this->GetFloat("FleeCD");
        timeOffset = this->GetFloat("TimeOffset");
    }
};

}  // namespace game::refdata
