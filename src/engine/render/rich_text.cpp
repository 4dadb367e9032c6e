/*
 * Turns a string with inline colour and style tags into runs of plain text, each with its final
 * colour. ParseRichText scans the string once, keeping a stack of open colours and the start of
 * the text not yet emitted. ParseTagColor reads the colour values, and Append joins neighbours of
 * equal colour. Bold and italic tags are dropped without changing the runs' style.
 */
#include "engine/render/rich_text.hpp"

#include <utility>

namespace engine {

namespace {

struct NamedColor {
    const char* name;
    unsigned rgba;
};

constexpr NamedColor kNamed[] = {
    {"aqua", 0x00FFFFFF},    {"black", 0x000000FF},    {"blue", 0x0000FFFF},      {"brown", 0xA52A2AFF},
    {"cyan", 0x00FFFFFF},    {"darkblue", 0x0000A0FF}, {"fuchsia", 0xFF00FFFF},   {"green", 0x008000FF},
    {"grey", 0x808080FF},    {"gray", 0x808080FF},     {"lightblue", 0xADD8E6FF}, {"lime", 0x00FF00FF},
    {"magenta", 0xFF00FFFF}, {"maroon", 0x800000FF},   {"navy", 0x000080FF},      {"olive", 0x808000FF},
    {"orange", 0xFFA500FF},  {"purple", 0x800080FF},   {"red", 0xFF0000FF},       {"silver", 0xC0C0C0FF},
    {"teal", 0x008080FF},    {"white", 0xFFFFFFFF},    {"yellow", 0xFFFF00FF},
};

// The top byte is red and the lowest is alpha: 0xFFA500FF gives 1, 0.647, 0, 1.
Color FromRgba(unsigned v) {
    return {((v >> 24) & 0xFF) / 255.f, ((v >> 16) & 0xFF) / 255.f, ((v >> 8) & 0xFF) / 255.f,
            (v & 0xFF) / 255.f};
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void Append(std::vector<TextRun>& runs, std::string_view s, Color c) {
    if (s.empty()) return;
    if (!runs.empty() && runs.back().color == c) {
        runs.back().text.append(s);
    } else {
        runs.push_back({std::string(s), c});
    }
}

}  // namespace

std::optional<Color> ParseTagColor(std::string_view v) {
    // One pair of matching quotes is dropped; the size test keeps a lone quote from counting as
    // both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        std::string_view hex = v.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        unsigned value = 0;
        for (char ch : hex) {
            int d = HexDigit(ch);
            if (d < 0) return std::nullopt;
            value = value * 16 + static_cast<unsigned>(d);
        }
        // Six digits get full alpha: FF4000 becomes 0xFF4000FF.
        if (hex.size() == 6) value = (value << 8) | 0xFF;
        return FromRgba(value);
    }
    for (const auto& n : kNamed) {
        // The match is exact, so a capitalised name is unknown.
        if (v == n.name) return FromRgba(n.rgba);
    }
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor) {
    std::vector<TextRun> runs;
    // The bottom entry is the base colour and is never popped, so stack.back() is valid at every
    // flush.
    std::vector<Color> stack{baseColor};
    size_t i = 0, plainStart = 0;
    auto flush = [&](size_t end) { Append(runs, text.substr(plainStart, end - plainStart), stack.back()); };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        size_t close = text.find('>', i);
        // With no '>' left, no later tag can close either; the final flush emits the rest as plain
        // text.
        if (close == std::string_view::npos) break;
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool handled = false;
        if (tag.substr(0, 6) == "color=") {
            if (auto c = ParseTagColor(tag.substr(6))) {
                flush(i);
                // Colour tags tint the text colour; alpha multiplies so fading text still fades.
                Color top = *c;
                // The factor is the base alpha, not the enclosing tag's, so nesting does not fade
                // twice: base 0.5 and tag alpha 1 give 0.5 at any depth.
                top.a *= baseColor.a;
                stack.push_back(top);
                handled = true;
            }
        } else if (tag == "/color") {
            // A closing tag with no open colour stays in the text.
            if (stack.size() > 1) {
                flush(i);
                stack.pop_back();
                handled = true;
            }
        } else if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") {
            // Text before the tag must go out now, because plainStart moves past the tag. The
            // colour is unchanged, so Append joins both sides into one run.
            flush(i);
            handled = true;
        }
        if (handled) {
            i = close + 1;
            plainStart = i;
        } else {
            // Only the '<' is passed, so a valid tag that starts inside the rejected one is still
            // found.
            ++i;
        }
    }
    flush(text.size());
    return runs;
}

}  // namespace engine
