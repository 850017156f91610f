/*
 * Checks Geom's work on lines, segments, planes and rays: closest points, distances, crossings and
 * hit tests. The inputs are mostly on or parallel to an axis, so the expected values can be worked
 * out by hand. Functions that return a point through a reference are given a marker value first,
 * which shows whether they write it on failure too. Parallel, zero-length and touching inputs are
 * included because these are where the formulas divide by zero or depend on a strict comparison.
 */
#include <gtest/gtest.h>

#include <vector>

#include "geom_test_support.h"
#include "match/geom.h"

using geom_test::Near;

namespace {

TEST(GeomLines, ClosestPointsOnLinesAndSegments) {
    // A direction need not be unit length.
    EXPECT_TRUE(
        Near(Geom::PointLineClosest(glm::vec2(3.0f, 4.0f), glm::vec2(0.0f), glm::vec2(2.0f, 0.0f)),
             {3.0f, 0.0f}));
    EXPECT_TRUE(Near(Geom::PointLineClosest(glm::vec3(1.0f, 2.0f, 3.0f), glm::vec3(0.0f),
                                            glm::vec3(0.0f, 0.0f, 5.0f)),
                     {0.0f, 0.0f, 3.0f}));
    EXPECT_FLOAT_EQ(
        Geom::PointLineDist(glm::vec2(3.0f, 4.0f), glm::vec2(0.0f), glm::vec2(-1.0f, 0.0f)), 4.0f);

    // The flag decides whether the result is held to the segment. Projecting (6, 1) gives (6, 0),
    // at distance 1; with the flag set it is pulled back to the end (4, 0), at distance sqrt(2 * 2
    // + 1 * 1) = sqrt(5).
    const glm::vec2 start(0.0f), stop(4.0f, 0.0f), beyond(6.0f, 1.0f);
    EXPECT_TRUE(Near(Geom::PointSegmentClosest(beyond, start, stop, false), {6.0f, 0.0f}));
    EXPECT_TRUE(Near(Geom::PointSegmentClosest(beyond, start, stop, true), {4.0f, 0.0f}));
    EXPECT_FLOAT_EQ(Geom::PointSegmentDist(beyond, start, stop, false), 1.0f);
    EXPECT_FLOAT_EQ(Geom::PointSegmentDist(beyond, start, stop, true), std::sqrt(5.0f));
    EXPECT_FLOAT_EQ(Geom::PointSegmentDist(glm::vec3(0.0f, 0.0f, -2.0f), glm::vec3(0.0f),
                                           glm::vec3(1.0f, 0.0f, 0.0f), true),
                    2.0f);
}

TEST(GeomLines, DegenerateLinesProjectOntoTheirPoint) {
    // A zero direction has no length to divide by, so the answer must be the line's own point and
    // not NaN. The segment whose ends coincide is the same case.
    EXPECT_TRUE(
        Near(Geom::PointLineClosest(glm::vec2(3.0f, 4.0f), glm::vec2(1.0f), glm::vec2(0.0f)),
             glm::vec2(1.0f)));
    EXPECT_TRUE(
        Near(Geom::PointSegmentClosest(glm::vec3(3.0f), glm::vec3(1.0f), glm::vec3(1.0f), true),
             glm::vec3(1.0f)));
}

TEST(GeomLines, PlaneDistanceIsSigned) {
    const glm::vec3 planePoint(0.0f, 2.5f, 0.0f), up(0.0f, 1.0f, 0.0f);
    // Heights are taken relative to the plane at 2.5 along its normal: 3 - 2.5 = 0.5 above, and
    // 0.13 - 2.5 = -2.37 below.
    EXPECT_FLOAT_EQ(Geom::PointPlaneDist({3.0f, 3.0f, 1.0f}, planePoint, up), 0.5f);
    EXPECT_FLOAT_EQ(Geom::PointPlaneDist({3.0f, 0.13f, 1.0f}, planePoint, up), -2.37f);
}

TEST(GeomLines, SegmentIntersectCountsTouching) {
    struct Case {
        Segment a, b;
        bool expected;
    };
    // Besides a plain crossing, a shared end point, an end resting on the other segment and a
    // collinear overlap count as intersecting. Segments that stop short or run parallel do not.
    const std::vector<Case> cases = {
        {{{0.0f, 0.0f}, {2.0f, 2.0f}}, {{0.0f, 2.0f}, {2.0f, 0.0f}}, true},
        {{{0.0f, 0.0f}, {1.0f, 0.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}}, true},
        {{{0.0f, 0.0f}, {2.0f, 0.0f}}, {{1.0f, -1.0f}, {1.0f, 0.0f}}, true},
        {{{0.0f, 0.0f}, {2.0f, 0.0f}}, {{1.0f, 1.0f}, {1.0f, 3.0f}}, false},
        {{{0.0f, 0.0f}, {1.0f, 0.0f}}, {{0.0f, 1.0f}, {1.0f, 1.0f}}, false},
        {{{0.0f, 0.0f}, {2.0f, 0.0f}}, {{1.0f, 0.0f}, {3.0f, 0.0f}}, true},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Geom::SegmentIntersect(cases[i].a, cases[i].b), cases[i].expected);
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(Geom::SegmentIntersect(cases[i].b, cases[i].a), cases[i].expected);
    }
}

