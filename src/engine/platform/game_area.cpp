/*
 * Finds the centred part of a window whose shape fits the allowed range, shrinking at most one
 * side.
 */
#include "engine/platform/game_area.hpp"

#include <cmath>

namespace engine {

PixelRect FitGameArea(int width, int height, ShapeRange range) {
    PixelRect whole{0, 0, width, height};
    // The negated comparisons also catch a NaN in the range.
    if (width <= 0 || height <= 0 || !(range.tallest > 0) || !(range.widest >= range.tallest)) return whole;
    const double shape = static_cast<double>(width) / height;
    if (shape > range.widest) {
        // At 1000 x 1000 and 0.75 this gives 750, with 125 left on each side.
        const int w = static_cast<int>(std::lround(height * static_cast<double>(range.widest)));
        return {(width - w) / 2, 0, w, height};
    }
    if (shape < range.tallest) {
        const int h = static_cast<int>(std::lround(width / static_cast<double>(range.tallest)));
        return {0, (height - h) / 2, width, h};
    }
    return whole;
}

}  // namespace engine
