/*
 * Reads one row, once RefBase::Parse has set it for the readers.
 */
#include "game/refdata/ref_hard_ai.hpp"

namespace game::refdata {

bool RefHardAI::Parse(const RefRow& row, int line) {
    RefBase::Parse(row, line);
    hardAI = GetInt("HardAI");
    ReadTuning();
    return true;
}

}  // namespace game::refdata
