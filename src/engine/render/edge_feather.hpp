#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.hpp"

namespace engine {

// Smooth edges for a rasteriser without multisampling. The outline of a set of coloured
// triangles (every edge no other triangle of the set shares, ends compared by position and
// colour) is moved inwards by half the band width, and a band of that width is laid across it,
// its colour fading to transparent outwards. A pixel on the edge is then about half covered, as
// with supersampling, and a shape keeps its size; a shape thinner than the band keeps its area.
// Corners join with mitres, so the band has no gaps at the turns of an outline. The band of each
// run of triangles of one colour (a shape) is drawn right after that run, so later shapes still
// cover earlier ones' bands.
class EdgeFeather {
public:
    static constexpr float kDefaultWidth = 1.f;  // screen pixels across the soft band

    // Writes `vertices`/`indices` with the outline moved in and the band added to `outVertices`
    // and `outIndices` (cleared first). Triangles of no area are kept as they are.
    void Apply(const std::vector<DrawVertex>& vertices, const std::vector<int>& indices,
               std::vector<DrawVertex>& outVertices, std::vector<int>& outIndices,
               float width = kDefaultWidth);

private:
    // A corner of the outline: a position (in 1/64 pixels) and a colour (8 bits a channel).
    struct Key {
        uint64_t pos = 0;
        uint32_t color = 0;
        auto operator<=>(const Key&) const = default;
    };
    struct Edge {
        Key lo, hi;        // the ends, lo < hi
        int a = 0, b = 0;  // vertex indices of the ends as the triangle lists them
        int opposite = 0;  // the triangle's third corner
        int triangle = 0;  // where its triangle starts in `triangles_`
    };
    struct Corner {
        Key key;
        Vector2 normal;  // outward unit normal of one outline edge at this corner
    };
    struct Mitre {
        Key key;
        Vector2 offset;  // from the corner to the band's outer side, for a band of width 1
    };

    const Mitre* Find(const Key& k) const;

    // Kept between calls so a frame's items do not allocate.
    std::vector<Key> keys_;       // each input vertex's
    std::vector<int> triangles_;  // the input's triangles with valid indices, three a triangle
    std::vector<Edge> edges_;
    std::vector<const Edge*> outline_;
    std::vector<Corner> corners_;
    std::vector<Mitre> mitres_;
};

}  // namespace engine
