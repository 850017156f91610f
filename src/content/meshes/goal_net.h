#pragma once
// The goal's net as one mesh a cloth can move: four flat panels (back, roof, left and right
// side), each a grid of rows x columns vertices stored row by row from its first vertex.
// Every vertex on a panel's border hangs on the frame (see goal_frame.h) and is pinned; the
// inner ones are free. Panels do not share vertices: their borders lie on the same frame
// tubes and stay there, so they need no welding.
//
//   back   row 0 along the top back bar, last row along the ground bar; columns -z to +z
//   roof   row 0 along the crossbar, last row along the top back bar; columns -z to +z
//   sides  row 0 along the ground, last row under the roof; column 0 on the post
//
// Sub-mesh 0 is the back (the "textures/net_1_" skins), sub-mesh 1 the roof and both sides
// ("textures/net_2_"). Uvs are metres over the tile size, undistorted on every panel; normals
// point out of the goal.

#include <cstdint>
#include <vector>

#include "content/meshes/dimensions.h"
#include "engine/render/mesh.h"

namespace Meshes {

struct NetGrid {
    uint32_t first = 0;
    int rows = 0;
    int columns = 0;

    uint32_t At(int row, int column) const {
        return first + uint32_t(row) * uint32_t(columns) + uint32_t(column);
    }
    bool OnBorder(int row, int column) const {
        return row == 0 || column == 0 || row == rows - 1 || column == columns - 1;
    }
};

struct GoalNetMesh {
    engine::MeshRef mesh;
    NetGrid back, roof, left, right;
    std::vector<uint32_t> pinned;  // ascending
};

// Grid lines about cellSize apart; a size that is not positive gives an empty mesh.
GoalNetMesh GoalNet(float cellSize = goal::kNetCell);

}  // namespace Meshes
