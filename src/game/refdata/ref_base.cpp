/*
 * Turns the text cells of one row into typed values. Parse points the shared curRow at the row,
 * and the readers then find their cell by column name, so Parse has to run first and the row must
 * stay alive while they read.
 */
#include "game/refdata/ref_base.hpp"

namespace game::refdata {

bool RefBase::Parse(const RefRow& row, int line) {
    curRow = &row;
    lineIndex = line;
    return true;
}

const std::string* RefBase::Cell(std::string_view column) const {
    if (curRow) {
        auto it = curRow->find(column);
        if (it != curRow->end()) return &it->second;
    }
    // Reached both with no current row and with an unknown column.
    CellError(column, "");
    return nullptr;
}

void RefBase::CellError(std::string_view column, std::string_view cell) const {
    engine::LogError("表\"{0}\"：第{1}行第{2}列数据填写错误: {3}", ClassName(), lineIndex, column, cell);
}

int32_t RefBase::GetInt(std::string_view column) const {
    const std::string* cell = Cell(column);
    if (!cell) return 0;
    return RefText::ParseInt32(RefText::Trim(*cell)).value_or(0);
}

float RefBase::GetFloat(std::string_view column) const {
    const std::string* cell = Cell(column);
    if (!cell) return 0.0f;
    // Passing true lets "," stand as a group separator, which list pieces refuse.
    return RefText::ParseFloat(RefText::Trim(*cell), true).value_or(0.0f);
}

std::string RefBase::GetString(std::string_view column) const {
    const std::string* cell = Cell(column);
    return cell ? *cell : std::string();
}

bool RefBase::GetBool(std::string_view column) const {
    const std::string* cell = Cell(column);
    if (!cell || cell->empty()) return false;
    if (RefText::EqualsIgnoreCase(*cell, "true")) return true;
    // "yes" is logged and reads as false.
    if (!RefText::EqualsIgnoreCase(*cell, "false")) CellError(column, *cell);
    return false;
}

}  // namespace game::refdata
