#pragma once
// A stand: rows of terraces stepping up and back from a front wall, benches of seats in
// blocks between aisles, a back wall, and a roof on pillars whose front edge is the roof line.
// Built in its own frame: it runs along x (centred), faces the pitch at -z and climbs
// towards +z from its front wall at z = 0. Vertex colours, one sub-mesh.

#include <vector>

#include <glm/glm.hpp>

#include "content/meshes/dimensions.h"
#include "engine/render/mesh.h"

namespace Meshes {

struct StandShape {
    float length = 100;
    int rows = 20;
    float rowDepth = stand::kRowDepth;
    float rowRise = stand::kRowRise;
    float frontHeight = 1.2f;     // the front wall, up to the first row
    float backWallHeight = 2.5f;  // above the top row
    float blockLength = 14;       // seats between two aisles
    // The roof climbs this much from the back wall to its front edge, which is over the row
    // roofFrontRow; pillars stand on that row.
    float roofRise = 2;
    int roofFrontRow = 5;
    int pillars = 6;
    glm::vec4 seatColors[2] = {{0.12f, 0.28f, 0.62f, 1}, {0.85f, 0.86f, 0.9f, 1}};
    glm::vec4 concrete{0.55f, 0.56f, 0.6f, 1};
    glm::vec4 roof{0.6f, 0.63f, 0.7f, 1};
    glm::vec4 roofLine{0.95f, 0.95f, 0.97f, 1};

    // The lowest row is row 0.
    float TreadHeight(int row) const { return frontHeight + float(row) * rowRise; }
    float depth() const { return float(rows) * rowDepth; }
};

// The long sides and the ends of the ground; the ends are steeper, for the crowd behind the
// goals.
StandShape SideStand();
StandShape EndStand();

// A shape without length or rows, or with a size that is not positive, gives an empty mesh.
engine::MeshRef Stand(const StandShape& shape);

// Where spectators go: the front edge of each seat, on its row's tread, in the stand's frame;
// row by row from the front.
std::vector<glm::vec3> StandSeats(const StandShape& shape);

}  // namespace Meshes
