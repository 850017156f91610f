#include "content/meshes/pitch_markings.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "content/meshes/dimensions.h"
#include "content/meshes/geometry.h"

namespace Meshes {
namespace {

using namespace pitch;

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec3 kUp{0, 1, 0};
// Segments a whole circle is cut into; arcs take their share.
constexpr int kCircleSegments = 72;
constexpr int kSpotSegments = 12;

glm::vec3 Ground(float x, float z) {
    return {x, kLineHeight, z};
}

// A straight line between two ground points, run on by half its width at both ends so that
// lines meeting at a corner fill it.
void AddLine(MeshData& data, glm::vec2 from, glm::vec2 to) {
    const glm::vec2 along = glm::normalize(to - from) * (kLineWidth / 2);
    const glm::vec2 side(along.y, -along.x);
    from -= along;
    to += along;
    const float length = glm::length(to - from);
    data.AddQuad({Ground(from.x - side.x, from.y - side.y), Ground(to.x - side.x, to.y - side.y),
                  Ground(to.x + side.x, to.y + side.y), Ground(from.x + side.x, from.y + side.y)},
                 kWhite, {0, 0}, {length, 1});
}

// Part of a circle on the ground: angle a lies at centre + radius (cos a e1 + sin a e2).
void AddArc(MeshData& data, glm::vec2 centre, float radius, glm::vec2 e1, glm::vec2 e2, float start,
            float end) {
    const int segments =
        std::max(2, int(std::ceil(kCircleSegments * (end - start) / glm::two_pi<float>())));
    const float inner = radius - kLineWidth / 2, outer = radius + kLineWidth / 2;
    const uint32_t first = data.vertexCount();
    for (int i = 0; i <= segments; ++i) {
        const float a = start + (end - start) * float(i) / float(segments);
        const glm::vec2 d = e1 * std::cos(a) + e2 * std::sin(a);
        const float u = radius * (a - start);
        const glm::vec2 p = centre + d * inner, q = centre + d * outer;
        data.AddVertex(Ground(p.x, p.y), kUp, {u, 0}, kWhite);
        data.AddVertex(Ground(q.x, q.y), kUp, {u, 1}, kWhite);
    }
    for (uint32_t i = 0; i < uint32_t(segments); ++i) {
        const uint32_t a = first + i * 2;
        data.AddTriangleFacing(a, a + 1, a + 2, kUp);
        data.AddTriangleFacing(a + 2, a + 1, a + 3, kUp);
    }
}

void AddSpot(MeshData& data, float x, float z) {
    data.AddDisc(Ground(x, z), kSpotRadius, kSpotSegments, kWhite);
}

// The lines of one end: s is +1 for the goal at x = +55, -1 for the other.
void AddEnd(MeshData& data, float s) {
    const float goalLine = s * kHalfLength;
    AddLine(data, {goalLine, -kHalfWidth}, {goalLine, kHalfWidth});
    for (const auto& [depth, halfWidth] : {std::pair{kPenaltyAreaDepth, kPenaltyAreaHalfWidth},
                                           std::pair{kGoalAreaDepth, kGoalAreaHalfWidth}}) {
        const float front = s * (kHalfLength - depth);
        AddLine(data, {front, -halfWidth}, {front, halfWidth});
        AddLine(data, {front, -halfWidth}, {goalLine, -halfWidth});
        AddLine(data, {front, halfWidth}, {goalLine, halfWidth});
    }
    const float spot = s * (kHalfLength - kPenaltySpotDistance);
    AddSpot(data, spot, 0);
    // The arc is the part of the circle round the spot outside the penalty area.
    const float reach = std::acos((kPenaltyAreaDepth - kPenaltySpotDistance) / kCircleRadius);
    AddArc(data, {spot, 0}, kCircleRadius, {-s, 0}, {0, 1}, -reach, reach);
    for (const float t : {-1.0f, 1.0f}) {
        AddArc(data, {goalLine, t * kHalfWidth}, kCornerArcRadius, {-s, 0}, {0, -t}, 0,
               glm::half_pi<float>());
    }
}

}  // namespace

engine::MeshRef PitchMarkings(PitchPart part) {
    MeshData data;
    const bool whole = part == PitchPart::Whole;
    const float back = whole ? -kHalfLength : 0;
    for (const float t : {-1.0f, 1.0f}) {
        AddLine(data, {back, t * kHalfWidth}, {kHalfLength, t * kHalfWidth});
    }
    AddLine(data, {0, -kHalfWidth}, {0, kHalfWidth});
    const float halfTurn = glm::half_pi<float>();
    AddArc(data, {0, 0}, kCircleRadius, {1, 0}, {0, 1}, -halfTurn, whole ? 3 * halfTurn : halfTurn);
    AddSpot(data, 0, 0);
    AddEnd(data, 1);
    if (whole) AddEnd(data, -1);
    return data.ToMesh("pitch markings");
}

}  // namespace Meshes
