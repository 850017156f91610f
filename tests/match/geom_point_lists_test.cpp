/*
 * Checks Geom's helpers for lists of points and its limit functions. The list helpers measure,
 * reverse, sort and search 2D and 3D points; the tests fix what happens with empty lists and equal
 * distances, where the input order decides. The limit functions come in two forms, one returning
 * the result and one changing the value through a pointer, and both must give the same numbers.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "geom_test_support.h"
#include "match/geom.h"

using geom_test::Near;

namespace {

TEST(GeomPointLists, PathLength) {
    // The legs are 5, from the 3-4-5 triangle, and 4, which makes 9. With fewer than two points
    // there is no leg and the length is 0.
    const std::vector<glm::vec2> path = {{0.0f, 0.0f}, {3.0f, 4.0f}, {3.0f, 0.0f}};
    EXPECT_FLOAT_EQ(Geom::CalcPathLength(path), 9.0f);
    EXPECT_FLOAT_EQ(Geom::CalcPathLength(std::vector<glm::vec2>{{1.0f, 1.0f}}), 0.0f);
    EXPECT_FLOAT_EQ(Geom::CalcPathLength(std::vector<glm::vec3>{}), 0.0f);
    const std::vector<glm::vec3> lifted = {glm::vec3(0.0f), {0.0f, 2.0f, 0.0f}, {0.0f, 2.0f, 1.0f}};
    EXPECT_FLOAT_EQ(Geom::CalcPathLength(lifted), 3.0f);
}

TEST(GeomPointLists, ReserveOrderReverses) {
    const std::vector<glm::vec2> path = {{1.0f, 0.0f}, {2.0f, 0.0f}, {3.0f, 0.0f}};
    EXPECT_EQ(Geom::ReserveOrder(path),
              (std::vector<glm::vec2>{{3.0f, 0.0f}, {2.0f, 0.0f}, {1.0f, 0.0f}}));
    EXPECT_TRUE(Geom::ReserveOrder(std::vector<glm::vec3>{}).empty());
}

TEST(GeomPointLists, SortPointsIsStableOnEqualDistances) {
    // The distances from the origin are 2, 1, 2, 1, 2, so the points at 1 come first and each
    // group keeps its input order. An unstable sort could swap points within a group.
    const std::vector<glm::vec2> points = {
        {0.0f, 2.0f}, {1.0f, 0.0f}, {-2.0f, 0.0f}, {0.0f, -1.0f}, {2.0f, 0.0f}};
    const std::vector<glm::vec2> expected = {
        {1.0f, 0.0f}, {0.0f, -1.0f}, {0.0f, 2.0f}, {-2.0f, 0.0f}, {2.0f, 0.0f}};
    EXPECT_EQ(Geom::SortPoints(points, glm::vec2(0.0f)), expected);

    const std::vector<glm::vec3> points3 = {
        {0.0f, 0.0f, 5.0f}, {0.0f, 1.0f, 0.0f}, glm::vec3(0.0f)};
    EXPECT_EQ(Geom::SortPoints(points3, glm::vec3(0.0f)),
              (std::vector<glm::vec3>{glm::vec3(0.0f), {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 5.0f}}));
}

TEST(GeomPointLists, GetNearPointTakesTheEarliestOfTheNearest) {
    const std::vector<glm::vec2> points = {{3.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}};
    EXPECT_EQ(Geom::GetNearPoint(glm::vec2(0.0f), points), glm::vec2(0.0f, 1.0f));
    const std::vector<glm::vec3> points3 = {{0.0f, 0.0f, 2.0f}, {0.0f, 2.0f, 0.0f}};
    // Both points are 2 away, so a search that also replaced its choice on equal distance would
    // return the second.
    EXPECT_EQ(Geom::GetNearPoint(glm::vec3(0.0f), points3), glm::vec3(0.0f, 0.0f, 2.0f));
    // An empty list gives the zero point, not the reference point.
    EXPECT_EQ(Geom::GetNearPoint(glm::vec2(5.0f), std::vector<glm::vec2>{}), glm::vec2(0.0f));
}

TEST(GeomLimits, ScalarLimitByValueAndInPlace) {
    struct Case {
        float value, expected;
    };
    for (const Case& c : std::vector<Case>{{-1.0f, 0.0f}, {0.5f, 0.5f}, {3.0f, 2.0f}}) {
        SCOPED_TRACE(c.value);
        EXPECT_FLOAT_EQ(Geom::ApplyLimit(c.value, 0.0f, 2.0f), c.expected);
        float value = c.value;
        Geom::ApplyLimit(&value, 0.0f, 2.0f);
        EXPECT_FLOAT_EQ(value, c.expected);
    }
}

TEST(GeomLimits, ComponentLimitsAreSymmetricAroundZero) {
    // Each component is held between minus and plus the limit's magnitude, so -7 with limit 3 or
    // -3 becomes -3, and with limit 10 it stays.
    const glm::vec2 v(5.0f, -7.0f);
    // A negative limit means its magnitude.
    EXPECT_TRUE(Near(Geom::ApplyLimit(v, 2.0f, -3.0f), {2.0f, -3.0f}));
    EXPECT_TRUE(Near(Geom::ApplyXLimit(v, 1.0f), {1.0f, -7.0f}));
    EXPECT_TRUE(Near(Geom::ApplyYLimit(v, 10.0f), {5.0f, -7.0f}));
    EXPECT_TRUE(Near(Geom::ApplyYLimit(v, 4.0f), {5.0f, -4.0f}));

    glm::vec2 both = v, onlyX = v, onlyY = v;
    Geom::ApplyLimit(&both, 2.0f, 3.0f);
    Geom::ApplyXLimit(&onlyX, -1.0f);
    Geom::ApplyYLimit(&onlyY, 4.0f);
    EXPECT_TRUE(Near(both, {2.0f, -3.0f}));
    EXPECT_TRUE(Near(onlyX, {1.0f, -7.0f}));
    EXPECT_TRUE(Near(onlyY, {5.0f, -4.0f}));
}

}  // namespace
