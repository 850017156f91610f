/*
 * Checks the flat area tests of Geom: point in polygon, circle against polygon, point in circle
 * and point in a band along a segment. The larger tests are tables of input and expected answer,
 * run through a loop that names the failing point. Many entries lie exactly on a border, because
 * the choice between strict and inclusive comparison is what they pin down.
 */
#include <gtest/gtest.h>

#include <vector>

#include "match/geom.h"

namespace {

// The vertices go round the border without repeating the first one; the edge from last to first is
// implied.
const std::vector<glm::vec2> kSquare = {{0.0f, 0.0f}, {4.0f, 0.0f}, {4.0f, 4.0f}, {0.0f, 4.0f}};
// An L: the square without its upper right 3x3 block.
const std::vector<glm::vec2> kConcave = {{0.0f, 0.0f}, {4.0f, 0.0f}, {4.0f, 1.0f},
                                         {1.0f, 1.0f}, {1.0f, 4.0f}, {0.0f, 4.0f}};

TEST(GeomAreas, PointInPolygonEvenOdd) {
    struct Case {
        const std::vector<glm::vec2>* polygon;
        glm::vec2 point;
        bool expected;
    };
    const std::vector<Case> cases = {
        {&kSquare, {2.0f, 2.0f}, true},
        {&kSquare, {5.0f, 2.0f}, false},
        {&kSquare, {-1.0f, 2.0f}, false},
        {&kSquare, {2.0f, 4.5f}, false},
        // Half-open edges: the left side belongs to the square, the right side does not.
        {&kSquare, {0.0f, 2.0f}, true},
        {&kSquare, {4.0f, 2.0f}, false},
        {&kConcave, {0.5f, 3.0f}, true},
        {&kConcave, {3.0f, 0.5f}, true},
        {&kConcave, {2.0f, 2.0f}, false},
        // A ray from here crosses the polygon twice.
        {&kConcave, {-1.0f, 0.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(Geom::PointInPolygon(c.point, *c.polygon), c.expected);
    }
}

TEST(GeomAreas, DegeneratePolygonsAreNeverEntered) {
    EXPECT_FALSE(Geom::PointInPolygon({0.0f, 0.0f}, {}));
    // Three equal vertices make edges of zero length, so even the point they share is not inside.
    const std::vector<glm::vec2> collapsed(3, glm::vec2(1.0f));
    EXPECT_FALSE(Geom::PointInPolygon(glm::vec2(1.0f), collapsed));
    EXPECT_FALSE(Geom::CircleInPolygon({0.0f, 0.0f}, 5.0f, {}));
}

TEST(GeomAreas, CircleInPolygonTouchesEdgesStrictly) {
    struct Case {
        glm::vec2 centre;
        float radius;
        bool expected;
    };
    // A centre inside is enough, even with radius 0. From outside, the radius must exceed the
    // distance: (5, 2) is 1 away, so 1.5 reaches and 1.0 does not. The corner (4, 4) is about
    // 1.414 from (5, 5), which falls between the radii 1.4 and 1.5.
    const std::vector<Case> cases = {
        {{2.0f, 2.0f}, 0.0f, true},
        {{5.0f, 2.0f}, 1.5f, true},
        {{5.0f, 2.0f}, 1.0f, false},
        // Near a corner only the clamped edge end is in reach.
        {{5.0f, 5.0f}, 1.5f, true},
        {{5.0f, 5.0f}, 1.4f, false},
        // The closing edge from the last vertex back to the first.
        {{-0.5f, 2.0f}, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.centre.x << "," << c.centre.y << " r " << c.radius);
        EXPECT_EQ(Geom::CircleInPolygon(c.centre, c.radius, kSquare), c.expected);
    }
}

TEST(GeomAreas, PointInCircleIsStrict) {
    EXPECT_TRUE(Geom::PointInCircle({0.5f, 0.0f}, {0.0f, 0.0f}, 1.0f));
    EXPECT_FALSE(Geom::PointInCircle({1.0f, 0.0f}, {0.0f, 0.0f}, 1.0f));
}

TEST(GeomAreas, PointInRegionStrictAcrossInclusiveAlong) {
    const glm::vec2 start(0.0f), stop(4.0f, 0.0f);
    struct Case {
        glm::vec2 point;
        bool expected;
    };
    // The last argument is the full width, so 2 leaves less than 1 to each side: 0.9 is in and 1.0
    // is out. Along the segment both ends count, but 0.01 past either is out.
    const std::vector<Case> cases = {
        {{2.0f, 0.9f}, true},    {{2.0f, -0.9f}, true}, {{2.0f, 1.0f}, false},
        {{4.0f, 0.5f}, true},    {{0.0f, -0.5f}, true}, {{4.01f, 0.0f}, false},
        {{-0.01f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(Geom::PointInRegion(c.point, start, stop, 2.0f), c.expected);
    }
}

}  // namespace
