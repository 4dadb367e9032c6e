#include <gtest/gtest.h>

#include "engine/platform/game_area.hpp"

namespace {

using engine::FitGameArea;
using engine::PixelRect;

TEST(GameArea, AWindowOutsideThePortraitShapesGetsTheNearestOneCentredWithBars) {
    struct Case {
        int w, h;
        PixelRect want;
    };
    const Case cases[] = {
        {450, 800, {0, 0, 450, 800}},       // inside the range: the whole window
        {600, 800, {0, 0, 600, 800}},       // exactly the widest shape
        {450, 975, {0, 0, 450, 975}},       // exactly the tallest shape
        {1920, 1080, {555, 0, 810, 1080}},  // a maximised desktop window
        {1280, 720, {370, 0, 540, 720}},    // landscape
        {601, 800, {0, 0, 600, 800}},       // one pixel too wide: the odd pixel is a bar on the right
        {270, 1000, {0, 207, 270, 585}},    // too tall: bars above and below
        {0, 0, {0, 0, 0, 0}},               // no window yet
    };
    for (const Case& c : cases) {
        const PixelRect got = FitGameArea(c.w, c.h);
        EXPECT_EQ(got, c.want) << c.w << "x" << c.h << " gave " << got.x << "," << got.y << " " << got.width
                               << "x" << got.height;
    }
}

TEST(GameArea, ARangeThatIsNoRangeDrawsOnTheWholeWindow) {
    EXPECT_EQ(FitGameArea(1280, 720, {.widest = 0.4f, .tallest = 0.5f}), (PixelRect{0, 0, 1280, 720}));
    EXPECT_EQ(FitGameArea(1280, 720, {.widest = 1, .tallest = 0}), (PixelRect{0, 0, 1280, 720}));
}

TEST(GameArea, ThePixelsOfTheBarsLieOutsideTheArea) {
    const PixelRect area = FitGameArea(1920, 1080);
    EXPECT_TRUE(area.Contains(555, 0));
    EXPECT_TRUE(area.Contains(1364.9f, 1079.9f));
    EXPECT_FALSE(area.Contains(554.9f, 500));
    EXPECT_FALSE(area.Contains(1365, 500));
}

}  // namespace
