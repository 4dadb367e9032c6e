/*
 * Breaks coloured text into lines and places each piece relative to the centre of its box, with y
 * pointing up. LayoutText cuts the runs into segments, fills lines word by word using the caller's
 * measure function, then aligns the finished lines. Alignment has to come last because it needs
 * each line's width and the number of lines. CaretPosition works from the resulting pieces.
 */
#include "engine/render/text_layout.hpp"

#include <algorithm>

namespace engine {

namespace {

// Length of the UTF-8 sequence starting with byte c.
size_t Utf8Len(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    // A stray continuation byte or an invalid lead byte counts as one byte, so the scan still
    // moves forward.
    return 1;
}

struct Line {
    std::vector<TextPiece> pieces;
    float width = 0;
};

std::string TrimEnd(const std::string& s) {
    size_t n = s.find_last_not_of(' ');
    return n == std::string::npos ? std::string() : s.substr(0, n + 1);
}

}  // namespace

std::vector<TextPiece> LayoutText(const TextDraw& t,
                                  const std::function<float(const std::string&)>& measure) {
    // Segments of one colour, each either a word start or the rest of the word before it: a word
    // is a run of ASCII letters or one Chinese character, with the spaces after it.
    struct Segment {
        std::string text;
        Color color;
        // False when a colour change falls inside a word; the segment then has to stay on the line
        // of the one before it.
        bool wordStart = false;
        bool newline = false;
    };
    std::vector<Segment> segs;
    bool afterBreak = true;  // the next segment starts a word
    for (const TextRun& run : t.runs) {
        // A tab or another control character has no glyph: it takes the place of a space.
        std::string s = run.text;
        for (char& c : s) {
            if (static_cast<unsigned char>(c) < 0x20 && c != '\n') c = ' ';
        }
        size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                // Marked as a word start so that the gathering loop below ends the previous word
                // here.
                segs.push_back({"", run.color, true, true});
                afterBreak = true;
                ++i;
                continue;
            }
            size_t len = Utf8Len(static_cast<unsigned char>(s[i]));
            bool wide = len > 1;
            // The bound covers a multi-byte character cut off at the end of the run.
            size_t j = std::min(s.size(), i + len);
            if (!wide && s[i] != ' ') {
                while (j < s.size() && s[j] != ' ' && s[j] != '\n' && static_cast<unsigned char>(s[j]) < 0x80)
                    ++j;
            }
            while (j < s.size() && s[j] == ' ') ++j;
            std::string text = s.substr(i, j - i);
            // A red "ab" followed by a blue "cd " gives two segments, the second with wordStart
            // false, so they wrap together as "abcd ". A multi-byte character starts a word and
            // also ends it.
            segs.push_back({text, run.color, afterBreak || wide, false});
            afterBreak = wide || text.back() == ' ';
            i = j;
        }
    }

    float wrap = t.boxSize.x;
    std::vector<Line> lines(1);
    auto add = [&](const std::string& s, Color c) {
        if (s.empty()) return;
        Line& l = lines.back();
        if (!l.pieces.empty() && l.pieces.back().color == c) {
            // Measured as one, so kerning across the join counts.
            l.width -= l.pieces.back().width;
            l.pieces.back().text += s;
            l.pieces.back().width = measure(l.pieces.back().text);
        } else {
            l.pieces.push_back({s, c, 0, 0, measure(s)});
        }
        l.width += l.pieces.back().width;
    };
    auto endLine = [&] {
        // The spaces that ended the line are not drawn at its end.
        Line& l = lines.back();
        // Only a wrapped line is trimmed. A line ended by a newline, and the last line, keep their
        // trailing spaces in their width.
        if (!l.pieces.empty()) {
            TextPiece& last = l.pieces.back();
            std::string trimmed = TrimEnd(last.text);
            if (trimmed.size() != last.text.size()) {
                l.width -= last.width;
                last.text = trimmed;
                last.width = trimmed.empty() ? 0 : measure(trimmed);
                l.width += last.width;
            }
        }
        // This may move the lines in memory, so the reference l must not be used after it.
        lines.emplace_back();
    };
    for (size_t k = 0; k < segs.size();) {
        if (segs[k].newline) {
            lines.emplace_back();
            ++k;
            continue;
        }
        size_t end = k + 1;
        while (end < segs.size() && !segs[end].wordStart) ++end;
        // The first word on a line is not tested, so a word wider than the box overflows instead
        // of leaving an empty line before it. A box width of 0 turns wrapping off.
        if (wrap > 0 && !lines.back().pieces.empty()) {
            float visible = 0;
            for (size_t m = k; m < end; ++m)
                visible += measure(m + 1 == end ? TrimEnd(segs[m].text) : segs[m].text);
            // The word's trailing spaces do not count, and half a unit of overhang is allowed:
            // with wrap 100 and a line of 60, a word of 40.4 fits and one of 41 wraps.
            if (visible > 0 && lines.back().width + visible > wrap + 0.5f) endLine();
        }
        for (size_t m = k; m < end; ++m) add(segs[m].text, segs[m].color);
        k = end;
    }

    float lineH = t.pixelSize;
    float blockH = lineH * static_cast<float>(lines.size());
    // Without a box height the block is its own box, and all three vertical alignments give the
    // same top.
    float boxH = t.boxSize.y > 0 ? t.boxSize.y : blockH;
    float boxW = t.boxSize.x;
    // Top edge of the first line. For two lines of 20 in a box 100 high it is 50 at the top, -10
    // at the bottom and 20 in the middle.
    float top = t.valign == TextVAlign::Top      ? boxH * 0.5f
                : t.valign == TextVAlign::Bottom ? -boxH * 0.5f + blockH
                                                 : blockH * 0.5f;
    std::vector<TextPiece> out;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        float x = t.align == TextAlign::Left    ? -boxW * 0.5f
                  : t.align == TextAlign::Right ? boxW * 0.5f - l.width
                                                : -l.width * 0.5f;
        // With a top of 50 and lines of 20, the line centres are at 40 and 20.
        float yMid = top - lineH * (static_cast<float>(li) + 0.5f);
        for (const TextPiece& p : l.pieces) {
            // Trimming can leave an empty piece; it has no width, so skipping it moves nothing.
            if (p.text.empty()) continue;
            out.push_back({p.text, p.color, x, yMid, p.width});
            x += p.width;
        }
    }
    return out;
}

Vector2 CaretPosition(const TextDraw& t, const std::vector<TextPiece>& pieces) {
    // Pieces are in reading order, so the caret stands at the right edge of the last one.
    if (!pieces.empty()) return {pieces.back().x + pieces.back().width, pieces.back().yMid};
    // With nothing laid out, the caret goes where an empty first line would be: in a 200 by 100
    // box with size 20, left and top give (-100, 40), the same height LayoutText gives that line.
    float boxH = t.boxSize.y > 0 ? t.boxSize.y : t.pixelSize;
    float x = t.align == TextAlign::Left    ? -t.boxSize.x * 0.5f
              : t.align == TextAlign::Right ? t.boxSize.x * 0.5f
                                            : 0;
    float y = t.valign == TextVAlign::Top      ? boxH * 0.5f - t.pixelSize * 0.5f
              : t.valign == TextVAlign::Bottom ? -boxH * 0.5f + t.pixelSize * 0.5f
                                               : 0;
    return {x, y};
}

}  // namespace engine
