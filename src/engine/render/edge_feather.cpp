#include "engine/render/edge_feather.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kKeySteps = 64;    // positions match to 1/64 of a pixel
constexpr float kMaxMitre = 4;     // band widths: a sharp corner's band reaches at most this far out
constexpr float kMinArea = 1e-6f;  // twice the area, in square pixels, of a triangle that counts

uint32_t Channel(float v) {
    return static_cast<uint32_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

const EdgeFeather::Mitre* EdgeFeather::Find(const Key& k) const {
    auto it = std::lower_bound(mitres_.begin(), mitres_.end(), k,
                               [](const Mitre& m, const Key& key) { return m.key < key; });
    return it != mitres_.end() && it->key == k ? &*it : nullptr;
}

void EdgeFeather::Apply(const std::vector<DrawVertex>& vertices, const std::vector<int>& indices,
                        std::vector<DrawVertex>& outVertices, std::vector<int>& outIndices, float width) {
    outVertices.clear();
    outIndices.clear();
    edges_.clear();
    outline_.clear();
    corners_.clear();
    mitres_.clear();
    const int n = static_cast<int>(vertices.size());
    // Round to the nearest step (a truncating conversion is much cheaper than lround).
    auto quantise = [](float x) {
        const float q = std::clamp(x * kKeySteps, -2e9f, 2e9f);
        return static_cast<uint32_t>(static_cast<int32_t>(q + (q >= 0 ? 0.5f : -0.5f)));
    };
    keys_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const DrawVertex& v = vertices[i];
        const Color& c = v.color;
        keys_[i] = Key{(uint64_t{quantise(v.position.x)} << 32) | quantise(v.position.y),
                       Channel(c.r) << 24 | Channel(c.g) << 16 | Channel(c.b) << 8 | Channel(c.a)};
    }
    auto keyOf = [this](int i) -> const Key& { return keys_[static_cast<size_t>(i)]; };
    auto pos = [&](int i) { return vertices[static_cast<size_t>(i)].position; };

    // Every edge of every triangle; an edge listed once is on the outline.
    triangles_.clear();
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const int i[3] = {indices[t], indices[t + 1], indices[t + 2]};
        if (std::any_of(i, i + 3, [n](int k) { return k < 0 || k >= n; })) continue;
        const int at = static_cast<int>(triangles_.size());
        triangles_.insert(triangles_.end(), i, i + 3);
        if (std::fabs(Cross(pos(i[1]) - pos(i[0]), pos(i[2]) - pos(i[0]))) < kMinArea) continue;
        for (int e = 0; e < 3; ++e) {
            const int a = i[e], b = i[(e + 1) % 3], c = i[(e + 2) % 3];
            Key ka = keyOf(a), kb = keyOf(b);  // copies: swapped below
            if (kb < ka) std::swap(ka, kb);
            edges_.push_back({ka, kb, a, b, c, at});
        }
    }
    std::sort(edges_.begin(), edges_.end(),
              [](const Edge& x, const Edge& y) { return x.lo < y.lo || (x.lo == y.lo && x.hi < y.hi); });
    for (size_t k = 0; k < edges_.size();) {
        size_t end = k + 1;
        while (end < edges_.size() && edges_[end].lo == edges_[k].lo && edges_[end].hi == edges_[k].hi) ++end;
        if (end == k + 1) outline_.push_back(&edges_[k]);
        k = end;
    }
    outVertices.assign(vertices.begin(), vertices.end());
    if (outline_.empty()) {
        outIndices.assign(triangles_.begin(), triangles_.end());
        return;
    }

    // Each outline edge's outward normal at both its ends; a corner's normals make its mitre.
    for (const Edge* e : outline_) {
        const Vector2 a = pos(e->a), d = pos(e->b) - a;
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        if (len <= 0) continue;
        Vector2 normal{-d.y / len, d.x / len};
        if (Vector2::Dot(normal, pos(e->opposite) - a) > 0) normal = normal * -1.f;
        corners_.push_back({e->lo, normal});
        corners_.push_back({e->hi, normal});
    }
    std::sort(corners_.begin(), corners_.end(),
              [](const Corner& x, const Corner& y) { return x.key < y.key; });
    for (size_t k = 0; k < corners_.size();) {
        size_t end = k;
        Vector2 sum{0, 0};
        for (; end < corners_.size() && corners_[end].key == corners_[k].key; ++end)
            sum = sum + corners_[end].normal;
        Vector2 offset{0, 0};
        if (end - k == 2) {
            // Both edges' bands keep their width: the mitre reaches 1 / cos(half the turn) out.
            const float denom = 1 + Vector2::Dot(corners_[k].normal, corners_[k + 1].normal);
            if (denom > 1e-4f) offset = sum * (1 / denom);
            const float len = std::sqrt(offset.x * offset.x + offset.y * offset.y);
            if (len > kMaxMitre) offset = offset * (kMaxMitre / len);
        } else if (const float len = std::sqrt(sum.x * sum.x + sum.y * sum.y); len > 1e-4f) {
            offset = sum * (1 / len);  // where more than two outline edges meet: their mean direction
        }
        mitres_.push_back({corners_[k].key, offset});
        k = end;
    }

    const float half = width * 0.5f;
    for (int i = 0; i < n; ++i) {
        if (const Mitre* m = Find(keyOf(i)))
            outVertices[static_cast<size_t>(i)].position = pos(i) - m->offset * half;
    }
    // Each run of triangles of one colour (a shape), then the band along its outline: a later
    // shape still covers an earlier one's band, and the shapes and the bands come in long runs.
    std::stable_sort(outline_.begin(), outline_.end(),
                     [](const Edge* x, const Edge* y) { return x->triangle < y->triangle; });
    outVertices.reserve(outVertices.size() + outline_.size() * 4);
    outIndices.reserve(triangles_.size() + outline_.size() * 6);
    auto uniform = [&](size_t t) {
        const uint32_t c = keyOf(triangles_[t]).color;
        return keyOf(triangles_[t + 1]).color == c && keyOf(triangles_[t + 2]).color == c ? int64_t{c}
                                                                                          : int64_t{-1};
    };
    size_t next = 0;
    for (size_t t = 0; t < triangles_.size();) {
        // The run: triangles of the same single colour as the first (a triangle of mixed
        // corners makes a run of its own).
        const int64_t colour = uniform(t);
        size_t end = t + 3;
        while (colour >= 0 && end < triangles_.size() && uniform(end) == colour) end += 3;
        outIndices.insert(outIndices.end(), triangles_.begin() + static_cast<long>(t),
                          triangles_.begin() + static_cast<long>(end));
        for (; next < outline_.size() && outline_[next]->triangle < static_cast<int>(end); ++next) {
            const Edge* e = outline_[next];
            const Mitre* ma = Find(keyOf(e->a));
            const Mitre* mb = Find(keyOf(e->b));
            if (!ma || !mb) continue;
            const DrawVertex& a = vertices[static_cast<size_t>(e->a)];
            const DrawVertex& b = vertices[static_cast<size_t>(e->b)];
            Color clearA = a.color, clearB = b.color;
            clearA.a = 0;
            clearB.a = 0;
            const int base = static_cast<int>(outVertices.size());
            outVertices.push_back({a.position - ma->offset * half, a.color});
            outVertices.push_back({b.position - mb->offset * half, b.color});
            outVertices.push_back({b.position + mb->offset * half, clearB});
            outVertices.push_back({a.position + ma->offset * half, clearA});
            outIndices.insert(outIndices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        t = end;
    }
}

}  // namespace engine
