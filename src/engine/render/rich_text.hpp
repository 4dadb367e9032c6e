#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.hpp"

namespace engine {

struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

// Splits a text with colour tags ("<color=#FF4000FF>12</color>", "<color=red>name</color>", nested)
// into runs. A tag that does not parse is kept as plain text, so a player's name can never hide
// the rest of a line.
std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor);

// "#RRGGBB", "#RRGGBBAA" or one of the named colours the game writes; nothing when unknown.
std::optional<Color> ParseTagColor(std::string_view value);

}  // namespace engine
