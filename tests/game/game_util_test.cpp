/*
 * Pins the exact results of the general helpers: number and time texts, colours, geometry,
 * smoothing, random picks and delayed routines. Most tests are tables of inputs with expected
 * values, chosen at the points where rounding, truncation or clamping decides the outcome. The
 * pure functions run without an engine; those that log, draw random numbers or start routines use
 * the engine fixture. Random results are checked by range and by proportion within a tolerance,
 * except for one seeded draw.
 */
#include "game/core/game_util.hpp"

#include <cmath>
#include <limits>

#include "game/core/co_delegator.hpp"
#include "support/test_engine.hpp"

using engine::Vector2;
using game::core::GameUtil;

namespace {

class GameUtilTest : public EngineTest {
protected:
    // For the helpers that are called on the instance; the static ones are called through the
    // class.
    GameUtil& U() { return GameUtil::Instance(); }
};

// The suffix is chosen from the number before rounding, so 999'999 counts as thousands and prints
// as 1000.0k, not 1.0m. Negative numbers are never shortened, and the largest int64 still uses the
// t suffix.
TEST(GameUtilFormat, BigNumbersUseSuffixesWithHalfUpRounding) {
    struct Case {
        int64_t n;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {-5'000, "-5000"},
        {-1'234'567, "-1234567"},
        {999, "999"},
        {1'000, "1.0k"},
        {1'049, "1.0k"},
        {1'050, "1.1k"},  // 1.05 is stored just above; printf agrees here
        {1'150, "1.2k"},  // stored as 1.1499999...; printf says 1.1
        {1'250, "1.3k"},  // an exact half; printf rounds to even, 1.2
        {1'450, "1.5k"},
        {9'950, "10.0k"},  // the rounding carries into a new digit
        {999'999, "1000.0k"},
        {1'000'000, "1.0m"},
        {1'234'567, "1.2m"},
        {999'999'999, "1000.0m"},
        {2'500'000'000, "2.5b"},
        {999'999'995'903, "1000.0b"},
        {999'999'995'904, "1.0t"},  // the top step is 10^12 as a float holds it
        {999'999'999'999, "1.0t"},
        {1'000'000'000'000, "1.0t"},
        {1'550'000'000'000, "1.6t"},
        {std::numeric_limits<int64_t>::max(), "9223372.1t"},
    };
    for (const auto& c : cases) EXPECT_EQ(GameUtil::FormatBigNumber(c.n), c.text) << c.n;
}

// Seconds are cut, not rounded: 75.9 becomes 75 and then 01:15. Minutes have at least two digits
// and do not roll over into hours, so 6000 gives 100:00. Only an exact zero with showZero off
// gives the dashes.
TEST_F(GameUtilTest, TimeTextsAreTwoDigitMinutesAndSeconds) {
    struct Case {
        float seconds;
        bool showZero;
        const char* text;
    };
    const Case cases[] = {
        {0, false, "--:--"},      {0, true, "00:00"},
        {59.99f, false, "00:59"}, {75.9f, true, "01:15"},
        {600, true, "10:00"},     {3599, true, "59:59"},
        {3600, false, "60:00"},   {6000, true, "100:00"},
        {0.5f, false, "00:00"},                                    // not zero, so no dashes
        {-0.01f, false, "00:00"}, {std::nanf(""), true, "00:00"},  // never undefined
    };
    for (const auto& c : cases) EXPECT_EQ(U().FormatTime(c.seconds, c.showZero), c.text) << c.seconds;
}

// The scaled difference is cut toward zero and then added to the start: from 10 to 20 at 0.55 it
// is 5.5, cut to 5, giving 15. From 200 to 100 it is -55, giving 145. A t outside 0 to 1 gives the
// nearer end.
TEST(GameUtilLerp, TruncatesTheProductAndClampsT) {
    struct Case {
        int from, to;
        float t;
        int want;
    };
    const Case cases[] = {
        {10, 20, 0.55f, 15}, {10, 20, 1.5f, 20},     {10, 20, -1, 10}, {10, 20, 0, 10},
        {10, 20, 1, 20},     {200, 100, 0.55f, 145},  // counting down: the product is truncated, not the sum
        {0, 3, 0.999f, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameUtil::LerpInt(c.from, c.to, c.t), c.want) << c.from << "->" << c.to << " at " << c.t;
        // The 64-bit overload has to agree with the int one on small values.
        EXPECT_EQ(GameUtil::LerpInt(int64_t{c.from}, int64_t{c.to}, c.t), c.want);
    }
    // Both the end and the result are beyond 32 bits, so a narrowing step inside the 64-bit
    // overload would show here.
    EXPECT_EQ(GameUtil::LerpInt(int64_t{0}, int64_t{10'000'000'000}, 0.5f), 5'000'000'000);
}

TEST_F(GameUtilTest, HexColoursRoundTripAndRoundHalvesToEven) {
    // The pairs are read as red, green, blue and alpha: 40 in hex is 64, hence 64 / 255 for green.
    engine::Color c = GameUtil::HexToColor("FF4000FF");
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 64 / 255.f);
    EXPECT_FLOAT_EQ(c.b, 0);
    EXPECT_FLOAT_EQ(c.a, 1);
    for (const char* hex : {"FF4000FF", "FFDE37FF", "00FFAAFF", "333333FF", "FD4C4CFF", "00000000"}) {
        EXPECT_EQ(GameUtil::ColorToHex(GameUtil::HexToColor(hex)), hex);
    }
    EXPECT_EQ(GameUtil::HexToColor("fd4c4cff"), GameUtil::HexToColor("FD4C4CFF"));
    EXPECT_EQ(GameUtil::ColorToHex({0.5f, 0, 1, 1}), "8000FFFF");  // 127.5 goes to the even 128

    // Channels whose product lands exactly on a half go to the even neighbour (a plain round-up
    // would differ for every even k).
    int checked = 0;
    // Only even k tells the two roundings apart: 2.5 goes to the even 2, where rounding up would
    // give 3. With an odd k such as 3, both give 4.
    for (int k = 0; k < 255; k += 2) {
        float v = (static_cast<float>(k) + 0.5f) / 255.f;
        // Division and multiplication in float do not always return to the exact half; values that
        // miss it say nothing about ties and are skipped.
        if (v * 255.f != static_cast<float>(k) + 0.5f) continue;
        char want[16];
        std::snprintf(want, sizeof want, "%02X0000FF", k);
        EXPECT_EQ(GameUtil::ColorToHex({v, 0, 0, 1}), want) << k;
        ++checked;
    }
    // Guards against a loop that skipped nearly everything and so passed without checking
    // anything.
    EXPECT_GT(checked, 10);

    // Out-of-range channels keep the text at eight digits.
    EXPECT_EQ(GameUtil::ColorToHex({2, -1, 0.f, 1}), "FF0000FF");
}

TEST_F(GameUtilTest, MalformedHexGivesWhiteWithAnError) {
    // Covers an empty text, a short one, letters that are not hex digits, and a text of the right
    // length with a space in it, which a lenient number parser would skip over.
    for (const char* bad : {"", "FF40", "GG4000FF", "FF40 0FF"}) {
        // Makes sure that the error found below was logged for this text and not for the one
        // before.
        E().log.ClearCaptured();
        EXPECT_EQ(GameUtil::HexToColor(bad), engine::Color::white()) << bad;
        EXPECT_TRUE(Logged("HexToColor: bad colour text")) << bad;
    }
}

TEST(GameUtilGeometry, CirclePointsStartUpAndRunClockwise) {
    auto pts = GameUtil::CirclePoints(3, 12);
    ASSERT_EQ(pts.size(), 12u);
    EXPECT_NEAR(pts[0].x, 0, 1e-5);
    EXPECT_NEAR(pts[0].y, 3, 1e-5);
    EXPECT_NEAR(pts[3].x, 3, 1e-5);  // a quarter turn clockwise: to the right
    EXPECT_NEAR(pts[3].y, 0, 1e-5);
    for (size_t i = 0; i < pts.size(); ++i) {
        // Twelve points are 30 degrees apart. Measured clockwise from up, x is the sine and y the
        // cosine, the reverse of the usual order.
        float a = static_cast<float>(i) * 30.f * engine::kDeg2Rad;
        EXPECT_NEAR(pts[i].x, std::sin(a) * 3, 1e-5) << i;
        EXPECT_NEAR(pts[i].y, std::cos(a) * 3, 1e-5) << i;
    }
    EXPECT_TRUE(GameUtil::CirclePoints(3, 0).empty());
    EXPECT_TRUE(GameUtil::CirclePoints(3, -2).empty());
    EXPECT_EQ(GameUtil::CirclePoints(2, 7).size(), 7u);  // uneven steps are not cut to whole degrees
    // One step is 360 / 7 = 51.43 degrees, which puts x at about 1.564; a step cut to 51 would
    // give 1.554 and miss the tolerance.
    EXPECT_NEAR(GameUtil::CirclePoints(2, 7)[1].x, 2 * std::sin(360.f / 7 * engine::kDeg2Rad), 1e-5);
}

// The angle has no sign, so left and right both give 90. The length is passed in and may not fit
// the vector: 3.2 / 3 is above 1, where an arc cosine would be NaN, and the result has to be 0. A
// length of 0 gives 0 as well.
TEST(GameUtilGeometry, VectorAngleFromScreenUpStaysDefined) {
    struct Case {
        Vector2 v;
        float length, want;
    };
    const Case cases[] = {
        {{0, 3}, 3, 0},    {{3, 0}, 3, 90},   {{-3, 0}, 3, 90},
        {{0, -3}, 3, 180}, {{0, 3.2f}, 3, 0},  // a fish just outside the ring
        {{0, -4}, 3, 180}, {{1, 1}, 0, 0},    {{2, 2}, std::sqrt(8.f), 45},
    };
    for (const auto& c : cases) {
        float a = GameUtil::VectorAngle(c.v, c.length);
        EXPECT_FALSE(std::isnan(a));
        EXPECT_NEAR(a, c.want, 1e-3) << c.v.x << "," << c.v.y << " / " << c.length;
    }
}

// The blend covers the share 1 - e^(-rate * time) of the gap, so a rate of 2 over 0.5 seconds
// gives 1 - 1/e. The minimum speed is added on top, because the blend alone slows down as the gap
// closes.
TEST(GameUtilSmoothing, ApproachNeverOvershootsAndAlwaysArrives) {
    EXPECT_NEAR(GameUtil::BlendFactor(2, 0.5f), 1 - std::exp(-1.f), 1e-6);
    EXPECT_EQ(GameUtil::BlendFactor(5, 0), 0);
    // Blend part plus the minimum speed: 0 + 0.1 * 1 + (1 - e^-0.1) * 10.
    EXPECT_NEAR(GameUtil::SmoothApproach(0, 10, 1, 0.1f, 1), 0.1f + (1 - std::exp(-0.1f)) * 10, 1e-5);
    // The same step downwards: it covers about 1.05 in both directions, so this one ends near
    // 8.95.
    EXPECT_NEAR(GameUtil::SmoothApproach(10, 0, 1, 0.1f, 1), 10 - (0.1f + (1 - std::exp(-0.1f)) * 10), 1e-5);
    // With a rate of 0 only the minimum speed moves the value. Its step of 0.1 is larger than the
    // gap of 0.05, so the result is the target itself.
    EXPECT_EQ(GameUtil::SmoothApproach(0, 0.05f, 0, 0.1f, 1), 0.05f);  // the step would pass it
    float x = 0;
    int steps = 0;
    // The comparison is exact on purpose: the value has to land on 5, not just come close. The
    // limit on steps keeps a regression from hanging the test.
    while (x != 5 && steps < 1000) {
        float next = GameUtil::SmoothApproach(x, 5, 3, 1 / 60.f, 0.5f);
        ASSERT_GE(next, x);
        ASSERT_LE(next, 5);
        x = next;
        ++steps;
    }
    EXPECT_EQ(x, 5);
}

TEST_F(GameUtilTest, WeightedIndexFollowsTheWeightsAndKeepsItsMinusOne) {
    EXPECT_EQ(GameUtil::RandomIndexByWeight({}), -1);
    EXPECT_EQ(GameUtil::RandomIndexByWeight({0, 0}), -1);  // the draw is 0 = the sum
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 3000; ++i) {
        int k = GameUtil::RandomIndexByWeight({1, 0, 3});
        // Index 1 has weight 0 and must not come up. The check is fatal because k indexes the
        // array on the next line.
        ASSERT_TRUE(k == 0 || k == 2) << k;
        ++counts[k];
    }
    // Weights 1 and 3 out of a sum of 4 give shares of a quarter and three quarters, 750 and 2250
    // of 3000 draws.
    EXPECT_NEAR(counts[0], 750, 120);
    EXPECT_NEAR(counts[2], 2250, 120);
}

TEST_F(GameUtilTest, WeightedIndexIsMinusOneWhenTheDrawLandsOnTheSum) {
    // With this seed, draw 1640 is the top of the real range: r equals the sum exactly.
    E().random.Seed(19592);
    // A copy, so that looking ahead does not use up draws of the engine's own generator.
    auto probe = E().random.Generator();
    probe.discard(1640);
    // Confirms the premise first: the upper 24 bits of this draw are all ones. If the generator or
    // the seed changes, this line fails and not the one about the result.
    ASSERT_EQ(probe() >> 40, (1u << 24) - 1);
    // Moves the real generator to just before that draw, so the next call picks it up.
    E().random.Generator().discard(1640);
    EXPECT_EQ(GameUtil::RandomIndexByWeight({2, 3}), -1);
}

TEST_F(GameUtilTest, RollPercentHitsAlwaysAboveAHundredNeverAtOrBelowZeroAndInProportionBetween) {
    for (int i = 0; i < 500; ++i) {
        ASSERT_TRUE(GameUtil::RollPercent(150));
        ASSERT_FALSE(GameUtil::RollPercent(0));
        ASSERT_FALSE(GameUtil::RollPercent(-20));
    }
    int hits = 0;
    // 30 percent of 4000 rolls is 1200; the wide tolerance leaves room for chance.
    for (int i = 0; i < 4000; ++i) hits += GameUtil::RollPercent(30) ? 1 : 0;
    EXPECT_NEAR(hits, 1200, 150);
}

TEST_F(GameUtilTest, PicksFromListsReportTheirErrors) {
    std::vector<int> none;
    EXPECT_FALSE(U().RandomByWeight(none, {}).has_value());
    EXPECT_TRUE(Logged("getrandom list is null"));
    EXPECT_EQ(U().RandomByWeight(std::vector<int>{42}, {}), 42);  // one item needs no weights

    E().log.ClearCaptured();
    // Three items with two weights: the error is logged and the first item, 7, is returned instead
    // of nothing.
    EXPECT_EQ(U().RandomByWeight(std::vector<int>{7, 8, 9}, {1, 1}), 7);
    EXPECT_TRUE(Logged("list and weight count is unique"));
    EXPECT_EQ(E().log.Captured().back().level, engine::LogLevel::Error);

    // All the weight is on the second item, so each draw must give 2.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(U().RandomByWeight(std::vector<int>{1, 2, 3}, {0, 5, 0}), 2);

    std::vector<std::string> bag = {"a", "b", "c"};
    // Each call removes the item it returns, and the empty result at the end stops the loop. The
    // order is random, so the items are sorted before they are compared.
    std::vector<std::string> taken;
    while (auto item = U().TakeRandom(bag)) taken.push_back(*item);
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(taken, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(bag.empty());
    // The last call of the loop above already logged the same message, so the capture has to be
    // emptied for the next check to mean anything.
    E().log.ClearCaptured();
    EXPECT_FALSE(U().TakeRandom(bag).has_value());
    EXPECT_TRUE(Logged("getrandom list is null"));

    EXPECT_EQ(U().Sum({1, 2, 3, -4}), 2);
    for (int i = 0; i < 200; ++i) {
        int r = GameUtil::RandomInclusive(3, 5);
        ASSERT_GE(r, 3);
        ASSERT_LE(r, 5);
    }
    // Staying within the range does not prove that the upper bound can come up; this loop looks
    // for it and stops at the first hit.
    bool sawTop = false;
    for (int i = 0; i < 200 && !sawTop; ++i) sawTop = GameUtil::RandomInclusive(0, 1) == 1;
    EXPECT_TRUE(sawTop);
}

TEST_F(GameUtilTest, DelayCallRunsOnceAfterItsSecondsOfGameTime) {
    int calls = 0;
    U().DelayCall([&calls] { ++calls; }, 0.5f);
    // 29 frames fall just short of the half second and 32 are past it; the 60 after that show that
    // the call does not repeat.
    Frames(29);
    EXPECT_EQ(calls, 0);
    Frames(3);
    EXPECT_EQ(calls, 1);
    Frames(60);
    EXPECT_EQ(calls, 1);

    U().DelayCall(nullptr, 0.1f);  // an empty action is allowed
    Frames(10);

    // The routine host stopping everything drops a pending call.
    U().DelayCall([&calls] { ++calls; }, 0.2f);
    // Comes before any frame has run, so the call is still waiting and must never happen: the
    // count stays at 1.
    game::core::CoDelegator::StopAll();
    Frames(30);
    EXPECT_EQ(calls, 1);
}

// Counts the switches and not the final state, so that a blink that skips or repeats a step is
// noticed.
class ActivityCounter : public engine::Component {
public:
    int offs = 0, ons = 0;
    void OnActivate() override { ++ons; }
    void OnDeactivate() override { ++offs; }
};

TEST_F(GameUtilTest, BlinkTogglesCountPlusOneTimesAndEndsVisible) {
    auto* go = E().CreateGameObject("blinker");
    auto* counter = go->AddComponent<ActivityCounter>();
    // Adding the component to an active object may already have counted one activation; only those
    // of the blink should remain.
    counter->ons = 0;

    // A count of 2 gives 2 + 1 = 3 rounds of off and on, which the two counters confirm.
    auto h = U().Blink(go, 2);
    EXPECT_FALSE(go->activeSelf());  // the first step runs at once
    ASSERT_TRUE(backend_.RunUntil([&] { return h.Done(); }, 120));
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(counter->offs, 3);
    EXPECT_EQ(counter->ons, 3);

    // A count of -1 makes -1 + 1 = 0 rounds: the object is never hidden and the routine still
    // finishes.
    auto none = U().Blink(go, -1);
    EXPECT_TRUE(go->activeSelf());
    Frames(1);
    EXPECT_TRUE(none.Done());
    EXPECT_EQ(counter->offs, 3);

    // An object destroyed mid-blink ends the routine quietly.
    auto h2 = U().Blink(go, 5);
    // go and counter are invalid from here on, so only the handle is looked at.
    E().DestroyImmediate(go);
    ASSERT_TRUE(backend_.RunUntil([&] { return h2.Done(); }, 120));
}

}  // namespace
