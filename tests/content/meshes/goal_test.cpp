// The goal against the match's landmarks, and the net hanging on its frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "content/meshes/goal_frame.h"
#include "content/meshes/goal_net.h"
#include "mesh_checks.h"

namespace Meshes::test {
namespace {

// One millimetre, as the coordinates are in metres.
constexpr float kTolerance = 1e-3f;

// Measures to the line between a member's two ends and ignores its thickness, so a result near 0
// means the point lies on that line, not on the tube's surface.
float FrameDistance(const glm::vec3& p) {
    float best = std::numeric_limits<float>::max();
    for (const FrameMember& m : GoalFrameMembers()) {
        best = std::min(best, SegmentDistance(p, m.from, m.to));
    }
    return best;
}

TEST(GoalFrame, PostsAndBarMatchTheLandmarks) {
    const engine::MeshRef frame = GoalFrame();
    ASSERT_EQ(frame->subMeshCount(), 2);
    // Below the bar, sub-mesh 0 is the two posts.
    glm::vec2 left(1e9f, -1e9f), right(1e9f, -1e9f), depth(1e9f, -1e9f);
    // Like the ranges above, these start beyond any real value on the wrong side, so the first
    // point replaces both ends.
    float barUnderside = 1e9f, top = -1e9f;
    for (const glm::vec3& p : SubMeshPoints(*frame, 0)) {
        top = std::max(top, p.y);
        // Above 2.3 m: the bar and the posts' tops.
        if (p.y > 2.3f) {
            // Points this high must not reach the post ranges: the bar spans both posts and would
            // stretch each range towards the middle.
            barUnderside = std::min(barUnderside, p.y);
            continue;
        }
        // The goal is centred on z = 0, so the sign of z tells the posts apart. Each vec2 is used
        // as a range, x the smallest value and y the largest.
        glm::vec2& post = p.z < 0 ? left : right;
        post = {std::min(post.x, p.z), std::max(post.y, p.z)};
        depth = {std::min(depth.x, p.x), std::max(depth.y, p.x)};
    }
    EXPECT_NEAR((left.x + left.y) / 2, -3.75f, kTolerance);
    EXPECT_NEAR((right.x + right.y) / 2, 3.75f, kTolerance);
    EXPECT_NEAR(right.x - left.y, 7.32f, kTolerance) << "clear width between the posts";
    EXPECT_NEAR((depth.x + depth.y) / 2, 55, kTolerance) << "posts centred on the goal line";
    EXPECT_NEAR(barUnderside, 2.44f, kTolerance);
    // The bar is 2.56 - 2.44 = 0.12 m thick. The posts count towards this maximum too, so they may
    // not stick out above it.
    EXPECT_NEAR(top, 2.56f, kTolerance);
    // Taken from the bounds of the whole mesh, so both sub-meshes count: 55 + 2 = 57, and the
    // frame reaches 0.03 m further.
    EXPECT_NEAR(frame->bounds().max.x, 57 + 0.03f, kTolerance) << "the net frame 2 m deep";
}

TEST(GoalNet, PinnedVerticesHangOnTheFrameAndTheRestAreFree) {
    const GoalNetMesh net = GoalNet();
    const auto& v = net.mesh->vertices();
    ASSERT_FALSE(v.empty());
    const std::set<uint32_t> pinned(net.pinned.begin(), net.pinned.end());
    ASSERT_TRUE(std::is_sorted(net.pinned.begin(), net.pinned.end()));
    // The set drops duplicates, so equal sizes show that no vertex is pinned twice.
    ASSERT_EQ(pinned.size(), net.pinned.size());
    for (uint32_t i : net.pinned) {
        ASSERT_LT(i, v.size());
        EXPECT_LT(FrameDistance(v[i].position), kTolerance) << "pinned vertex " << i;
    }
    size_t free = 0;
    for (uint32_t i = 0; i < v.size(); ++i) {
        if (pinned.count(i)) continue;
        ++free;
        // The gap between the two limits is deliberate in effect: a pinned vertex is within 0.001
        // m and a free one beyond 0.1 m, so a vertex in between fails either way.
        EXPECT_GT(FrameDistance(v[i].position), 0.1f) << "free vertex " << i << " on the frame";
    }
    EXPECT_GT(free, v.size() / 2);
}

TEST(GoalNet, PanelsTileTheVerticesRowByRow) {
    const GoalNetMesh net = GoalNet();
    // Runs through the vertex array in panel order. Each panel must start where the one before it
    // ended, and the last must end at the vertex count, so there is neither a gap nor an overlap.
    uint32_t next = 0;
    for (const NetGrid* grid : {&net.back, &net.roof, &net.left, &net.right}) {
        EXPECT_EQ(grid->first, next);
        EXPECT_GE(grid->rows, 2);
        EXPECT_GE(grid->columns, 2);
        next += uint32_t(grid->rows * grid->columns);
    }
    EXPECT_EQ(next, net.mesh->vertices().size());
    // Neighbours in a grid are about one cell apart.
    const auto& v = net.mesh->vertices();
    for (const NetGrid* grid : {&net.back, &net.roof, &net.left, &net.right}) {
        // Measured between the first two columns of row 0 in each panel.
        const float step = glm::length(v[grid->At(0, 1)].position - v[grid->At(0, 0)].position);
        EXPECT_GT(step, 0.2f);
        EXPECT_LE(step, 0.41f);
    }
    // The back is sub-mesh 0, the roof and sides sub-mesh 1.
    ASSERT_EQ(net.mesh->subMeshCount(), 2);
    // The back's vertices come first, so every index below the roof's first one belongs to the
    // back. The two sub-meshes therefore share no vertices, even along the edge where they meet.
    const uint32_t backEnd = net.roof.first;
    const engine::SubMesh back = net.mesh->subMesh(0), rest = net.mesh->subMesh(1);
    for (uint32_t i = 0; i < back.indexCount; ++i) {
        EXPECT_LT(net.mesh->indices()[back.indexStart + i], backEnd);
    }
    for (uint32_t i = 0; i < rest.indexCount; ++i) {
        EXPECT_GE(net.mesh->indices()[rest.indexStart + i], backEnd);
    }
}

TEST(GoalNet, NormalsPointOutOfTheGoal) {
    const GoalNetMesh net = GoalNet();
    const auto& v = net.mesh->vertices();
    // A point in the goal: half a metre behind the goal line at 55, 1 m up and midway between the
    // posts.
    const glm::vec3 inside(55.5f, 1, 0);
    for (const NetGrid* grid : {&net.back, &net.roof, &net.left, &net.right}) {
        // The line from the inner point to a panel's middle vertex leads outwards, so an outward
        // normal has a positive dot product with it.
        const uint32_t middle = grid->At(grid->rows / 2, grid->columns / 2);
        EXPECT_GT(glm::dot(v[middle].normal, v[middle].position - inside), 0);
    }
}

TEST(GoalNet, UnusableCellSizesGiveAnEmptyNet) {
    // 1e-6 is positive but would ask for millions of columns across one panel, and NaN makes every
    // ordering comparison false, so a plain test for cell <= 0 would let both through.
    for (const float cell : {0.0f, -1.0f, 1e-6f, std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity()}) {
        const GoalNetMesh net = GoalNet(cell);
        // Even an unusable size gives a mesh object, only an empty one, so callers can use it
        // without a null check.
        ASSERT_TRUE(net.mesh) << cell;
        EXPECT_EQ(net.mesh->triangleCount(), 0) << cell;
        EXPECT_TRUE(net.pinned.empty()) << cell;
    }
}

}  // namespace
}  // namespace Meshes::test
