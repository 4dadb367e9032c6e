#pragma once

#include <cstdint>
#include <string>

#include "game/refdata/ref_ai_row.hpp"

namespace game::refdata {

// Bot tuning of the Default step, one row per player level from 1 up.
class RefDefaultAI : public RefAIRow<RefDefaultAI> {
public:
    static constexpr const char* kClassName = "RefDefaultAI";

    bool Parse(const RefRow& row, int line) override;
    std::string GetKeyName() const override { return "DefaultAI"; }

    int32_t defaultAI = 0;
};

}  // namespace game::refdata
