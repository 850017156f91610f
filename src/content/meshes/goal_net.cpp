/*
 * Builds the net as four separate grids in one mesh and lists the vertices that must stay on the
 * frame. GoalNet takes the panel corners from the goal frame's functions, AddPanel appends each
 * panel's vertices and triangles, and the returned NetGrid remembers where that panel starts. The
 * back goes in first because the sub-mesh mark follows it.
 */
#include "content/meshes/goal_net.h"

#include <algorithm>
#include <cmath>

#include "content/meshes/geometry.h"
#include "content/meshes/goal_frame.h"

namespace Meshes {
namespace {

// Somewhere inside the goal, to tell which way is out.
const glm::vec3 kInside(goal::kLineX + goal::kTopDepth / 2, 1, 0);
// Panels finer than this are refused: a cloth of millions of points is a mistake.
constexpr float kFinestCell = 0.02f;

// A flat four-cornered panel: origin (row 0, column 0), the end of row 0, and the far ends
// of column 0 and of the last column.
struct Panel {
    glm::vec3 origin, rowEnd, columnEnd, far;
};

// Counts grid lines, one more than cells, rounding up so cells never come out coarser than asked
// beyond the small slack: length 1 at cell 0.3 gives 4 cells and 5 lines, 0.25 apart. The slack
// stops rounding noise in an exact fit from adding a line.
int Lines(float length, float cellSize) {
    return std::max(2, int(std::ceil(length / cellSize - 1e-4f)) + 1);
}

NetGrid AddPanel(MeshData& data, const Panel& p, float cellSize) {
    NetGrid grid{data.vertexCount(), Lines(glm::length(p.columnEnd - p.origin), cellSize),
                 Lines(glm::length(p.rowEnd - p.origin), cellSize)};
    const glm::vec3 along = glm::normalize(p.rowEnd - p.origin);
    const glm::vec3 down0 = p.columnEnd - p.origin;
    // The side panels are not rectangles, so the part of the column edge that runs along the row
    // is removed; uvs measured on two perpendicular axes stay unsheared.
    const glm::vec3 down = glm::normalize(down0 - glm::dot(down0, along) * along);
    glm::vec3 normal = glm::cross(along, down);
    if (glm::dot(normal, p.origin - kInside) < 0) normal = -normal;
    for (int row = 0; row < grid.rows; ++row) {
        const float t = float(row) / float(grid.rows - 1);
        const glm::vec3 start = glm::mix(p.origin, p.columnEnd, t);
        const glm::vec3 end = glm::mix(p.rowEnd, p.far, t);
        for (int column = 0; column < grid.columns; ++column) {
            const glm::vec3 at = glm::mix(start, end, float(column) / float(grid.columns - 1));
            const glm::vec2 uv(glm::dot(at - p.origin, along), glm::dot(at - p.origin, down));
            data.AddVertex(at, normal, uv / goal::kNetTile, glm::vec4(1));
        }
    }
    for (int row = 0; row + 1 < grid.rows; ++row) {
        for (int column = 0; column + 1 < grid.columns; ++column) {
            const uint32_t a = grid.At(row, column), b = grid.At(row, column + 1);
            const uint32_t c = grid.At(row + 1, column), d = grid.At(row + 1, column + 1);
            data.AddTriangleFacing(a, c, b, normal);
            data.AddTriangleFacing(b, c, d, normal);
        }
    }
    return grid;
}

}  // namespace

GoalNetMesh GoalNet(float cellSize) {
    GoalNetMesh net;
    // Positive also turns away NaN, which would pass the comparison. The grids then keep zero rows
    // and pinned stays empty.
    if (!Positive({cellSize}) || cellSize < kFinestCell) {
        net.mesh = EmptyMesh("goal net");
        return net;
    }
    MeshData data;
    net.back = AddPanel(data, {NetTopBack(-1), NetTopBack(1), NetGroundBack(-1), NetGroundBack(1)},
                        cellSize);
    data.MarkSubMesh();
    net.roof = AddPanel(data, {NetBarCorner(-1), NetBarCorner(1), NetTopBack(-1), NetTopBack(1)},
                        cellSize);
    net.left = AddPanel(
        data, {NetPostFoot(-1), NetGroundBack(-1), NetBarCorner(-1), NetTopBack(-1)}, cellSize);
    net.right = AddPanel(data, {NetPostFoot(1), NetGroundBack(1), NetBarCorner(1), NetTopBack(1)},
                         cellSize);
    // Going through the panels in the order they were appended, row by row, is what keeps pinned
    // ascending.
    for (const NetGrid* grid : {&net.back, &net.roof, &net.left, &net.right}) {
        for (int row = 0; row < grid->rows; ++row) {
            for (int column = 0; column < grid->columns; ++column) {
                if (grid->OnBorder(row, column)) net.pinned.push_back(grid->At(row, column));
            }
        }
    }
    net.mesh = data.ToMesh("goal net");
    return net;
}

}  // namespace Meshes
