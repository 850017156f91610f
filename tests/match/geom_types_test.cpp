/*
 * Checks the geometric value types and the two direction sets against results worked out by hand.
 * Each test builds its own objects, but several change them step by step, so later expectations
 * depend on the earlier calls. Only the direction sets are shared state, and they are initialised
 * before they are read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "geom_test_support.h"
#include "match/direction_sets.h"
#include "match/geom.h"

using geom_test::Near;

namespace {

TEST(GeomSegment, DerivedValues) {
    const Segment s{{1.0f, 1.0f}, {4.0f, 5.0f}};
    EXPECT_TRUE(Near(s.center(), {2.5f, 3.0f}));
    EXPECT_TRUE(Near(s.direction(), {0.6f, 0.8f}));
    EXPECT_FLOAT_EQ(s.length(), 5.0f);
}

// Each end's offset from the centre is multiplied by the rate. With centre (2, 0) and rate 2, the
// offsets of -2 and 2 become -4 and 4, so the ends land at -2 and 6.
TEST(GeomSegment, ScaleKeepsTheCentre) {
    struct Case {
        float rate;
        Segment expected;
    };
    const std::vector<Case> cases = {
        {0.5f, {{1.0f, 0.0f}, {3.0f, 0.0f}}},
        {2.0f, {{-2.0f, 0.0f}, {6.0f, 0.0f}}},
        {1.0f, {{0.0f, 0.0f}, {4.0f, 0.0f}}},
        // A negative rate swaps the ends.
        {-1.0f, {{4.0f, 0.0f}, {0.0f, 0.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        Segment s{{0.0f, 0.0f}, {4.0f, 0.0f}};
        s.Scale(c.rate);
        EXPECT_TRUE(Near(s.start, c.expected.start));
        EXPECT_TRUE(Near(s.stop, c.expected.stop));
    }
}

TEST(GeomSegment, RotateTurnsAboutTheCentreAndMoveShifts) {
    Segment s{{0.0f, 0.0f}, {4.0f, 0.0f}};
    // About the centre (2, 0) the start's offset (-2, 0) turns into (0, -2), giving (2, -2).
    s.Rotate(90.0f);
    EXPECT_TRUE(Near(s.start, {2.0f, -2.0f}));
    EXPECT_TRUE(Near(s.stop, {2.0f, 2.0f}));
    s.Move({-1.0f, 0.0f}, 2.0f);
    EXPECT_TRUE(Near(s.start, {0.0f, -2.0f}));
    EXPECT_TRUE(Near(s.stop, {0.0f, 2.0f}));
}

TEST(GeomRegion, CornersContainsAndClosest) {
    // Width 2 puts the corners 1 m either side of the axis. They run round the outline: left and
    // right at the start, then right and left at the stop.
    const Region region{2.0f, {0.0f, 0.0f}, {4.0f, 0.0f}};
    const std::array<glm::vec2, 4> expected = {glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, -1.0f),
                                               glm::vec2(4.0f, -1.0f), glm::vec2(4.0f, 1.0f)};
    const auto corners = region.corners();
    for (size_t i = 0; i < corners.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Near(corners[i], expected[i]));
    }
    EXPECT_TRUE(Near(region.center(), {2.0f, 0.0f}));
    EXPECT_FLOAT_EQ(region.length(), 4.0f);
    EXPECT_TRUE(region.Contains({3.0f, 0.5f}));
    EXPECT_FALSE(region.Contains({5.0f, 0.0f}));
    // Unclamped: beyond the stop end.
    EXPECT_TRUE(Near(region.GetClosest({6.0f, 3.0f}), {6.0f, 0.0f}));
}

TEST(GeomRadar, TrapezoidFromEyeToTarget) {
    Radar radar{2.0f, 6.0f, {0.0f, 0.0f}, {0.0f, 10.0f}};
    const std::array<glm::vec2, 4> expected = {glm::vec2(-1.0f, 0.0f), glm::vec2(1.0f, 0.0f),
                                               glm::vec2(3.0f, 10.0f), glm::vec2(-3.0f, 10.0f)};
    const auto corners = radar.corners();
    for (size_t i = 0; i < corners.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Near(corners[i], expected[i]));
    }
    // The half width grows from 1 at the eye to 3 at the target, so it is 2.8 at distance 9 and
    // 1.2 at distance 1. That is why the sideways offset 2.5 is inside at the first and outside at
    // the second.
    EXPECT_TRUE(radar.InArea({0.0f, 5.0f}));
    EXPECT_TRUE(radar.InArea({2.5f, 9.0f}));
    EXPECT_FALSE(radar.InArea({2.5f, 1.0f}));
    EXPECT_FALSE(radar.InArea({0.0f, 11.0f}));

    EXPECT_TRUE(Near(radar.center(), {0.0f, 5.0f}));
    // The eye stays put and the target slides along the same direction.
    radar.SetLength(4.0f);
    EXPECT_TRUE(Near(radar.targetPoint, {0.0f, 4.0f}));
    EXPECT_FLOAT_EQ(radar.length(), 4.0f);
}

TEST(GeomPlane3D, KeepsTheGivenNormalAndBuildsANormalisedPlane) {
    const Plane3D wall({0.0f, 2.0f, 0.0f}, {1.0f, 3.0f, 1.0f});
    EXPECT_TRUE(Near(wall.direction, {0.0f, 2.0f, 0.0f}));
    EXPECT_TRUE(Near(wall.position, {1.0f, 3.0f, 1.0f}));
    EXPECT_TRUE(Near(wall.plane.normal, {0.0f, 1.0f, 0.0f}));
    // The distance is minus the dot product of unit normal and position, so points on the normal's
    // side measure positive: height 4 is 1 above the plane at 3.
    EXPECT_FLOAT_EQ(wall.plane.distance, -3.0f);
    EXPECT_FLOAT_EQ(wall.plane.GetDistanceToPoint({5.0f, 4.0f, 5.0f}), 1.0f);

    // A zero normal stays zero, which also makes the distance 0 instead of NaN.
    const Plane degenerate(glm::vec3(0.0f), glm::vec3(1.0f));
    EXPECT_TRUE(Near(degenerate.normal, glm::vec3(0.0f)));
    EXPECT_FLOAT_EQ(degenerate.distance, 0.0f);
}

TEST(GeomVectorSets, SidesAreQuarterTurnsOfForward) {
    Vector::Initialize();
    EXPECT_TRUE(Near(Vector::attack.forward, {1.0f, 0.0f}));
    EXPECT_TRUE(Near(Vector::defence.forward, {-1.0f, 0.0f}));
    // Left and right belong to the side that is attacking: left is +y for attack but -y for
    // defence.
    for (const VectorData* set : {&Vector::attack, &Vector::defence}) {
        EXPECT_TRUE(Near(set->back, -set->forward));
        EXPECT_TRUE(Near(set->left, Geom::RotateDirection(set->forward, 90.0f)));
        EXPECT_TRUE(Near(set->right, Geom::RotateDirection(set->forward, -90.0f)));
    }
}

}  // namespace
