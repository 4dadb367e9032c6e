#pragma once

#include <cstdint>
#include <string>

#include "game/refdata/ref_ai_row.hpp"

namespace game::refdata {

// Bot tuning of the Hard step, one row per player level from 1 up.
class RefHardAI : public RefAIRow<RefHardAI> {
public:
    static constexpr const char* kClassName = "RefHardAI";

    bool Parse(const RefRow& row, int line) override;
    std::string GetKeyName() const override { return "HardAI"; }

    int32_t hardAI = 0;
};

}  // namespace game::refdata
