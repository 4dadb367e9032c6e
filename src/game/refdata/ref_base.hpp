#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/log/log.hpp"
#include "game/refdata/ref_enum_info.hpp"
#include "game/refdata/ref_table_parser.hpp"
#include "game/refdata/ref_text.hpp"

namespace game::refdata {

// Base of every design-table row: reads the typed cells of the row being parsed. The readers log
// every problem and fall back to a default; only an enumeration column missing from the header
// fails the whole row (Parse then answers false and `failure` says why).
class RefBase {
public:
    static constexpr const char* kClassName = "RefBase";

    virtual ~RefBase() = default;
    // Stores the row and its number for the readers; row classes read their columns after it.
    // False when the row fails.
    virtual bool Parse(const RefRow& row, int line);
    virtual std::string GetKeyName() const { return "refbase"; }
    static void ClearRow() { curRow = nullptr; }

    // The row being read; shared by all row objects, set only inside a read.
    static inline const RefRow* curRow = nullptr;
    int lineIndex = 0;
    // Why the row failed, for the loader's log.
    std::string failure;

    // Converts one piece of text; nothing (and an error line) when it does not convert.
    template <typename T>
    static std::optional<T> ParseValue(std::string_view text);
    // The text split at the separator, each piece through ParseValue; a bad piece stays as nothing.
    template <typename T>
    static std::vector<std::optional<T>> GetList(std::string_view text, char separator);

protected:
    // The row class's name, as the cell errors show it.
    virtual const char* ClassName() const { return kClassName; }

    int32_t GetInt(std::string_view column) const;
    float GetFloat(std::string_view column) const;
    std::string GetString(std::string_view column) const;
    bool GetBool(std::string_view column) const;
    // Nothing when the column is missing from the header: the row fails.
    template <typename E>
    std::optional<E> GetEnum(std::string_view column);
    // The cell split at ";", each piece through ParseValue.
    template <typename T>
    std::vector<std::optional<T>> GetList(std::string_view column) const;

    // The cell of the column, or nothing (with the cell error) when the header has no such column.
    const std::string* Cell(std::string_view column) const;
    void CellError(std::string_view column, std::string_view cell) const;

private:
    template <typename T>
    static std::string_view TypeName();
};

// ---- templates ----

template <typename T>
std::string_view RefBase::TypeName() {
    if constexpr (std::is_enum_v<T>) {
        return RefEnumInfo<T>::name;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "string";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "bool";
    } else if constexpr (std::is_same_v<T, float>) {
        return "float";
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return "int";
    } else {
        static_assert(std::is_same_v<T, int64_t>,
                      "tables hold enumerations, text, float, int, bool or int64");
        return "int64";
    }
}

template <typename T>
std::optional<T> RefBase::ParseValue(std::string_view text) {
    std::string_view s = RefText::Trim(text);
    if (s.empty()) return T{};
    std::optional<T> value;
    const char* reason = "";
    if constexpr (std::is_enum_v<T>) {
        value = RefEnumParse<T>(s);
        reason = "no member has this name or value";
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = std::string(s);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (RefText::EqualsIgnoreCase(s, "true")) value = true;
        if (RefText::EqualsIgnoreCase(s, "false")) value = false;
        reason = "neither true nor false";
    } else if constexpr (std::is_same_v<T, float>) {
        // Stricter than a float cell: a "," here is far more likely a decimal comma than a
        // group separator, so it is refused rather than read as a different number.
        value = RefText::ParseFloat(s, false);
        reason = "not a number in the neutral format";
    } else if constexpr (std::is_same_v<T, int32_t>) {
        value = RefText::ParseInt32(s);
        reason = "not a decimal integer in the 32-bit range";
    } else {
        static_assert(std::is_same_v<T, int64_t>,
                      "tables hold enumerations, text, float, int, bool or int64");
        value = RefText::ParseInt64(s);
        reason = "not a decimal integer in the 64-bit range";
    }
    if (!value) engine::LogError("ParseValue type:{0}, value:{1}, failed: {2}", TypeName<T>(), s, reason);
    return value;
}

template <typename T>
std::vector<std::optional<T>> RefBase::GetList(std::string_view text, char separator) {
    std::vector<std::optional<T>> out;
    if (text.empty()) {
        engine::LogError("原字符串{0}：为空", text);
        return out;
    }
    for (std::string_view piece : RefText::Split(text, separator)) {
        auto value = ParseValue<T>(piece);
        if (!value) engine::LogError("字符串转换失败,原字符串为{0}", text);
        out.push_back(std::move(value));
    }
    return out;
}

template <typename T>
std::vector<std::optional<T>> RefBase::GetList(std::string_view column) const {
    std::vector<std::optional<T>> out;
    const std::string* cell = Cell(column);
    if (!cell || cell->empty()) return out;
    for (std::string_view piece : RefText::Split(*cell, ';')) {
        auto value = ParseValue<T>(piece);
        if (!value) CellError(column, *cell);
        out.push_back(std::move(value));
    }
    return out;
}

template <typename E>
std::optional<E> RefBase::GetEnum(std::string_view column) {
    const std::string* cell = Cell(column);
    if (!cell) {
        failure = engine::Format("{0} row {1}: the enumeration column {2} ({3}) is missing from the header",
                                 ClassName(), lineIndex, column, RefEnumInfo<E>::name);
        return std::nullopt;
    }
    if (cell->empty()) return E{};
    if (auto member = RefEnumParse<E>(*cell)) return member;
    engine::LogError("字段名{0}:填写错误 {1}枚举不存在{2}这个值, 将返回一个默认值", column,
                     RefEnumInfo<E>::name, *cell);
    return E{};
}

}  // namespace game::refdata
