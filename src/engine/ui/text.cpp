/*
 * Cuts a text with colour tags into runs of one colour and resolves colour names and hex codes.
 * Runs scans the string once with a stack of colours whose bottom entry is the component's own
 * colour, and ParseColor decides whether an opening tag counts. PlainText joins the runs again.
 * Nothing is cached, so each call to Runs or PlainText parses the whole text.
 */
#include "engine/ui/text.hpp"

#include <cctype>
#include <map>

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"

namespace engine::ui {

FISH_REGISTER_COMPONENT(Text);

void Text::Serialize(FieldIO& io) {
    Graphic::Serialize(io);
    io("text", text_);
    io("fontSize", fontSize);
    io("alignment", alignment);
    io("richText", richText);
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // tolower is undefined for negative values, which a plain char can hold for bytes above 127.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

// Strips one pair of matching quotes, then reads a hex code or a name in either case. `out` is
// written only on success.
bool Text::ParseColor(const std::string& raw, Color& out) {
    std::string name = raw;
    if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') && name.back() == name.front()) {
        name = name.substr(1, name.size() - 2);
    }
    if (!name.empty() && name[0] == '#') {
        std::string hex = name.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        // Alpha starts at 1, so six digits give an opaque colour. In #FF8000 the pair 80 is 8 * 16
        // + 0 = 128, and 128 / 255 is about 0.502.
        float ch[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < hex.size() / 2; ++i) {
            int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
            if (hi < 0 || lo < 0) return false;
            ch[i] = static_cast<float>(hi * 16 + lo) / 255.f;
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    static const std::map<std::string, Color> named = {
        {"aqua", {0, 1, 1}},
        {"black", {0, 0, 0}},
        {"blue", {0, 0, 1}},
        {"brown", {0.647f, 0.165f, 0.165f}},
        {"cyan", {0, 1, 1}},
        {"darkblue", {0, 0, 0.627f}},
        {"fuchsia", {1, 0, 1}},
        {"green", {0, 0.502f, 0}},
        {"grey", {0.502f, 0.502f, 0.502f}},
        {"lightblue", {0.678f, 0.847f, 0.902f}},
        {"lime", {0, 1, 0}},
        {"magenta", {1, 0, 1}},
        {"maroon", {0.502f, 0, 0}},
        {"navy", {0, 0, 0.502f}},
        {"olive", {0.502f, 0.502f, 0}},
        {"orange", {1, 0.647f, 0}},
        {"purple", {0.502f, 0, 0.502f}},
        {"red", {1, 0, 0}},
        {"silver", {0.753f, 0.753f, 0.753f}},
        {"teal", {0, 0.502f, 0.502f}},
        {"white", {1, 1, 1}},
        {"yellow", {1, 0.922f, 0.016f}},
    };
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto it = named.find(lower);
    if (it == named.end()) return false;
    out = it->second;
    return true;
}

std::vector<TextRun> Text::Runs() const {
    std::vector<TextRun> runs;
    std::vector<Color> stack{color};
    std::string cur;
    // Must run before the stack changes, because the collected text belongs to the colour now on
    // top. Neighbours of equal colour merge into one run.
    auto flush = [&] {
        if (cur.empty()) return;
        if (!runs.empty() && runs.back().color == stack.back()) {
            runs.back().text += cur;
        } else {
            runs.push_back({cur, stack.back()});
        }
        cur.clear();
    };
    const std::string& s = text_;
    size_t i = 0;
    while (i < s.size()) {
        if (richText && s[i] == '<') {
            size_t close = s.find('>', i);
            if (close != std::string::npos) {
                std::string tag = s.substr(i + 1, close - i - 1);
                if (tag.rfind("color=", 0) == 0) {
                    Color c;
                    if (ParseColor(tag.substr(6), c)) {
                        flush();
                        // The base alpha fades tagged text too: a tag alpha of 0.5 under a base
                        // alpha of 0.5 gives 0.25.
                        c.a *= color.a;
                        stack.push_back(c);
                        i = close + 1;
                        continue;
                    }
                } else if (tag == "/color" && stack.size() > 1) {
                    // The base colour is never popped, so a surplus closing tag is shown as
                    // written.
                    flush();
                    stack.pop_back();
                    i = close + 1;
                    continue;
                }
            }
        }
        // Ordinary characters land here, and so does the '<' of a tag that was not accepted.
        cur += s[i++];
    }
    flush();
    return runs;
}

std::string Text::PlainText() const {
    std::string out;
    for (auto& r : Runs()) out += r.text;
    return out;
}

}  // namespace engine::ui
