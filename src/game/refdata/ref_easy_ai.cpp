/*
 * Reads one row, which RefBase::Parse must set before any reader.
 */
#include "game/refdata/ref_easy_ai.hpp"

namespace game::refdata {

bool RefEasyAI::Parse(const RefRow& row, int line) {
    RefBase::Parse(row, line);
    easyAI = GetInt("EasyAI");
    ReadTuning();
    return true;
}

}  // namespace game::refdata
