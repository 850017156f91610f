/*
 * Builds a spectator stand as one vertex-coloured mesh and lists the matching places for its
 * crowd. Both results start from the same validity test, seat blocks and seat-front formula, which
 * is what keeps spectators lined up with the benches. The mesh is gathered in a single MeshData,
 * to which terraces, seats and roof are appended in turn. The two preset shapes only adjust the
 * defaults, and callers may pass any other shape.
 */
#include "content/meshes/stand.h"

#include <algorithm>
#include <cmath>

#include "content/meshes/geometry.h"

namespace Meshes {
namespace {

using namespace stand;

constexpr float kWallThickness = 0.4f;
constexpr float kRoofThickness = 0.35f;
constexpr float kRoofLineDepth = 0.25f;
constexpr float kRoofLineHeight = 1.1f;
constexpr float kPillarWidth = 0.35f;
// Seats stop short of the riser behind them.
constexpr float kSeatBackGap = 0.05f;
// Upper limit on rows, since geometry and the seat list both grow with the row count.
constexpr int kMaxRows = 200;

// A roofRise of 0 is allowed and gives a flat roof. Requiring at least one row matters further on:
// AddRoof clamps to the range 0 to rows - 1, which must not be empty.
bool Valid(const StandShape& s) {
    return Positive(
               {s.length, s.rowDepth, s.rowRise, s.frontHeight, s.backWallHeight, s.blockLength}) &&
           s.rows > 0 && s.rows <= kMaxRows && std::isfinite(s.roofRise) && s.roofRise >= 0;
}

// The seat blocks along x: first and last x of each, with aisles at both ends and between.
std::vector<glm::vec2> Blocks(const StandShape& s) {
    // The block length is a target, not exact: the count is rounded and the blocks then stretch or
    // shrink to fill the stand. A length of 72 with blocks of 14 gives 5.14, so 5 blocks and 6
    // aisles.
    const int count = std::max(1, int(std::round(s.length / s.blockLength)));
    const float width = (s.length - float(count + 1) * kAisleWidth) / float(count);
    std::vector<glm::vec2> blocks;
    // When the aisles leave less than one seat's width per block, the stand gets no blocks: it is
    // still built, but without benches or spectators.
    if (width < kSeatPitch) return blocks;
    for (int i = 0; i < count; ++i) {
        const float start = -s.length / 2 + kAisleWidth + float(i) * (width + kAisleWidth);
        blocks.push_back({start, start + width});
    }
    return blocks;
}

// Measured back from the next riser, at (row + 1) * rowDepth, so that a deeper row adds foot room
// in front of the bench and not a gap behind it.
float SeatFront(const StandShape& s, int row) {
    return float(row + 1) * s.rowDepth - kSeatBackGap - kSeatDepth;
}

// The stepped solid, open underneath: a riser and a tread per row (the first riser is the
// front wall), the ends, and the back wall.
void AddTerraces(MeshData& data, const StandShape& s) {
    const float x0 = -s.length / 2, x1 = s.length / 2;
    for (int row = 0; row < s.rows; ++row) {
        const float z0 = float(row) * s.rowDepth, z1 = z0 + s.rowDepth;
        // Each riser starts at the tread of the row in front, and the first at the ground. With
        // the end stand's sizes row 0 rises from 0 to 1.2 and row 1 from 1.2 to 1.7.
        const float below = row == 0 ? 0 : s.TreadHeight(row - 1), y = s.TreadHeight(row);
        data.AddQuadFacing({{x0, below, z0}, {x0, y, z0}, {x1, y, z0}, {x1, below, z0}}, {0, 0, -1},
                           s.concrete);
        data.AddQuadFacing({{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}}, {0, 1, 0},
                           s.concrete);
        // Each row closes the ends with a full-height strip from the ground to its tread. The sign
        // of x doubles as the outward direction, -x at the left end and +x at the right.
        for (const float x : {x0, x1}) {
            data.AddQuadFacing({{x, 0, z0}, {x, y, z0}, {x, y, z1}, {x, 0, z1}}, {x, 0, 0},
                               s.concrete);
        }
    }
    const float wallTop = s.TreadHeight(s.rows - 1) + s.backWallHeight;
    data.AddBox({x0, 0, s.depth()}, {x1, wallTop, s.depth() + kWallThickness}, s.concrete, true);
}

void AddSeats(MeshData& data, const StandShape& s) {
    const std::vector<glm::vec2> blocks = Blocks(s);
    for (int row = 0; row < s.rows; ++row) {
        const float y = s.TreadHeight(row), z = SeatFront(s, row);
        // One long box serves a whole block; single seats exist only as positions in StandSeats.
        // Colours alternate by row, even rows taking seatColors[0].
        for (const glm::vec2& block : blocks) {
            data.AddBox({block.x, y, z}, {block.y, y + kSeatHeight, z + kSeatDepth},
                        s.seatColors[row % 2], true);
        }
    }
}

// Sloping up from the top of the back wall to the roof line over roofFrontRow.
void AddRoof(MeshData& data, const StandShape& s) {
    const float x0 = -s.length / 2, x1 = s.length / 2;
    // A short stand pulls the roof edge back to its last row: with 3 rows, a roofFrontRow of 6
    // becomes 2.
    const int frontRow = std::clamp(s.roofFrontRow, 0, s.rows - 1);
    const float front = float(frontRow) * s.rowDepth, back = s.depth() + kWallThickness;
    // For the end stand the top tread is at 13.7, so low is 16.2 and high is 18.2.
    const float low = s.TreadHeight(s.rows - 1) + s.backWallHeight, high = low + s.roofRise;
    const float t = kRoofThickness;
    data.AddHexahedron({{x0, high - t, front},
                        {x0, low - t, back},
                        {x1, low - t, back},
                        {x1, high - t, front},
                        {x0, high, front},
                        {x0, low, back},
                        {x1, low, back},
                        {x1, high, front}},
                       s.roof);
    // The roof line hangs in front of the roof's edge and overlaps its height, standing half a
    // roof thickness above it. With high at 18.2 it runs from 17.275 to 18.375.
    data.AddBox({x0, high - kRoofLineHeight + t / 2, front - kRoofLineDepth},
                {x1, high + t / 2, front}, s.roofLine);
    if (s.pillars <= 0) return;
    const float foot = s.TreadHeight(frontRow);
    // The pillars stand just behind the roof's front edge. The underside slopes down from there,
    // so a top at high - t runs slightly into the roof and leaves no gap.
    const float z = front + kPillarWidth;
    for (int i = 0; i < s.pillars; ++i) {
        // Spreads the pillars evenly from end to end, so 5 of them get shares 0, 0.25, 0.5, 0.75
        // and 1. A single pillar goes in the middle, which also avoids dividing by zero.
        const float share = s.pillars == 1 ? 0.5f : float(i) / float(s.pillars - 1);
        const float x = glm::mix(x0 + kPillarWidth, x1 - kPillarWidth, share);
        data.AddBox({x - kPillarWidth / 2, foot, z - kPillarWidth / 2},
                    {x + kPillarWidth / 2, high - t, z + kPillarWidth / 2}, s.concrete, true);
    }
}

}  // namespace

StandShape SideStand() {
    StandShape shape;
    shape.length = 108;
    shape.rows = 22;
    shape.pillars = 7;
    return shape;
}

StandShape EndStand() {
    StandShape shape;
    shape.length = 72;
    shape.rows = 26;
    shape.rowRise = 0.5f;
    shape.pillars = 5;
    shape.roofFrontRow = 6;
    shape.seatColors[0] = {0.78f, 0.16f, 0.18f, 1};
    return shape;
}

engine::MeshRef Stand(const StandShape& shape) {
    if (!Valid(shape)) return EmptyMesh("stand");
    MeshData data;
    AddTerraces(data, shape);
    AddSeats(data, shape);
    AddRoof(data, shape);
    return data.ToMesh("stand");
}

std::vector<glm::vec3> StandSeats(const StandShape& shape) {
    std::vector<glm::vec3> seats;
    if (!Valid(shape)) return seats;
    const std::vector<glm::vec2> blocks = Blocks(shape);
    for (int row = 0; row < shape.rows; ++row) {
        for (const glm::vec2& block : blocks) {
            // Only whole seats count: a block 5.4 pitches wide gets 5, centred at 0.5 to 4.5
            // pitches, and the spare 0.4 stays empty at its +x end.
            const int count = int((block.y - block.x) / kSeatPitch);
            for (int i = 0; i < count; ++i) {
                const float x = block.x + (float(i) + 0.5f) * kSeatPitch;
                seats.push_back({x, shape.TreadHeight(row), SeatFront(shape, row)});
            }
        }
    }
    return seats;
}

}  // namespace Meshes
