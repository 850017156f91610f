/*
 * Tests whether a polygon holds a point and how it turns about an axis, on a 4 by 2 rectangle. For
 * 3D points, x and z are the plane's two coordinates and the height is ignored.
 */
#include "match/area2d.h"

#include <gtest/gtest.h>

namespace {

Area2D Rectangle() {
    Area2D a;
    a.points = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    return a;
}

struct InCase {
    glm::vec2 point;
    bool in;
};

class Rect : public ::testing::TestWithParam<InCase> {};

TEST_P(Rect, HalfOpenEdges) {
    const Area2D a = Rectangle();
    EXPECT_EQ(a.In(GetParam().point), GetParam().in);
    // The height never matters.
    for (float h : {-1.f, 0.f, 2.4f, 30.f})
        EXPECT_EQ(a.In(glm::vec3(GetParam().point.x, h, GetParam().point.y)), GetParam().in);
}

// The lower edge belongs to the area and the upper one does not, so of two areas sharing an edge
// just one holds a point on it.
INSTANTIATE_TEST_SUITE_P(Area2D, Rect,
                         ::testing::Values(InCase{{2, 1}, true}, InCase{{2, 0}, true},
                                           InCase{{2, 2}, false}, InCase{{2, -0.01f}, false},
                                           InCase{{5, 1}, false}, InCase{{0.01f, 1.99f}, true}));

TEST(Area2D, AnEmptyPolygonHoldsNothing) {
    const Area2D empty;
    for (glm::vec2 p : {glm::vec2{0, 0}, {1, 1}, {-3, 2}}) EXPECT_FALSE(empty.In(p));
}

TEST(Area2D, RotateTurnsEveryCornerAboutTheAxis) {
    Area2D a = Rectangle();
    // A positive quarter turn takes (x, y) to (-y, x), so corner (4, 2) goes to (-2, 4) and the
    // corners keep their order.
    a.Rotate({0, 0}, 90);
    const glm::vec2 expected[] = {{0, 0}, {0, 4}, {-2, 4}, {-2, 0}};
    ASSERT_EQ(a.points.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(a.points[i].x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(a.points[i].y, expected[i].y, 1e-4f) << i;
    }
    EXPECT_TRUE(a.In(glm::vec2{-1, 2}));
    EXPECT_FALSE(a.In(glm::vec2{2, 1}));
}

}  // namespace
