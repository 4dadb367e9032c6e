#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "game/arena/egg_places.hpp"

namespace fishtest {
namespace {

using engine::Vector3;
using game::arena::EggPlaces;

bool AnyWithinByEveryPlace(const std::vector<Vector3>& places, Vector3 p, float reach) {
    for (const Vector3& at : places) {
        if (Vector3::Distance(at, p) <= reach) return true;
    }
    return false;
}

// The buckets must give the answer of a test of every place, for points on and beside bucket
// edges, far out of any bucket, not numbers, and for reaches the buckets cannot bound.
TEST(EggPlacesTest, AnswersAsATestOfEveryPlace) {
    std::mt19937 gen(7);
    std::uniform_real_distribution<float> coord(-30.f, 30.f);
    const float b = EggPlaces::kBucket;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<Vector3> places;
    for (int i = 0; i < 300; ++i) places.push_back({coord(gen), coord(gen), 0});
    for (float edge : {-2 * b, -b, 0.f, -0.f, b, 2 * b}) {
        places.push_back({edge, edge, 0});
        places.push_back({std::nextafter(edge, -1e9f), edge + 0.5f * b, 0});
    }
    places.push_back({1e7f, 0, 0});
    places.push_back({nan, 0, 0});
    places.push_back({3, 3, 1.5f});  // off the plane: its height counts in the distance
    EggPlaces filed;
    for (const Vector3& at : places) filed.Add(at);
    ASSERT_EQ(filed.size(), places.size());

    std::vector<Vector3> queries;
    for (int i = 0; i < 2000; ++i) queries.push_back({coord(gen), coord(gen), 0});
    for (const Vector3& at : places) {
        // Exactly at the reach along an axis, and just beyond it, across bucket edges.
        queries.push_back({at.x + 2.f, at.y, 0});
        queries.push_back({at.x, at.y - std::nextafter(2.f, 3.f), 0});
    }
    queries.push_back({1e7f + 1, 0, 0});
    queries.push_back({nan, nan, 0});
    queries.push_back({-1e8f, 5, 0});
    for (float reach : {0.f, 0.5f, 2.f, b / 2, b, 10.f}) {
        for (const Vector3& q : queries) {
            ASSERT_EQ(filed.AnyWithin(q, reach), AnyWithinByEveryPlace(places, q, reach))
                << "reach " << reach << " at " << q.x << "," << q.y << "," << q.z;
        }
    }
    filed.Clear();
    EXPECT_EQ(filed.size(), 0u);
    EXPECT_FALSE(filed.AnyWithin(places.front(), 10.f));
}

}  // namespace
}  // namespace fishtest
