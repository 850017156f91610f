/*
 * Pins down the Geom functions with small inputs whose results can be worked out by hand, from
 * normalising and ground conversion to rotation, turn sides and angles. The tests share no state,
 * and the longer ones loop over a table and open a SCOPED_TRACE so that a failure names its row.
 * Together the rows fix the conventions: angles are in degrees, a positive angle turns x towards
 * y, and a ground point holds world x and z.
 */
#include "match/geom.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "geom_test_support.h"

using geom_test::Near;

namespace {

// A zero vector has no direction, so it must come back as zero instead of the NaN that dividing by
// its length would give. The pointer overloads write the result into their argument.
TEST(GeomBasics, NormalizeKeepsZeroAndOverwritesInPlace) {
    EXPECT_TRUE(Near(Geom::Normalize(glm::vec2(0.0f)), glm::vec2(0.0f)));
    EXPECT_TRUE(Near(Geom::Normalize(glm::vec3(0.0f)), glm::vec3(0.0f)));
    EXPECT_TRUE(Near(Geom::Normalize(glm::vec2(3.0f, 4.0f)), {0.6f, 0.8f}));

    glm::vec2 v(0.0f, -5.0f);
    Geom::Normalize(&v);
    EXPECT_TRUE(Near(v, {0.0f, -1.0f}));
    glm::vec2 zero(0.0f);
    Geom::Normalize(&zero);
    EXPECT_TRUE(Near(zero, glm::vec2(0.0f)));
}

TEST(GeomBasics, GroundAndHeightConversions) {
    EXPECT_TRUE(Near(Geom::V2({1.0f, 2.0f, 3.0f}), {1.0f, 3.0f}));
    EXPECT_TRUE(Near(Geom::V3({1.0f, 3.0f}, 0.13f), {1.0f, 0.13f, 3.0f}));
}

TEST(GeomBasics, MovePointGoesTheDistanceTowardsStop) {
    // The distance is not capped at stop: (1, 1) to (4, 5) is 5 long, so 10 goes twice as far and
    // ends at (7, 9).
    EXPECT_TRUE(
        Near(Geom::MovePoint(glm::vec2(1.0f, 1.0f), glm::vec2(4.0f, 5.0f), 10.0f), {7.0f, 9.0f}));
    // A negative distance moves away from stop.
    EXPECT_TRUE(Near(Geom::MovePoint(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 2.0f), -1.0f),
                     {0.0f, 0.0f, -1.0f}));
    // No direction to move in.
    EXPECT_TRUE(Near(Geom::MovePoint(glm::vec2(2.0f), glm::vec2(2.0f), 3.0f), glm::vec2(2.0f)));
}

TEST(GeomBasics, CombinationsAndProjections) {
    EXPECT_TRUE(Near(Geom::VectorCombine(glm::vec2(1.0f, 2.0f), glm::vec2(3.0f, 4.0f), 2.0f, -1.0f),
                     {-1.0f, 0.0f}));
    EXPECT_TRUE(Near(Geom::VectorCombine(glm::vec3(1.0f), glm::vec3(0.0f, 1.0f, 0.0f), 0.5f),
                     {1.0f, 1.5f, 1.0f}));
    // The offset from (1, 1) is (4, 6), and its dot product with (0, 1) is 6.
    EXPECT_FLOAT_EQ(Geom::PointProject({5.0f, 7.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}), 6.0f);
    EXPECT_FLOAT_EQ(Geom::XDistance({1.0f, 5.0f}, {-2.0f, 1.0f}), 3.0f);
    EXPECT_FLOAT_EQ(Geom::YDistance({1.0f, 5.0f}, {-2.0f, 1.0f}), 4.0f);
}

