/*
 * Reads one row; RefBase::Parse comes first, since the readers use its row.
 */
#include "game/refdata/ref_default_ai.hpp"

namespace game::refdata {

bool RefDefaultAI::Parse(const RefRow& row, int line) {
    RefBase::Parse(row, line);
    defaultAI = GetInt("DefaultAI");
    ReadTuning();
    return true;
}

}  // namespace game::refdata
