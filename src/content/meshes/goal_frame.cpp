/*
 * Turns a few corner points into the tubes of the goal. The Net... functions give the corners for
 * a side of -1 or +1, GoalFrameMembers joins them into straight members and keeps that list for
 * later calls, and GoalFrame walks the list twice, posts first, so that each pass fills one
 * sub-mesh. The net's panels are built on the same corner functions, so moving a corner moves
 * frame and net together.
 */
#include "content/meshes/goal_frame.h"

#include "content/meshes/dimensions.h"
#include "content/meshes/geometry.h"

namespace Meshes {
namespace {

using namespace goal;

constexpr int kPostSegments = 12;
constexpr int kFrameSegments = 6;
constexpr glm::vec4 kWhite{1, 1, 1, 1};

glm::vec3 Z(float side) {
    return {0, 0, side * kPostCentreZ};
}

}  // namespace

glm::vec3 NetPostFoot(float side) {
    return glm::vec3(kLineX, kFrameTubeRadius, 0) + Z(side);
}
glm::vec3 NetBarCorner(float side) {
    return glm::vec3(kLineX, kBarCentre, 0) + Z(side);
}
glm::vec3 NetTopBack(float side) {
    return glm::vec3(kLineX + kTopDepth, kBarCentre, 0) + Z(side);
}
glm::vec3 NetGroundBack(float side) {
    return glm::vec3(kLineX + kGroundDepth, kFrameTubeRadius, 0) + Z(side);
}

const std::vector<FrameMember>& GoalFrameMembers() {
    static const std::vector<FrameMember> members = [] {
        // The post's across is x, so the first radius lies along the goal's depth and the second
        // along z, the post's width.
        const glm::vec2 post(kPostDepth / 2, kPostWidth / 2);
        const glm::vec2 bar(kBarDiameter / 2);
        const glm::vec2 tube(kFrameTubeRadius);
        const glm::vec3 x(1, 0, 0), y(0, 1, 0);
        // The bar runs on to the posts' outer faces, so the corners look square.
        const glm::vec3 barEnd(0, 0, kPostWidth / 2);
        std::vector<FrameMember> m;
        for (const float side : {-1.0f, 1.0f}) {
            m.push_back({glm::vec3(kLineX, 0, 0) + Z(side),
                         glm::vec3(kLineX, kBarCentre + kBarDiameter / 2, 0) + Z(side), post, x,
                         true});
        }
        m.push_back({NetBarCorner(-1) - barEnd, NetBarCorner(1) + barEnd, bar, x, true});
        for (const float side : {-1.0f, 1.0f}) {
            // The roof and ground tubes run exactly along x, so across must be y here: x would
            // vanish once made perpendicular to the axis.
            m.push_back({NetBarCorner(side), NetTopBack(side), tube, y});
            m.push_back({NetTopBack(side), NetGroundBack(side), tube, x});
            m.push_back({NetPostFoot(side), NetGroundBack(side), tube, y});
        }
        m.push_back({NetTopBack(-1), NetTopBack(1), tube, x});
        m.push_back({NetGroundBack(-1), NetGroundBack(1), tube, x});
        return m;
    }();
    return members;
}

engine::MeshRef GoalFrame() {
    MeshData data;
    for (const bool posts : {true, false}) {
        // The mark has to fall between the two passes, after the last post index and before the
        // first net frame index.
        if (!posts) data.MarkSubMesh();
        for (const FrameMember& m : GoalFrameMembers()) {
            if (m.post != posts) continue;
            data.AddTube(m.from, m.to, m.radius, m.across, posts ? kPostSegments : kFrameSegments,
                         kWhite);
        }
    }
    // Balls at the bends fill the gaps where straight tubes meet at an angle.
    for (const float side : {-1.0f, 1.0f}) {
        data.AddSphere(NetTopBack(side), kFrameTubeRadius, kFrameSegments, 3, kWhite);
        data.AddSphere(NetGroundBack(side), kFrameTubeRadius, kFrameSegments, 3, kWhite);
    }
    return data.ToMesh("goal frame");
}

}  // namespace Meshes
