#pragma once

#include <cstdint>
#include <string>

#include "game/refdata/ref_ai_row.hpp"

namespace game::refdata {

// Bot tuning of the Easy step, one row per player level from 1 up.
class RefEasyAI : public RefAIRow<RefEasyAI> {
public:
    static constexpr const char* kClassName = "RefEasyAI";

    bool Parse(const RefRow& row, int line) override;
    std::string GetKeyName() const override { return "EasyAI"; }

    int32_t easyAI = 0;
};

}  // namespace game::refdata
