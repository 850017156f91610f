/*
 * Checks how Geom names the position of a point relative to a directed line, as one of the GD
 * codes, and how those codes group into front, back, left, right and centre. Two classifiers are
 * covered: PointDirection, with one band width for both axes, and PointDir, with separate widths
 * and a central box. The tables give a point and its code; the line is fixed inside each test's
 * loop. The last two tests cover the set predicates, first on bare codes and then on points.
 */
#include <gtest/gtest.h>

#include <vector>

#include "match/geom.h"

namespace {

struct DirectionCase {
    glm::vec2 point;
    GD expected;
};

// Line through (0, 0) towards +x, band width 2: left is +y.
TEST(GeomPointDirection, ClassifiesAroundAnAxisLine) {
    // Half the width, 1, is the reach of each band. (5, 0.9) is less than 1 off the line and so
    // plain front, while (0.5, 3) is less than 1 along it and so plain left. (3, 3) is outside
    // both bands and gets the diagonal code, as does (-1, -1), which lies on both edges.
    const std::vector<DirectionCase> cases = {
        {{2.0f, 0.0f}, GD::front},   {{5.0f, 0.9f}, GD::front},
        {{-3.0f, 0.5f}, GD::back},   {{0.0f, 0.5f}, GD::back},  // level: dA = dB
        {{0.0f, 3.0f}, GD::left},    {{0.5f, 3.0f}, GD::left},
        {{-0.5f, 3.0f}, GD::left},   {{0.0f, -3.0f}, GD::right},
        {{3.0f, 3.0f}, GD::frontL},  {{2.0f, 1.0f}, GD::frontL},  // band edge is outside
        {{3.0f, -3.0f}, GD::frontR}, {{-3.0f, 3.0f}, GD::backL},
        {{-3.0f, -3.0f}, GD::backR}, {{-1.0f, -1.0f}, GD::backR},
    };
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(Geom::PointDirection(c.point, {0.0f, 0.0f}, {1.0f, 0.0f}, 2.0f), c.expected);
    }
}

// Line through (10, 5) towards +y: its left is -x.
TEST(GeomPointDirection, FollowsTheLineDirection) {
    // The line starts away from the origin, so a classifier that forgets to subtract its point
    // fails. (10.2, 1) is 0.2 off the line, within the half width 0.5, and 4 behind its point,
    // hence back.
    const std::vector<DirectionCase> cases = {
        {{10.0f, 8.0f}, GD::front}, {{10.2f, 1.0f}, GD::back},  {{7.0f, 5.0f}, GD::left},
        {{13.0f, 5.0f}, GD::right}, {{7.0f, 8.0f}, GD::frontL}, {{13.0f, 8.0f}, GD::frontR},
        {{7.0f, 2.0f}, GD::backL},  {{13.0f, 2.0f}, GD::backR},
    };
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(Geom::PointDirection(c.point, {10.0f, 5.0f}, {0.0f, 1.0f}, 1.0f), c.expected);
    }
}

// FBWidth 4, LRWidth 2: the central box is 2 long and reaches 1 to each side.
TEST(GeomPointDir, CentralBoxThenBands) {
    // FBWidth is measured across the line and LRWidth along it, both halved. (0.5, 1.5) is outside
    // the box but less than 2 across, hence front; (0, 5) is beyond 2 across yet less than 1
    // along, hence left; (3, 5) is beyond both, hence frontL.
    const std::vector<DirectionCase> cases = {
        {{0.0f, 0.0f}, GD::centre},  {{0.5f, 0.5f}, GD::centre},  {{0.0f, -0.99f}, GD::centre},
        {{1.0f, 0.0f}, GD::centre},  // box ends are inclusive
        {{0.0f, 1.0f}, GD::back},    // box sides are strict; level counts as behind
        {{0.5f, 1.5f}, GD::front},   {{-0.5f, -1.5f}, GD::back},  {{1.5f, 0.0f}, GD::front},
        {{-3.0f, 0.0f}, GD::back},   {{0.0f, 5.0f}, GD::left},    {{0.0f, -5.0f}, GD::right},
        {{3.0f, 5.0f}, GD::frontL},  {{3.0f, -5.0f}, GD::frontR}, {{-3.0f, 5.0f}, GD::backL},
        {{-3.0f, -5.0f}, GD::backR},
    };
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(Geom::PointDir(c.point, {0.0f, 0.0f}, {1.0f, 0.0f}, 4.0f, 2.0f), c.expected);
    }
}

TEST(GeomDirectionSets, EachCodeBelongsToItsSets) {
    struct Case {
        GD d;
        bool front, back, left, right, centre;
    };
    // A diagonal code belongs to two sets, such as frontR to front and right. centre belongs to
    // its own set alone, and none to no set.
    const std::vector<Case> cases = {
        {GD::none, false, false, false, false, false},
        {GD::front, true, false, false, false, false},
        {GD::frontR, true, false, false, true, false},
        {GD::frontL, true, false, true, false, false},
        {GD::back, false, true, false, false, false},
        {GD::backL, false, true, true, false, false},
        {GD::backR, false, true, false, true, false},
        {GD::left, false, false, true, false, false},
        {GD::right, false, false, false, true, false},
        {GD::centre, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.d));
        EXPECT_EQ(Geom::isFrontDirection(c.d), c.front);
        EXPECT_EQ(Geom::isBackDirection(c.d), c.back);
        EXPECT_EQ(Geom::isLeftDirection(c.d), c.left);
        EXPECT_EQ(Geom::isRightDirection(c.d), c.right);
        EXPECT_EQ(Geom::isCentreDirection(c.d), c.centre);
    }
}

TEST(GeomDirectionSets, PointFormsClassifyFirst) {
    const glm::vec2 linePoint(0.0f), lineVector(1.0f, 0.0f);
    // With band width 2, (3, -3) is frontR, so the same point must answer to both front and right.
    EXPECT_TRUE(Geom::isFrontDirection({3.0f, -3.0f}, linePoint, lineVector, 2.0f));
    EXPECT_TRUE(Geom::isRightDirection({3.0f, -3.0f}, linePoint, lineVector, 2.0f));
    EXPECT_TRUE(Geom::isBackDirection({-3.0f, 3.0f}, linePoint, lineVector, 2.0f));
    EXPECT_TRUE(Geom::isLeftDirection({-3.0f, 3.0f}, linePoint, lineVector, 2.0f));
    EXPECT_FALSE(Geom::isLeftDirection({0.0f, -3.0f}, linePoint, lineVector, 2.0f));
}

}  // namespace
