#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/log/log.hpp"
#include "game/refdata/ref_table.hpp"
#include "game/refdata/ref_text.hpp"

namespace game::refdata {

// One parsed line of a table: column name to trimmed cell text; every header column has an entry.
using RefRow = std::map<std::string, std::string, std::less<>>;

// The rows of one table text in file order, each under its first cell as written (untrimmed).
class RefParsedRows {
public:
    // False (and nothing added) when a row with that first cell is already here.
    bool Add(std::string firstCell, RefRow row);
    const std::vector<std::pair<std::string, RefRow>>& rows() const { return rows_; }
    size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }

private:
    std::vector<std::pair<std::string, RefRow>> rows_;
    std::unordered_set<std::string> firstCells_;
};

// Turns a tab-separated table text into rows, and rows into the row objects of a table.
class RefTableParser {
public:
    // Empty rows when the resource is missing; otherwise ParseText with the resource's name.
    static RefParsedRows ParseAsset(const std::string& name, const std::optional<std::string>& text,
                                    int headerLine = 2, int firstLine = 3);
    static RefParsedRows ParseText(const std::string& name, std::string_view text, int headerLine = 2,
                                   int firstLine = 3);

    // Stores one row object per parsed row, numbering the rows from 3; a failed row is logged and
    // left out. Always true.
    template <typename T>
    static bool FillTable(RefTable<typename T::KeyType, T>& table, const RefParsedRows& rows);

    // Creates, reads and stores one row object; the failure text when the row fails.
    template <typename T>
    static std::optional<std::string> AddRow(RefTable<typename T::KeyType, T>& table, const RefRow& row,
                                             int line);

    // A row class's table (and resource) name: its class name without the first three letters,
    // in lower case ("RefEasyAI" gives "easyai").
    static std::string TableName(std::string_view className);
};

// ---- templates ----

template <typename T>
std::optional<std::string> RefTableParser::AddRow(RefTable<typename T::KeyType, T>& table, const RefRow& row,
                                                  int line) {
    using Key = typename T::KeyType;
    auto object = std::make_unique<T>();
    std::string keyName = object->GetKeyName();
    auto cell = row.find(keyName);
    Key key{};
    bool hasKey = cell != row.end();
    if constexpr (std::is_same_v<Key, std::string>) {
        if (hasKey) key = cell->second;
    } else {
        if (hasKey) key = RefText::ParseInt32(RefText::Trim(cell->second)).value_or(0);
    }
    bool parsed = object->Parse(row, line);
    T::ClearRow();
    if (!parsed) return object->failure;
    if constexpr (std::is_same_v<Key, std::string>) {
        if (!hasKey) {
            return engine::Format("{0} row {1}: the key column {2} is missing", T::kClassName, line, keyName);
        }
    }
    table.Put(std::move(key), std::move(object));
    return std::nullopt;
}

template <typename T>
bool RefTableParser::FillTable(RefTable<typename T::KeyType, T>& table, const RefParsedRows& rows) {
    std::string name = TableName(T::kClassName);
    int line = 3;
    for (const auto& [firstCell, row] : rows.rows()) {
        if (auto failure = AddRow<T>(table, row, line)) {
            engine::LogException("{0}", *failure);
            engine::LogError("{0}表第{1}行解析错误 字段填写错误或是枚举不存在或是存在空行", name, line);
        }
        ++line;
    }
    engine::LogInfo("LoadTable:<{0}> end !!! cnt:{1}", name, table.size());
    return true;
}

}  // namespace game::refdata
