#pragma once

namespace engine {

// A rectangle of window pixels: origin at the top left, y down.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Contains(float px, float py) const {
        return px >= static_cast<float>(x) && px < static_cast<float>(x + width) &&
               py >= static_cast<float>(y) && py < static_cast<float>(y + height);
    }
    bool operator==(const PixelRect&) const = default;
};

// The shapes, width over height, that the screens are laid out for: from the tall phone (9:19.5) to
// the tablet (3:4).
struct ShapeRange {
    float widest = 3.f / 4.f;
    float tallest = 9.f / 19.5f;
};

// The part of a width x height window the game is drawn in: the whole window when its shape lies in
// `range`; a wider window gets the widest shape at its full height, a taller one the tallest shape at
// its full width, centred, with bars on both sides. An empty window, or a range that is not one,
// gives the whole window.
PixelRect FitGameArea(int width, int height, ShapeRange range = {});

}  // namespace engine
