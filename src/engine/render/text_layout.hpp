#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/draw_list.hpp"

namespace engine {

// One stretch of one colour on one line, placed relative to the text box's centre (pixels, y up,
// before the text's rotation): `x` is its left edge, `yMid` the middle of its line.
struct TextPiece {
    std::string text;
    Color color;
    float x = 0;
    float yMid = 0;
    float width = 0;
};

// Breaks a text into lines and places them in its box. Lines end at '\n' and, when the box has a
// width, before a word that would run past it: words end after a space, and every character
// outside ASCII (Chinese) is a word of its own. A word wider than the whole box gets a line of its
// own. Trailing spaces do not count against the width. `measure` gives the width in pixels of a
// piece of text at the text's size.
std::vector<TextPiece> LayoutText(const TextDraw& text,
                                  const std::function<float(const std::string&)>& measure);

// Where a caret after the end of the laid-out text goes (same frame as the pieces): after the last
// piece, or where the first line of an empty text would start.
Vector2 CaretPosition(const TextDraw& text, const std::vector<TextPiece>& pieces);

}  // namespace engine