TEST(GeomLines, SegmentSegmentClosestFindsTheLineCrossing) {
    struct Case {
        Segment s0, s1;
        bool onSegments;  // without linear testing
        bool onLines;     // with linear testing
        glm::vec2 point;
    };
    // With linear testing the segments are treated as endless lines, so just parallel ones fail.
    // In the case with x = 55 the second segment climbs 4 over 16, a slope of 0.25, and 11 units
    // from its start it is at 2.75.
    const std::vector<Case> cases = {
        {{{0.0f, 0.0f}, {2.0f, 2.0f}}, {{0.0f, 2.0f}, {2.0f, 0.0f}}, true, true, {1.0f, 1.0f}},
        // Meeting at an end point counts.
        {{{0.0f, 0.0f}, {1.0f, 0.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}}, true, true, {1.0f, 0.0f}},
        // The lines cross beyond the second segment.
        {{{0.0f, 0.0f}, {2.0f, 0.0f}}, {{1.0f, 1.0f}, {1.0f, 3.0f}}, false, true, {1.0f, 0.0f}},
        // ... and beyond the first.
        {{{0.0f, 0.0f}, {1.0f, 0.0f}}, {{3.0f, -1.0f}, {3.0f, 1.0f}}, false, true, {3.0f, 0.0f}},
        {{{55.0f, -3.75f}, {55.0f, 3.75f}},
         {{44.0f, 0.0f}, {60.0f, 4.0f}},
         true,
         true,
         {55.0f, 2.75f}},
        // Parallel and collinear lines never cross.
        {{{0.0f, 0.0f}, {1.0f, 0.0f}}, {{0.0f, 1.0f}, {1.0f, 1.0f}}, false, false, {0.0f, 0.0f}},
        {{{0.0f, 0.0f}, {1.0f, 0.0f}}, {{2.0f, 0.0f}, {3.0f, 0.0f}}, false, false, {0.0f, 0.0f}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        for (bool linear : {false, true}) {
            // A value no case expects, so a call that leaves the point alone is noticed. The point
            // is written even when the result is false: the crossing of the lines if there is one,
            // otherwise zero.
            glm::vec2 point(9.0f, 9.0f);
            EXPECT_EQ(Geom::SegmentSegmentClosest(c.s0, c.s1, linear, point),
                      linear ? c.onLines : c.onSegments);
            EXPECT_TRUE(Near(point, c.point));

            // The overload that takes four points must agree with the one that takes two segments.
            glm::vec2 fromPoints(9.0f, 9.0f);
            EXPECT_EQ(Geom::SegmentSegmentClosest(c.s0.start, c.s0.stop, c.s1.start, c.s1.stop,
                                                  linear, fromPoints),
                      linear ? c.onLines : c.onSegments);
            EXPECT_TRUE(Near(fromPoints, c.point));
        }
    }
}

TEST(GeomLines, ClosestPointOnSegmentIsInclusive) {
    const Segment s{{0.0f, 0.0f}, {4.0f, 0.0f}};
    // The points asked about lie on the segment's line, so what is tested is the extent along it:
    // both ends belong, and 0.01 beyond either does not.
    EXPECT_TRUE(Geom::ClosestPointOnSegment({4.0f, 0.0f}, s));
    EXPECT_TRUE(Geom::ClosestPointOnSegment({0.0f, 0.0f}, s));
    EXPECT_FALSE(Geom::ClosestPointOnSegment({4.01f, 0.0f}, s));
    EXPECT_FALSE(Geom::ClosestPointOnSegment({-0.01f, 0.0f}, s.start, s.stop));
}

TEST(GeomRays, SphereTestMeasuresFromTheStartWhenTheSphereIsBehind) {
    const glm::vec3 start(0.0f), along(1.0f, 0.0f, 0.0f);
    struct Case {
        glm::vec3 centre;
        float radius;
        bool expected;
    };
    // Ahead of the start, the distance from the line counts: 0.5 is within radius 1 and 2 is not.
    // Behind it, the distance from the start counts: 0.5 still hits, but 5 misses although the
    // line passes through the centre.
    const std::vector<Case> cases = {
        {{10.0f, 0.5f, 0.0f}, 1.0f, true},
        {{10.0f, 2.0f, 0.0f}, 1.0f, false},
        {{-0.5f, 0.0f, 0.0f}, 1.0f, true},
        // On the line behind the start but out of reach of the start itself.
        {{-5.0f, 0.0f, 0.0f}, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.centre.x);
        EXPECT_EQ(Geom::RayCastSphere(start, along, c.centre, c.radius), c.expected);
    }
}

TEST(GeomRays, PlaneIntersectOnlyAheadAndNotParallel) {
    const glm::vec3 ground(0.0f), up(0.0f, 1.0f, 0.0f);
    glm::vec3 hit(7.0f);
    // The ray drops 1 for each unit it moves along x, so from height 5 it lands 5 further on, at x
    // = 6, with z unchanged. The vector is not of unit length.
    EXPECT_TRUE(
        Geom::RayCastPlaneIntersect({1.0f, 5.0f, 2.0f}, {1.0f, -1.0f, 0.0f}, ground, up, hit));
    EXPECT_TRUE(Near(hit, {6.0f, 0.0f, 2.0f}));

    struct Case {
        glm::vec3 start, vector;
    };
    const std::vector<Case> misses = {
        {{0.0f, 5.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},      // parallel
        {{0.0f, 5.0f, 0.0f}, {1.0f, 0.00005f, 0.0f}},  // inside the parallel tolerance
        {{0.0f, 5.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},      // plane behind
        {{0.0f, 0.0f, 0.0f}, {0.0f, -1.0f, 0.0f}},     // starting on the plane
    };
    for (size_t i = 0; i < misses.size(); ++i) {
        SCOPED_TRACE(i);
        // Reset for each case, since a miss has to overwrite the point with zero and the previous
        // miss already left zero there.
        hit = glm::vec3(7.0f);
        EXPECT_FALSE(
            Geom::RayCastPlaneIntersect(misses[i].start, misses[i].vector, ground, up, hit));
        EXPECT_TRUE(Near(hit, glm::vec3(0.0f)));
    }
}

}  // namespace
