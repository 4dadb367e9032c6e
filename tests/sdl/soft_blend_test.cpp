/*
 * Draws triangles with engine::BlendTriangles into an 8 by 8 picture in memory and checks single
 * pixels. SDL supplies the vertex and colour types; no window or renderer is made.
 */
#include "engine/backend/sdl/soft_blend.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kSize = 8;
constexpr uint32_t kBlack = 0xFF000000u;

SDL_Vertex V(float x, float y, SDL_Color c) {
    return {{x, y}, c, {0, 0}};
}

// The target points into pixels, so pixels must be declared first and must not be resized. A
// copied Picture would still draw into the one it was copied from.
struct Picture {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(kSize * kSize, kBlack);
    engine::BlendTarget target{pixels.data(), kSize, 0, 0, kSize, kSize};
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y * kSize + x)]; }
};

TEST(SoftBlend, TwoTrianglesOfASquareBlendEachPixelOnceAndNothingOutsideTheClip) {
    const SDL_Color half{255, 255, 255, 128};
    // The square 2..6 as two triangles, one of them wound the other way round.
    const SDL_Vertex v[] = {V(2, 2, half), V(6, 2, half), V(6, 6, half), V(2, 6, half)};
    const int idx[] = {0, 1, 2, 0, 3, 2};
    struct Case {
        const char* what;
        int clipX0, clipY0, clipX1, clipY1;
    };
    // The clip's upper bounds are exclusive: the second case leaves x 3 to 5 and y 2 to 3, six
    // pixels of the square.
    for (const Case& c : {Case{"whole picture", 0, 0, kSize, kSize}, Case{"clipped", 3, 0, kSize, 4}}) {
        SCOPED_TRACE(c.what);
        Picture p;
        p.target.clipX0 = c.clipX0;
        p.target.clipY0 = c.clipY0;
        p.target.clipX1 = c.clipX1;
        p.target.clipY1 = c.clipY1;
        engine::BlendTriangles(p.target, v, idx, 6, 0, 0);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const bool inside = x >= 2 && x < 6 && y >= 2 && y < 6 && x >= c.clipX0 && x < c.clipX1 &&
                                    y >= c.clipY0 && y < c.clipY1;
                // White at alpha 128 over black gives 128, or 0x80. A pixel on the shared diagonal
                // blended by both triangles would come out near 0xC0.
                EXPECT_EQ(p.At(x, y), inside ? 0xFF808080u : kBlack) << x << "," << y;
            }
    }
}

TEST(SoftBlend, ColoursAreInterpolatedAndTheOffsetMovesTheTriangle) {
    Picture p;
    const SDL_Color red{255, 0, 0, 255}, faded{255, 0, 0, 0};
    // Opaque red at the left edge fading out to the right, as the soft band of an outline does;
    // moved two pixels down.
    const SDL_Vertex v[] = {V(0, -1, red), V(0, 7, red), V(8, 3, faded)};
    const int idx[] = {0, 1, 2};
    // The offset puts the corners at (0,1), (0,9) and (8,5). Without it the triangle would cover
    // pixel (0,0), which is checked to be black below.
    engine::BlendTriangles(p.target, v, idx, 3, 0, 2);
    auto red8 = [&](int x, int y) { return (p.At(x, y) >> 16) & 0xFF; };
    EXPECT_NEAR(red8(0, 4), 239, 2) << "x 0.5 of 8: 15/16 covered";
    EXPECT_NEAR(red8(4, 4), 112, 2) << "x 4.5 of 8: 7/16 covered";
    EXPECT_EQ(p.At(4, 4) & 0xFFFF, 0u) << "no green or blue";
    EXPECT_EQ(p.At(0, 0), kBlack) << "above the moved triangle";
    EXPECT_EQ(p.At(7, 0), kBlack);
}

}  // namespace
