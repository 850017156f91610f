/*
 * Checks Geom's random helpers: integer ranges, seeding, coin flips, weighted choice, and random
 * points and floats on a grid of steps. The fixture reseeds the shared stream before each of its
 * tests, so the statistical checks see the same numbers on each run. The plain tests bring their
 * own generator or seed. Integer ranges leave out their upper end, and the same rule shows in the
 * points and floats, whose largest value is one step below the maximum.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include <glm/geometric.hpp>

#include "match/geom.h"

namespace {

// Enough draws for both outcomes of a coin flip to appear; tests that need more use twice as many.
constexpr int kDraws = 2000;

class GeomRandom : public testing::Test {
  protected:
    void SetUp() override { Geom::Seed(20240611u); }
};

TEST_F(GeomRandom, RandomizeIsHalfOpenAndCoversItsRange) {
    struct Case {
        int min, max;
    };
    for (const Case& c : std::vector<Case>{{0, 10}, {-5, 5}, {3, 4}, {0, 360}}) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
        std::set<int> seen;
        // The widest range has 360 values, so 4000 draws give about 11 of each on average, enough
        // to expect all of them.
        for (int i = 0; i < kDraws * 2; ++i) {
            const int value = Geom::Randomize(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            seen.insert(value);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min);
    }
}

TEST_F(GeomRandom, EmptyAndReversedRangesGiveMin) {
    EXPECT_EQ(Geom::Randomize(3, 3), 3);
    EXPECT_EQ(Geom::Randomize(5, 2), 5);
    // The width of this range, 4294967295, does not fit in an int, so it cannot be computed as a
    // plain int difference.
    const int wide = Geom::Randomize(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
}

TEST_F(GeomRandom, SeedReproducesTheSequence) {
    std::vector<int> first, second;
    Geom::Seed(7u);
    for (int i = 0; i < 20; ++i) first.push_back(Geom::Randomize(0, 1000));
    Geom::Seed(7u);
    for (int i = 0; i < 20; ++i) second.push_back(Geom::Randomize(0, 1000));
    EXPECT_EQ(first, second);
}

// The reduction is ours, so a seed gives the same numbers with every standard library:
// the first output of the default-seeded engine is 3499211612.
TEST(GeomRandomGenerator, DrawsAreLibraryIndependent) {
    Geom::Random random(5489u);
    // 3499211612 modulo 1000 is 612. A change to the reduction breaks this number even if the
    // draws stay evenly spread.
    EXPECT_EQ(random.Range(0, 1000), 612);
    Geom::Seed(5489u);
    EXPECT_EQ(Geom::Randomize(0, 1000), 612) << "the logic stream starts where a fresh one does";
}

TEST_F(GeomRandom, DirectionAndCoinFlips) {
    std::set<int> directions;
    int zeros = 0, ones = 0;
    for (int i = 0; i < kDraws; ++i) {
        directions.insert(Geom::RandomDirection());
        zeros += Geom::RandomResult0();
        ones += Geom::RandomResult1();
    }
    EXPECT_EQ(directions, (std::set<int>{Geom::left, Geom::right}));
    EXPECT_GT(zeros, 0);
    EXPECT_LT(zeros, kDraws);
    EXPECT_GT(ones, 0);
    EXPECT_LT(ones, kDraws);
}

TEST_F(GeomRandom, SelectRandomRangeSkipsZeroWeights) {
    struct Case {
        std::vector<int> weights;
        int only;
    };
    // A negative weight counts as zero, so {-5, 2} can give just index 1. With no positive weight
    // at all, or no weights, the result is index 0.
    const std::vector<Case> cases = {
        {{0, 0, 5}, 2}, {{}, 0}, {{0, 0}, 0}, {{7}, 0}, {{-5, 2}, 1}, {{3, 0, -1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case of " << c.weights.size());
        for (int i = 0; i < 200; ++i) ASSERT_EQ(Geom::SelectRandomRange(c.weights), c.only);
    }
}

TEST_F(GeomRandom, SelectRandomRangeFollowsTheWeights) {
    const std::vector<int> weights = {1, 3};
    int second = 0;
    for (int i = 0; i < kDraws * 2; ++i) second += Geom::SelectRandomRange(weights) == 1;
    // Index 1 holds 3 of 4 parts, so 3000 of the 4000 draws are expected. The allowance of 200 is
    // about seven standard deviations.
    EXPECT_NEAR(second, kDraws * 2 * 3 / 4, kDraws / 10);
}

TEST_F(GeomRandom, SelectRandomObjectPicksAnElement) {
    const std::vector<int> values = {7, 8, 9};
    const std::array<const char*, 2> names = {"sol", "sag"};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(Geom::SelectRandomObject(values));
        const char* name = Geom::SelectRandomObject(names);
        ASSERT_TRUE(name == names[0] || name == names[1]);
    }
    EXPECT_EQ(seen, (std::set<int>{7, 8, 9}));
    // An empty container gives a value-initialised element, here 0, instead of reading past the
    // end.
    EXPECT_EQ(Geom::SelectRandomObject(std::vector<int>{}), 0);
}

// Tells whether value is a multiple of step, within a thousandth of a step. Comparing with the
// nearest whole number accepts rounding errors in both directions, such as 26.9999 steps as well
// as 27.0001.
bool IsWhole(float value, float step) {
    const float steps = value / step;
    return std::abs(steps - std::round(steps)) < 1e-3f;
}

TEST_F(GeomRandom, RandomPointsLieAtWholeDegrees) {
    const glm::vec2 origin(44.0f, 0.0f);
    for (int i = 0; i < 200; ++i) {
        const glm::vec2 p = Geom::RandomPoint(origin, 3.0f);
        ASSERT_NEAR(glm::distance(p, origin), 3.0f, 1e-4f);
        ASSERT_TRUE(IsWhole(Geom::PointAngle360(p, origin), 1.0f));
    }
}

TEST_F(GeomRandom, MakeRandomPointRadiusSteps) {
    struct Case {
        float minRadius, maxRadius, scale;
        float low, high, step;  // radius in [low, high) in steps of step
    };
    // The radii are multiplied by the scale and cut to integers. With scale 1, 2.7 and 5.9 become
    // 2 and 5, so radii 2, 3 and 4 occur; with scale 10 they become 27 and 59, so 2.7 to 5.8
    // occur. Equal radii leave an empty range, which gives the minimum.
    const std::vector<Case> cases = {
        {2.7f, 5.9f, 1.0f, 2.0f, 5.0f, 1.0f},
        {2.7f, 5.9f, 10.0f, 2.7f, 5.9f, 0.1f},
        {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
    };
    const glm::vec2 centre(10.0f, -2.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minRadius << ".." << c.maxRadius << " x" << c.scale);
        for (int i = 0; i < 200; ++i) {
            const glm::vec2 p =
                c.scale == 1.0f ? Geom::MakeRandomPoint(centre, c.minRadius, c.maxRadius)
                                : Geom::MakeRandomPoint(centre, c.minRadius, c.maxRadius, c.scale);
            const float r = glm::distance(p, centre);
            ASSERT_GE(r, c.low - 1e-4f);
            // The largest radius is one step below high; for the empty range that would fall under
            // low, hence the max.
            ASSERT_LE(r, std::max(c.low, c.high - c.step) + 1e-4f);
            ASSERT_TRUE(IsWhole(r, c.step));
            // At the centre itself there is no angle to measure.
            if (r > 1e-3f) {
                ASSERT_TRUE(IsWhole(Geom::PointAngle360(p, centre), 1.0f));
            }
        }
    }
    // No scale to step by.
    EXPECT_NEAR(glm::distance(Geom::MakeRandomPoint(centre, 2.0f, 4.0f, 0.0f), centre), 2.0f,
                1e-4f);
}

TEST_F(GeomRandom, MakeRandomPointInACone) {
    // The cone points along +x, so PointAngle reads the offset from its axis directly. 30 is the
    // reach to each side, and both ranges leave out their upper end: angles run from -30 to 29 and
    // distances from 5 to 9.
    const glm::vec2 origin(44.0f, 0.0f), direction(1.0f, 0.0f);
    for (int i = 0; i < 500; ++i) {
        const glm::vec2 p = Geom::MakeRandomPoint(origin, direction, 30, 5, 10);
        const float d = glm::distance(p, origin);
        ASSERT_GE(d, 5.0f - 1e-4f);
        ASSERT_LE(d, 9.0f + 1e-4f);
        ASSERT_TRUE(IsWhole(d, 1.0f));
        const float angle = Geom::PointAngle(p, origin);
        ASSERT_GE(angle, -30.0f - 1e-3f);
        ASSERT_LE(angle, 29.0f + 1e-3f);
    }
}

TEST(GeomRandomFloat, StepsFromTheGivenGenerator) {
    Geom::Random a(99u), b(99u);
    for (int i = 0; i < 200; ++i) {
        // The bounds scale to -15.5 and 15.5 and are cut towards zero to -15 and 15, so values run
        // from -1.5 to 1.4. The second generator has the same seed and must give the same values.
        const float value = Geom::MakeRandomFloat(-1.55f, 1.55f, 10.0f, a);
        ASSERT_EQ(value, Geom::MakeRandomFloat(-1.55f, 1.55f, 10.0f, b));
        ASSERT_GE(value, -1.5f - 1e-5f);
        ASSERT_LE(value, 1.4f + 1e-5f);
        ASSERT_TRUE(IsWhole(value, 0.1f));
    }
    // A scale of 0 gives no steps to draw from, so the minimum comes back.
    EXPECT_FLOAT_EQ(Geom::MakeRandomFloat(0.5f, 2.0f, 0.0f, a), 0.5f);
    // No generator is passed here, so just the range is checked and not a value.
    const float fresh = Geom::MakeRandomFloat(0.0f, 1.0f, 100.0f);
    EXPECT_GE(fresh, 0.0f);
    EXPECT_LT(fresh, 1.0f);
}

}  // namespace
