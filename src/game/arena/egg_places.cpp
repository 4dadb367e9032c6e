#include "game/arena/egg_places.hpp"

#include <cmath>

namespace game::arena {

void EggPlaces::Clear() {
    buckets_.clear();
    odd_.clear();
    count_ = 0;
}

std::int32_t EggPlaces::Cell(float v) {
    return static_cast<std::int32_t>(std::floor(v / kBucket));
}

bool EggPlaces::Bucketed(engine::Vector3 p) {
    constexpr float kFar = 1e6f;                          // world units; far beyond any arena
    return std::abs(p.x) < kFar && std::abs(p.y) < kFar;  // false for a NaN too
}

std::int64_t EggPlaces::Key(std::int32_t bx, std::int32_t by) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(bx)) << 32) |
                                     static_cast<std::uint32_t>(by));
}

void EggPlaces::Add(engine::Vector3 at) {
    if (buckets_.empty()) buckets_.reserve(1024);  // an arena's eggs fill some six hundred buckets
    ++count_;
    if (!Bucketed(at)) {
        odd_.push_back(at);
        return;
    }
    std::vector<engine::Vector3>& bucket = buckets_[Key(Cell(at.x), Cell(at.y))];
    if (bucket.empty()) bucket.reserve(8);  // a bucket holds a few eggs: grown once, not four times
    bucket.push_back(at);
}

bool EggPlaces::AnyWithinAll(engine::Vector3 p, float reach) const {
    for (const engine::Vector3& at : odd_) {
        if (engine::Vector3::Distance(at, p) <= reach) return true;
    }
    for (const auto& [key, places] : buckets_) {
        for (const engine::Vector3& at : places) {
            if (engine::Vector3::Distance(at, p) <= reach) return true;
        }
    }
    return false;
}

bool EggPlaces::AnyWithin(engine::Vector3 p, float reach) const {
    // Far out, not a number, or a reach the buckets cannot bound: test every place.
    if (!Bucketed(p) || !(reach <= kBucket / 2)) return AnyWithinAll(p, reach);
    for (const engine::Vector3& at : odd_) {
        if (engine::Vector3::Distance(at, p) <= reach) return true;
    }
    // A place within reach lies in a bucket the square p ± reach touches (a hair wider, for the
    // rounding of the sums): one or two a side.
    const float r = reach + kBucket / 64;
    const std::int32_t x0 = Cell(p.x - r), x1 = Cell(p.x + r);
    const std::int32_t y0 = Cell(p.y - r), y1 = Cell(p.y + r);
    for (std::int32_t by = y0; by <= y1; ++by) {
        for (std::int32_t bx = x0; bx <= x1; ++bx) {
            auto it = buckets_.find(Key(bx, by));
            if (it == buckets_.end()) continue;
            for (const engine::Vector3& at : it->second) {
                if (engine::Vector3::Distance(at, p) <= reach) return true;
            }
        }
    }
    return false;
}

}  // namespace game::arena
