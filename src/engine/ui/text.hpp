#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.hpp"

namespace engine::ui {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// One stretch of text in one colour, after the colour tags are read.
struct TextRun {
    std::string text;
    Color color;
};

// A text in its rectangle. With `richText` on, the colour tags the game writes are read:
// "<color=red>", "<color=#RRGGBB>" or "<color=#RRGGBBAA>" up to "</color>", nested. A tag that
// does not parse is shown as written. An `Outline` or `Shadow` on the same object draws behind it.
class Text : public Graphic {
public:
    int fontSize = 30;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;

    void Serialize(FieldIO& io) override;

    const std::string& text() const { return text_; }
    virtual void SetText(const std::string& t) { text_ = t; }

    // The text cut into coloured runs (the base colour outside any tag); tags removed.
    std::vector<TextRun> Runs() const;
    // The text with its tags removed.
    std::string PlainText() const;

    // A named colour of the tags ("red", "yellow", ...), or false when the name is unknown.
    static bool ParseColor(const std::string& name, Color& out);

private:
    std::string text_;
};

}  // namespace engine::ui
