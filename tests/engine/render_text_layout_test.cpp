#include <gtest/gtest.h>

#include "engine/render/text_layout.hpp"

namespace {

using engine::Color;
using engine::TextAlign;
using engine::TextDraw;
using engine::TextPiece;
using engine::TextVAlign;

// Every character (one UTF-8 sequence) is 10 px wide; lines are 20 px high.
float Measure(const std::string& s) {
    float n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 10.f : 0.f;
    return n;
}

TextDraw Box(std::vector<engine::TextRun> runs, float width, float height = 0) {
    TextDraw t;
    t.runs = std::move(runs);
    t.boxSize = {width, height};
    t.pixelSize = 20;
    return t;
}

std::vector<std::string> Lines(const std::vector<TextPiece>& pieces) {
    std::vector<std::string> lines;
    float y = 1e9f;
    for (auto& p : pieces) {
        if (p.yMid != y) lines.emplace_back();
        y = p.yMid;
        lines.back() += p.text;
    }
    return lines;
}

TEST(TextLayout, LinesBreakAtSpacesBetweenChineseCharactersAndAtNewlines) {
    const Color w = Color::white();
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"kill the fish", 0, {"kill the fish"}},      // no box width: no wrapping
        {"kill the fish", 90, {"kill the", "fish"}},  // "kill the " is 90 with its space
        {"kill the fish", 80, {"kill the", "fish"}},  // the trailing space does not count
        {"kill the fish", 70, {"kill", "the", "fish"}},
        {"a\nb\n\nc", 0, {"a", "b", "c"}},           // an empty line keeps its place
        {"这是一段文本", 40, {"这是一段", "文本"}},  // Chinese breaks between characters
        {"金币 gold", 40, {"金币", "gold"}},
        {"extraordinary", 50, {"extraordinary"}},  // too wide for any line: its own line
        {"go extraordinary", 50, {"go", "extraordinary"}},
        {"Jordyn\t", 0, {"Jordyn "}},  // a tab has no glyph: it is drawn as a space
        {"a\tb\rc", 0, {"a b c"}},
    };
    for (const auto& c : cases) {
        auto pieces = engine::LayoutText(Box({{c.text, w}}, c.width), Measure);
        auto lines = Lines(pieces);
        // An empty line has no piece, so it shows as a jump of two line heights.
        if (std::string(c.text) == "a\nb\n\nc") {
            ASSERT_EQ(pieces.size(), 3u);
            EXPECT_FLOAT_EQ(pieces[1].yMid - pieces[2].yMid, 40);
        }
        EXPECT_EQ(lines, c.lines) << c.text << " in " << c.width;
    }
}

TEST(TextLayout, AWordInTwoColoursIsNotBrokenAtTheColourChange) {
    auto pieces = engine::LayoutText(
        Box({{"score ", Color::white()}, {"12", {1, 0, 0, 1}}, {"/30", Color::white()}}, 100), Measure);
    EXPECT_EQ(Lines(pieces), (std::vector<std::string>{"score", "12/30"}));
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[1].color, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(pieces[2].x, pieces[1].x + 20);  // the second colour follows on the same line
}

TEST(TextLayout, AlignmentPlacesLinesInTheBox) {
    // A 200 x 100 box; the block of two 20 px lines is 40 high. Positions are relative to the
    // box centre: x is a line's left edge, y the middle of its line.
    struct Case {
        TextAlign align;
        TextVAlign valign;
        float firstX, firstY;
    } cases[] = {
        {TextAlign::Left, TextVAlign::Top, -100, 40},
        {TextAlign::Center, TextVAlign::Middle, -25, 10},
        {TextAlign::Right, TextVAlign::Bottom, 100 - 50, -20},
    };
    for (const auto& c : cases) {
        TextDraw t = Box({{"hello\nyo", Color::white()}}, 200, 100);
        t.align = c.align;
        t.valign = c.valign;
        auto pieces = engine::LayoutText(t, Measure);
        ASSERT_EQ(pieces.size(), 2u);
        EXPECT_FLOAT_EQ(pieces[0].x, c.firstX) << int(c.align);
        EXPECT_FLOAT_EQ(pieces[0].yMid, c.firstY) << int(c.valign);
        EXPECT_FLOAT_EQ(pieces[1].yMid, c.firstY - 20);
        EXPECT_FLOAT_EQ(pieces[0].width, 50);
    }
}

}  // namespace

namespace {

TEST(TextLayout, TheCaretFollowsTheLastPieceOrStartsAnEmptyLine) {
    TextDraw t = Box({{"ab\ncd", Color::white()}}, 200, 100);
    t.align = TextAlign::Left;
    t.valign = TextVAlign::Top;
    auto pieces = engine::LayoutText(t, Measure);
    EXPECT_EQ(engine::CaretPosition(t, pieces), (engine::Vector2{-100 + 20, 50 - 30}));
    struct Case {
        TextAlign align;
        TextVAlign valign;
        engine::Vector2 at;
    } empty[] = {
        {TextAlign::Left, TextVAlign::Top, {-100, 40}},
        {TextAlign::Center, TextVAlign::Middle, {0, 0}},
        {TextAlign::Right, TextVAlign::Bottom, {100, -40}},
    };
    for (const auto& c : empty) {
        TextDraw e = Box({{"", Color::white()}}, 200, 100);
        e.align = c.align;
        e.valign = c.valign;
        EXPECT_EQ(engine::CaretPosition(e, engine::LayoutText(e, Measure)), c.at) << int(c.align);
    }
}

}  // namespace
