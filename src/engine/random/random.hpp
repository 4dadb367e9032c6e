#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's uniform generator. Real ranges include both ends; integer ranges exclude the upper end.
class Random {
public:
    explicit Random(uint64_t seed = 1) : gen_(seed) {}
    void Seed(uint64_t seed) { gen_.seed(seed); }

    float Range(float minInclusive, float maxInclusive) {
        if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
        // 24 bits of mantissa so that both ends can come out.
        uint32_t r = static_cast<uint32_t>(gen_() >> 40);
        float t = static_cast<float>(r) / static_cast<float>((1u << 24) - 1);
        return minInclusive + (maxInclusive - minInclusive) * t;
    }
    int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
        return d(gen_);
    }
    float Value() { return Range(0.f, 1.f); }
    std::mt19937_64& Generator() { return gen_; }

private:
    std::mt19937_64 gen_;
};

}  // namespace engine
