/*
 * Checks the two lower layers of table reading: the parser, which splits text into rows of trimmed
 * cells, and the cell readers, which turn a cell into a number, enum, flag or list. Parser tests
 * pass whole texts and compare rows and error lines. Reader tests go through a probe row class
 * whose single cell is set for each check. The readers work on a static current row, so the probe
 * has to parse a row before it reads, and the last tests show what happens without one. Many bad
 * cells give a default silently, so the tests also compare the log.
 */
#include <clocale>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/refdata/ref_base.hpp"
#include "game/refdata/ref_keyed_row.hpp"
#include "game/refdata/ref_shop.hpp"
#include "game/refdata/ref_table_parser.hpp"
#include "game/refdata/ref_text.hpp"
#include "refdata_test_support.hpp"

using game::refdata::RefBase;
using game::refdata::RefParsedRows;
using game::refdata::RefRow;
using game::refdata::RefTableParser;
using game::refdata::RefText;
using game::refdata::UnlockType;

namespace {

// A row class that exposes the cell readers, so a test can read any cell of a parsed row.
class RefProbe : public game::refdata::RefKeyedRow<RefProbe> {
public:
    // This name appears in the cell errors that the tests compare.
    static constexpr const char* kClassName = "RefProbe";
    std::string GetKeyName() const override { return "Id"; }
    using RefBase::GetBool;
    using RefBase::GetFloat;
    using RefBase::GetInt;
    using RefBase::GetString;
    // An empty result means that the column is missing. A cell that names no member still gives a
    // value, the default.
    template <typename E>
    std::optional<E> Enum(std::string_view column) {
        return GetEnum<E>(column);
    }
    template <typename T>
    std::vector<std::optional<T>> List(std::string_view column) const {
        return GetList<T>(column);
    }
};

class ParserTest : public RefDataTest {
protected:
    // The table name t is the one that turns up in the expected parser errors.
    RefParsedRows Parse(const std::string& text) { return RefTableParser::ParseText("t", text); }
    // The probe, reading one row with the given cell under column "V".
    RefProbe& Probe(const std::string& cell) {
        // The row is a member, not a local, because the readers go back to it after this method
        // returns. Every call overwrites it, so a probe reference kept from an earlier call reads
        // the new cell.
        row_ = RefRow{{"Id", "1"}, {"V", cell}};
        // Row 3 is the first data row of a real table, after the free line and the header, and it
        // shows up in the expected errors.
        probe_.Parse(row_, 3);
        return probe_;
    }
    RefRow row_;
    RefProbe probe_;
};

// Collects the first cells as the parser stored them, untrimmed and in file order.
std::vector<std::string> Keys(const RefParsedRows& rows) {
    std::vector<std::string> out;
    for (const auto& [k, r] : rows.rows()) out.push_back(k);
    return out;
}

TEST_F(ParserTest, ReadsHeaderAndRowsAndIgnoresTheFreeFirstLine) {
    // The first line has tabs of its own and is still ignored. The spaces around x are trimmed
    // from the cell.
    auto rows = Parse("A\tB\tC is free text\nId\tName\tValue\n1\t x \t2.5\n2\tb\t3\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Keys(rows), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(rows.rows()[0].second, (RefRow{{"Id", "1"}, {"Name", "x"}, {"Value", "2.5"}}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ParserTest, WindowsLineEndsParseLikeLineFeeds) {
    auto lf = Parse("c\nId\tName\n1\ta\n2\tb\n");
    auto crlf = Parse("c\r\nId\tName\r\n1\ta\r\n2\tb\r\n");
    ASSERT_EQ(crlf.size(), 2u);
    EXPECT_EQ(lf.rows(), crlf.rows());
    // A carriage return left on the header would make the column name differ, and this lookup
    // would throw.
    EXPECT_EQ(crlf.rows()[1].second.at("Name"), "b");
}

TEST_F(ParserTest, EmptyLinesAreNotCountedButBlankLinesAre) {
    struct Case {
        const char* text;
        size_t rows;
        const char* error;  // expected error, or null for none
    };
    const Case cases[] = {
        // Empty lines vanish, so the header is still line 2.
        {"c\n\n\nId\tV\n\n1\ta\n\n2\tb\n\n", 2, nullptr},
        // A blank line 2 keeps its number: no header, empty table.
        {"c\n   \nId\tV\n1\ta\n", 0, "ParseTable fieldCnt null(fieldLine: 2), name: t"},
        // A blank line in a Windows file is a lone carriage return: it counts too.
        {"c\r\n\r\nId\tV\r\n1\ta\r\n", 0, "ParseTable fieldCnt null(fieldLine: 2), name: t"},
        // Blank data lines are skipped.
        {"c\nId\tV\n \t \n1\ta\n\r\n", 1, nullptr},
        // No data at all is no error.
        {"c\nId\tV\n", 0, nullptr},
        {"", 0, nullptr},
        {"\n\n\n", 0, nullptr},
    };
    for (const auto& c : cases) {
        // The captured log grows from case to case, so it is cleared before each one.
        E().log.ClearCaptured();
        auto rows = Parse(c.text);
        EXPECT_EQ(rows.size(), c.rows) << c.text;
        if (c.error) {
            EXPECT_EQ(Errors(), std::vector<std::string>{c.error}) << c.text;
        } else {
            EXPECT_TRUE(Errors().empty()) << c.text;
        }
    }
}

TEST_F(ParserTest, OneCellLinesAreEmptyLinesUnlessTheTableHasOneColumn) {
    auto rows = Parse("c\nId\tV\tW\n1\ta\tb\nlonely\n2\tc\td\n");
    EXPECT_EQ(Keys(rows), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Errors(), std::vector<std::string>{"这是一个空行,表:t , 行:4"});

    E().log.ClearCaptured();
    // With a single column, one cell is a complete row and must not be taken for an empty line.
    auto single = Parse("c\nId\nlonely\nother\n");
    EXPECT_EQ(Keys(single), (std::vector<std::string>{"lonely", "other"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ParserTest, TheFirstRowWithAFirstCellWinsAndTheCellIsComparedUntrimmed) {
    // The parser keeps the first of two equal first cells and reports row 4, the second. The third
    // has a trailing space, so as raw text it is new and stays.
    auto rows = Parse("c\nId\tV\n1\tfirst\n1\tsecond\n1 \tspaced\n");
    EXPECT_EQ(Keys(rows), (std::vector<std::string>{"1", "1 "}));
    EXPECT_EQ(rows.rows()[0].second.at("V"), "first");
    // The spaced copy is a different first cell but trims to the same row key.
    EXPECT_EQ(rows.rows()[1].second.at("Id"), "1");
    EXPECT_EQ(Errors(),
              std::vector<std::string>{
                  "An element with the same key already exists in the dictionary. t : 键:1 , 行:4"});
}

TEST_F(ParserTest, ShortRowsGetEmptyCellsAndLongRowsAreCut) {
    // The first row has four cells for six columns, so E and F are filled with empty text and can
    // still be looked up. The second has eight cells, and the last two are dropped.
    auto rows = Parse("c\nA\tB\tC\tD\tE\tF\n1\t2\t3\t4\n2\t2\t3\t4\t5\t6\t7\t8\n");
    ASSERT_EQ(rows.size(), 2u);
    const RefRow& shortRow = rows.rows()[0].second;
    EXPECT_EQ(shortRow.size(), 6u);
    EXPECT_EQ(shortRow.at("E"), "");
    EXPECT_EQ(shortRow.at("F"), "");
    const RefRow& longRow = rows.rows()[1].second;
    EXPECT_EQ(longRow.size(), 6u);
    EXPECT_EQ(longRow.at("F"), "6");
}

TEST_F(ParserTest, ARepeatedColumnNameKeepsTheLaterCell) {
    // Cells are stored by name, so the last V wins. In the second row the missing third cell is
    // filled in as empty, and that replaces the text only.
    auto rows = Parse("c\nId\tV\tV\n1\tearly\tlate\n2\tonly\n");
    EXPECT_EQ(rows.rows()[0].second.at("V"), "late");
    EXPECT_EQ(rows.rows()[1].second.at("V"), "");
}

TEST_F(ParserTest, TrimmingRemovesAsciiAndWideSpacesOnly) {
    // Only the ends are trimmed: the space between a and b stays.
    EXPECT_EQ(RefText::Trim(" \t\r\n\v\fa b\r"), "a b");
    EXPECT_EQ(RefText::Trim("\xC2\xA0\xE3\x80\x80\xEF\xBB\xBF你好\xE3\x80\x80"), "你好");
    // Other bytes, including broken sequences, stay.
    EXPECT_EQ(RefText::Trim("\xE3\x80x"), "\xE3\x80x");
    EXPECT_EQ(RefText::Trim("   "), "");
}

TEST_F(ParserTest, IntCellsTakeOnlyPlainDecimalsAndGiveZeroSilently) {
    // A cell is taken whole or not at all: 1.5 is not cut to 1, 12abc does not give 12, and
    // 2147483648, one past the largest int, gives 0 instead of wrapping around.
    const std::pair<const char*, int> cases[] = {
        {"12", 12},
        {"-12", -12},
        {"+7", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", 0},
        {"1.5", 0},
        {"1,000", 0},
        {"abc", 0},
        {"", 0},
        {"12abc", 0},
        {"0x10", 0},
        {"--1", 0},
        {"1e3", 0},
    };
    for (auto [cell, want] : cases) EXPECT_EQ(Probe(cell).GetInt("V"), want) << cell;
    // Nothing is logged, so a mistyped number in a table cannot be told from a real 0.
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ParserTest, FloatCellsUseTheNeutralFormatWithGroupSeparators) {
    // A comma separates groups of three digits and is not a decimal mark. So 1,000 is 1000, while
    // 0,5 and 1,00 and 1234,567 break the grouping and give 0. A value too large for a float, such
    // as 1e50, gives 0 and not infinity.
    const std::pair<const char*, float> cases[] = {
        {"0.35", 0.35f},  {"2.5", 2.5f},      {"-0.75", -0.75f},
        {"1e3", 1000.0f}, {"+1.5E-1", 0.15f}, {".5", 0.5f},
        {"5.", 5.0f},     {"1,000", 1000.0f}, {"12,345,678.5", 12345678.5f},
        {"0,5", 0.0f},    {"1,00", 0.0f},     {"1234,567", 0.0f},
        {",5", 0.0f},     {"1,000,", 0.0f},   {"nan", 0.0f},
        {"inf", 0.0f},    {"1e50", 0.0f},     {"abc", 0.0f},
        {"", 0.0f},       {"1e", 0.0f},       {".", 0.0f},
        {"-", 0.0f},
    };
    for (auto [cell, want] : cases) EXPECT_FLOAT_EQ(Probe(cell).GetFloat("V"), want) << cell;
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ParserTest, FloatCellsIgnoreTheProcessLocale) {
    // A locale with a decimal comma must not change how tables read.
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied, because the next setlocale call may overwrite the text behind the returned pointer.
    std::string saved = old ? old : "C";
    // French is tried only if German is not installed. With neither, the check would prove
    // nothing, so it is skipped.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8")) {
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
    EXPECT_FLOAT_EQ(Probe("0.35").GetFloat("V"), 0.35f);
    EXPECT_FLOAT_EQ(Probe("1,000.5").GetFloat("V"), 1000.5f);
    // The locale belongs to the whole process and is put back for later tests. The checks above
    // use EXPECT, which carries on after a failure, so this line is still reached.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST_F(ParserTest, AMissingColumnLogsTheCellErrorAndGivesTheDefault) {
    RefProbe& p = Probe("x");
    EXPECT_EQ(p.GetInt("Nope"), 0);
    EXPECT_EQ(p.GetFloat("Nope"), 0.0f);
    EXPECT_EQ(p.GetString("Nope"), "");
    EXPECT_FALSE(p.GetBool("Nope"));
    EXPECT_TRUE(p.List<int32_t>("Nope").empty());
    const std::string line = "表\"RefProbe\"：第3行第Nope列数据填写错误: ";
    // Five readers, five identical errors. A missing column is always reported here, unlike an
    // unreadable int or float cell.
    EXPECT_EQ(Errors(), std::vector<std::string>(5, line));
    // The failed reads leave the current row usable.
    EXPECT_EQ(p.GetString("V"), "x");
}

TEST_F(ParserTest, EnumCellsNameAMemberOrItsValue) {
    struct Case {
        const char* cell;
        UnlockType want;
        bool error;
    };
    const Case cases[] = {
        {"gold", UnlockType::Gold, false},
        {"TASK", UnlockType::Task, false},
        {"None", UnlockType::None, false},
        {"2", UnlockType::Task, false},
        {"", UnlockType::None, false},
        {"Silver", UnlockType::None, true},
        // A number that is no member's value does not become an undefined member.
        {"7", UnlockType::None, true},
        {"-1", UnlockType::None, true},
        {"1,2", UnlockType::None, true},
        {"99999999999999999999", UnlockType::None, true},
    };
    for (const auto& c : cases) {
        E().log.ClearCaptured();
        auto v = Probe(c.cell).Enum<UnlockType>("V");
        // Even an unknown name gives a value, namely None together with an error. The empty result
        // is kept for a missing column, as the next test shows.
        ASSERT_TRUE(v.has_value()) << c.cell;
        EXPECT_EQ(*v, c.want) << c.cell;
        if (c.error) {
            EXPECT_EQ(Errors(),
                      std::vector<std::string>{std::string("字段名V:填写错误 UnlockType枚举不存在") + c.cell +
                                               "这个值, 将返回一个默认值"});
        } else {
            EXPECT_TRUE(Errors().empty()) << c.cell;
        }
    }
}

TEST_F(ParserTest, AnEnumColumnMissingFromTheHeaderFailsTheRow) {
    RefProbe& p = Probe("gold");
    // The probe row has just the columns Id and V. Instead of throwing, the reader returns nothing
    // and leaves the reason in failure, where the column is named.
    EXPECT_FALSE(p.Enum<UnlockType>("UnLockType").has_value());
    EXPECT_NE(p.failure.find("UnLockType"), std::string::npos);
    EXPECT_EQ(Errors(), std::vector<std::string>{"表\"RefProbe\"：第3行第UnLockType列数据填写错误: "});
}

TEST_F(ParserTest, BoolCellsAcceptTrueAndFalseOnly) {
    EXPECT_TRUE(Probe("TRUE").GetBool("V"));
    EXPECT_FALSE(Probe("false").GetBool("V"));
    // An empty cell counts as false without an error, while another word such as yes is also false
    // but gets reported with its text.
    EXPECT_FALSE(Probe("").GetBool("V"));
    EXPECT_TRUE(Errors().empty());
    EXPECT_FALSE(Probe("yes").GetBool("V"));
    EXPECT_EQ(Errors(), std::vector<std::string>{"表\"RefProbe\"：第3行第V列数据填写错误: yes"});
}

TEST_F(ParserTest, ParseValueConvertsOrLogsAndGivesNothing) {
    // Empty text still converts, to zero for a float. Failure is a separate, empty result, so here
    // a real 0 and a bad value can be told apart.
    EXPECT_EQ(RefBase::ParseValue<float>("0"), 0.0f);
    EXPECT_EQ(RefBase::ParseValue<float>(""), 0.0f);
    EXPECT_EQ(RefBase::ParseValue<int32_t>(" 7 "), 7);
    EXPECT_EQ(RefBase::ParseValue<int64_t>("9000000000"), 9000000000LL);
    EXPECT_EQ(RefBase::ParseValue<std::string>("  a b "), "a b");
    EXPECT_EQ(RefBase::ParseValue<bool>("True"), true);
    EXPECT_EQ(RefBase::ParseValue<UnlockType>("task"), UnlockType::Task);
    EXPECT_TRUE(Errors().empty());

    EXPECT_FALSE(RefBase::ParseValue<int32_t>("x").has_value());
    EXPECT_FALSE(RefBase::ParseValue<float>("1,5").has_value());  // a decimal comma is refused here
    EXPECT_FALSE(RefBase::ParseValue<bool>("1").has_value());
    EXPECT_FALSE(RefBase::ParseValue<UnlockType>("7").has_value());
    auto errors = Errors();
    ASSERT_EQ(errors.size(), 4u);
    // Searching at position 0 alone checks that the message starts with this text. What follows
    // the last colon is left open.
    EXPECT_EQ(errors[0].rfind("ParseValue type:int, value:x, failed: ", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("ParseValue type:float, value:1,5, failed: ", 0), 0u) << errors[1];
    EXPECT_EQ(errors[2].rfind("ParseValue type:bool, value:1, failed: ", 0), 0u) << errors[2];
    EXPECT_EQ(errors[3].rfind("ParseValue type:UnlockType, value:7, failed: ", 0), 0u) << errors[3];
}

TEST_F(ParserTest, ListsKeepBadPiecesAsEmptyEntries) {
    // Three separators give four pieces: 1, x, 3 and an empty one. The bad piece keeps its place
    // as an empty entry, so the positions of the others do not shift.
    auto list = Probe("1;x;3;").List<int32_t>("V");
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], 1);
    EXPECT_FALSE(list[1].has_value());
    EXPECT_EQ(list[2], 3);
    EXPECT_EQ(list[3], 0);  // a trailing separator adds a zero
    // The last error quotes the whole cell, not just the piece that failed.
    EXPECT_EQ(Lines(engine::LogLevel::Error).back(), "表\"RefProbe\"：第3行第V列数据填写错误: 1;x;3;");
    EXPECT_TRUE(Probe("").List<int32_t>("V").empty());

    E().log.ClearCaptured();
    // This form takes the text itself and a separator, and reports empty text. The column form
    // above returns an empty list for an empty cell.
    EXPECT_TRUE(RefBase::GetList<int32_t>("", '|').empty());
    EXPECT_EQ(Errors(), std::vector<std::string>{"原字符串：为空"});
    E().log.ClearCaptured();
    auto split = RefBase::GetList<int32_t>("a|1", '|');
    ASSERT_EQ(split.size(), 2u);
    EXPECT_FALSE(split[0].has_value());
    EXPECT_EQ(split[1], 1);
    EXPECT_EQ(Errors().back(), "字符串转换失败,原字符串为a|1");
}

TEST_F(ParserTest, ReadersOutsideARowLogAndGiveDefaults) {
    RefProbe p;
    // The current row is static, so one left by any other row object would be read here. Clearing
    // it makes sure that the new probe has none.
    RefBase::ClearRow();
    EXPECT_EQ(p.GetInt("V"), 0);
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(ParserTest, AMissingResourceParsesToNothing) {
    // An absent resource comes in as an empty optional. The parser returns no rows and logs
    // nothing about it.
    EXPECT_TRUE(RefTableParser::ParseAsset("shop", std::nullopt).empty());
    EXPECT_TRUE(Errors().empty());
}

// The first three letters are dropped and the rest is lower-cased, so RefEasyAI gives easyai, the
// name seen in the load messages.
TEST(RefTableName, IsTheClassNameWithoutItsPrefixInLowerCase) {
    EXPECT_EQ(RefTableParser::TableName("RefSign"), "sign");
    EXPECT_EQ(RefTableParser::TableName("RefEasyAI"), "easyai");
    EXPECT_EQ(RefTableParser::TableName("RefDefaultAI"), "defaultai");
    EXPECT_EQ(RefTableParser::TableName("RefLanguage"), "language");
}

}  // namespace
