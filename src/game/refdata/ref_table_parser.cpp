/*
 * Splits a tab-separated table text into rows of cells by column name. One line supplies the
 * column names, the lines from firstLine on supply the data, and rows are kept in file order under
 * their first cell. A missing text gives no rows.
 */
#include "game/refdata/ref_table_parser.hpp"

namespace game::refdata {

bool RefParsedRows::Add(std::string firstCell, RefRow row) {
    // The first row with a given first cell wins; a later one is refused and the caller logs it.
    if (!firstCells_.insert(firstCell).second) return false;
    rows_.emplace_back(std::move(firstCell), std::move(row));
    return true;
}

RefParsedRows RefTableParser::ParseAsset(const std::string& name, const std::optional<std::string>& text,
                                         int headerLine, int firstLine) {
    if (!text) return {};
    return ParseText(name, *text, headerLine, firstLine);
}

RefParsedRows RefTableParser::ParseText(const std::string& name, std::string_view text, int headerLine,
                                        int firstLine) {
    RefParsedRows result;
    std::vector<std::string> columns;
    bool haveHeader = false;
    int n = 0;
    for (std::string_view piece : RefText::Split(text, '\n')) {
        // Empty lines do not exist for the parser: they are neither read nor counted.
        if (piece.empty()) continue;
        ++n;
        // A line of blanks is skipped but has already been counted, unlike an empty one.
        if (RefText::Trim(piece).empty()) continue;
        if (n == headerLine) {
            columns.clear();
            for (std::string_view c : RefText::Split(piece, '\t')) columns.emplace_back(RefText::Trim(c));
            haveHeader = true;
            continue;
        }
        if (n < firstLine) continue;
        // Happens when the header line held only blanks, for example; no data can be named then.
        if (!haveHeader) {
            engine::LogError("ParseTable fieldCnt null(fieldLine: {0}), name: {1}", headerLine, name);
            return result;
        }
        std::vector<std::string_view> cells = RefText::Split(piece, '\t');
        if (cells.size() == 1 && columns.size() > 1) {
            engine::LogError("这是一个空行,表:{0} , 行:{1}", name, n);
            continue;
        }
        RefRow row;
        // A short row gets empty text for its missing cells, and cells beyond the header are
        // ignored.
        for (size_t i = 0; i < columns.size(); ++i) {
            // A later column of the same name overwrites the earlier one's cell.
            row[columns[i]] = i < cells.size() ? std::string(RefText::Trim(cells[i])) : std::string();
        }
        std::string firstCell(cells[0]);
        if (!result.Add(firstCell, std::move(row))) {
            engine::LogError("{0} {1} : 键:{2} , 行:{3}",
                             "An element with the same key already exists in the dictionary.", name,
                             firstCell, n);
        }
    }
    return result;
}

std::string RefTableParser::TableName(std::string_view className) {
    // Drops the three-letter prefix, so "RefShop" gives "shop"; a name of three letters or fewer
    // gives empty text.
    std::string name(className.size() > 3 ? className.substr(3) : std::string_view{});
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

}  // namespace game::refdata
