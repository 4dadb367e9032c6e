#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/vector.hpp"

namespace game::arena {

// Egg places filed in square buckets kBucket wide: a place within half a bucket of a point lies in
// the point's bucket or one of the eight around it, so a test reads a few places, not all of them.
// Answers as a test of every place would.
class EggPlaces {
public:
    static constexpr float kBucket = 4.f;  // world units: twice the farthest reach read by buckets

    void Clear();
    void Add(engine::Vector3 at);
    // True when a place lies within `reach` of p (distance at most reach).
    bool AnyWithin(engine::Vector3 p, float reach) const;
    size_t size() const { return count_; }

private:
    static std::int64_t Key(std::int32_t bx, std::int32_t by);
    static bool Bucketed(engine::Vector3 p);
    static std::int32_t Cell(float v);
    bool AnyWithinAll(engine::Vector3 p, float reach) const;
    std::unordered_map<std::int64_t, std::vector<engine::Vector3>> buckets_;
    std::vector<engine::Vector3> odd_;  // places too far out (or not numbers) for a bucket
    size_t count_ = 0;
};

}  // namespace game::arena
