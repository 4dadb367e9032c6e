#pragma once

#include <cstdint>

struct SDL_Vertex;

namespace engine {

// A 32-bit picture with red, green and blue in bits 16, 8 and 0 (SDL's RGB888 and ARGB8888), and
// the rectangle of it that may be drawn in.
struct BlendTarget {
    uint32_t* pixels = nullptr;
    int pitch = 0;                                       // pixels from one row to the next
    int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;  // [x0, x1) x [y0, y1)
};

// Blends triangles whose vertices carry colours into the picture, the colours interpolated across
// each triangle, every pixel whose centre lies inside a triangle blended once (an edge shared by
// two triangles is drawn by one of them). `offsetX`, `offsetY` move the vertices (window pixels,
// y down) onto the picture. SDL's software renderer draws each blended triangle into a picture of
// its bounding box of its own and then blends that in; here nothing is made per triangle.
void BlendTriangles(const BlendTarget& target, const SDL_Vertex* vertices, const int* indices, int indexCount,
                    float offsetX, float offsetY);

}  // namespace engine