TEST(GeomBasics, IsBetweenIsStrictInsideIsInclusive) {
    struct Case {
        float value;
        bool between;
        bool inside;
    };
    for (const Case& c : std::vector<Case>{
             {0.5f, true, true}, {0.0f, false, true}, {1.0f, false, true}, {1.5f, false, false}}) {
        SCOPED_TRACE(c.value);
        // The argument orders differ: IsBetween takes the limits first, Inside takes the value
        // first.
        EXPECT_EQ(Geom::IsBetween(0.0f, 1.0f, c.value), c.between);
        EXPECT_EQ(Geom::Inside(c.value, 0.0f, 1.0f), c.inside);
    }
    EXPECT_FLOAT_EQ(Geom::ClampValue(-2.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Geom::ClampValue(2.0f, 0.0f, 1.0f), 1.0f);
}

TEST(GeomRotation, PositiveAnglesTurnXTowardsY) {
    struct Case {
        glm::vec2 point, axis;
        float angle;
        glm::vec2 expected;
    };
    const std::vector<Case> cases = {
        {{1.0f, 0.0f}, {0.0f, 0.0f}, 90.0f, {0.0f, 1.0f}},
        {{1.0f, 0.0f}, {0.0f, 0.0f}, -90.0f, {0.0f, -1.0f}},
        {{1.0f, 0.0f}, {0.0f, 0.0f}, 45.0f, {0.70710678f, 0.70710678f}},
        {{2.0f, 1.0f}, {1.0f, 1.0f}, 180.0f, {0.0f, 1.0f}},
        {{55.0f, 3.75f}, {55.0f, 0.0f}, 90.0f, {51.25f, 0.0f}},
        {{3.0f, -2.0f}, {1.0f, 1.0f}, 360.0f, {3.0f, -2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_TRUE(Near(Geom::RotatePoint(c.point, c.axis, c.angle), c.expected));
        glm::vec2 p = c.point;
        Geom::RotatePoint(&p, c.axis, c.angle);
        EXPECT_TRUE(Near(p, c.expected));
    }
    // Quarter turns are exact.
    EXPECT_EQ(Geom::RotatePoint(glm::vec2(1.0f, 0.0f), glm::vec2(0.0f), 90.0f),
              glm::vec2(0.0f, 1.0f));
    // The result is a unit vector even though the input has length 2.
    EXPECT_TRUE(Near(Geom::RotateDirection({2.0f, 0.0f}, 90.0f), {0.0f, 1.0f}));
}

// The side follows the sign of the cross product: (0.6, 0.8) against (0.8, -0.6) gives -1, so
// right. Equal and opposite directions both give 0, and those ties must go right.
TEST(GeomRotation, TurnDirectionPrefersTheNearerSideAndRightOnTies) {
    struct Case {
        glm::vec2 direction, target;
        int expected;
    };
    const std::vector<Case> cases = {
        {{1.0f, 0.0f}, {0.0f, 1.0f}, Geom::left},   {{1.0f, 0.0f}, {0.0f, -1.0f}, Geom::right},
        {{1.0f, 0.0f}, {-1.0f, 0.0f}, Geom::right}, {{1.0f, 0.0f}, {1.0f, 0.0f}, Geom::right},
        {{0.0f, 1.0f}, {-1.0f, 0.2f}, Geom::left},  {{0.6f, 0.8f}, {0.8f, -0.6f}, Geom::right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction.x << "," << c.direction.y << " -> "
                                        << c.target.x << "," << c.target.y);
        EXPECT_EQ(Geom::GetTurnDirection(c.direction, c.target), c.expected);
    }
}

// PointAngle keeps the sign and PointAngle360 adds a full turn to negative angles, so (6, 4) about
// (5, 5) is -45 or 315. The row with -0.0f matters because atan2 of a negative zero would give
// -180, while the expected end of the range is +180.
TEST(GeomAngles, PointAngleRanges) {
    struct Case {
        glm::vec2 point, axis;
        float angle, angle360;
    };
    const std::vector<Case> cases = {
        {{1.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, 0.0f},
        {{0.0f, 1.0f}, {0.0f, 0.0f}, 90.0f, 90.0f},
        {{-1.0f, 0.0f}, {0.0f, 0.0f}, 180.0f, 180.0f},
        {{-1.0f, -0.0f}, {0.0f, 0.0f}, 180.0f, 180.0f},
        {{0.0f, -1.0f}, {0.0f, 0.0f}, -90.0f, 270.0f},
        {{6.0f, 4.0f}, {5.0f, 5.0f}, -45.0f, 315.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_NEAR(Geom::PointAngle(c.point, c.axis), c.angle, 1e-4f);
        EXPECT_NEAR(Geom::PointAngle360(c.point, c.axis), c.angle360, 1e-4f);
    }
    // Just below zero must not round up to 360.
    const float tiny = Geom::PointAngle360({1.0f, -1e-9f}, {0.0f, 0.0f});
    // The angle is about -6e-8 degrees, and adding 360 to that in float gives exactly 360, outside
    // the half-open range.
    EXPECT_GE(tiny, 0.0f);
    EXPECT_LT(tiny, 360.0f);
}

// In the first five rows a and b are equally far from the axis, so the triangle is isosceles. For
// example (1, 0) and (0.5, 0.866) have radius 1 and chord 1, which makes it equilateral and the
// angle 60.
TEST(GeomAngles, PointsAngleIsTheApexAngle) {
    struct Case {
        glm::vec2 a, b, axis;
        float expected;
    };
    const std::vector<Case> cases = {
        {{1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, 90.0f},
        {{1.0f, 0.0f}, {-1.0f, 0.0f}, {0.0f, 0.0f}, 180.0f},
        {{1.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, 0.0f},
        {{3.0f, 2.0f}, {2.0f, 3.0f}, {2.0f, 2.0f}, 90.0f},
        {{1.0f, 0.0f}, {0.5f, 0.8660254f}, {0.0f, 0.0f}, 60.0f},
        // b farther out than any apex angle allows: the cosine is clamped, not NaN.
        {{1.0f, 0.0f}, {-5.0f, 0.0f}, {0.0f, 0.0f}, 180.0f},
        // No radius.
        {{2.0f, 2.0f}, {3.0f, 3.0f}, {2.0f, 2.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // The tolerance is wider than elsewhere because turning a cosine back into an angle
        // magnifies rounding near 0 and 180.
        EXPECT_NEAR(Geom::PointsAngle(c.a, c.b, c.axis), c.expected, 1e-2f);
    }
    // The angle has no sign: a turn by -30 is reported as 30.
    EXPECT_NEAR(Geom::DirectionsAngle({1.0f, 0.0f}, Geom::RotateDirection({1.0f, 0.0f}, -30.0f)),
                30.0f, 1e-2f);
}

TEST(GeomAngles, CcwSign) {
    EXPECT_EQ(Geom::CCW({0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}), 1);
    EXPECT_EQ(Geom::CCW({0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, -1.0f}), -1);
    EXPECT_EQ(Geom::CCW({0.0f, 0.0f}, {1.0f, 0.0f}, {3.0f, 0.0f}), 0);
}

TEST(GeomAngles, DirectionEqualityComparesDoubledVectors) {
    // Doubled, the two are 0.2 apart.
    EXPECT_TRUE(Geom::isDirectionEqual(glm::vec2(1.0f, 0.0f), glm::vec2(1.0f, 0.1f), 0.25f));
    // Without the doubling the gap would be 0.1 and would pass this tolerance.
    EXPECT_FALSE(Geom::isDirectionEqual(glm::vec2(1.0f, 0.0f), glm::vec2(1.0f, 0.1f), 0.15f));
    EXPECT_TRUE(
        Geom::isDirectionEqual(glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0.0f, 1.0f, 0.1f), 0.25f));
    // Even identical vectors are unequal at a tolerance of zero, so callers need a positive one.
    EXPECT_FALSE(Geom::isDirectionEqual(glm::vec3(0.0f), glm::vec3(0.0f), 0.0f));
}

}  // namespace
