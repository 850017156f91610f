#pragma once
// The goal at x = 55: posts on z = -3.75 and +3.75 and the crossbar between them (white,
// sub-mesh 0), and behind them the frame that holds the net (sub-mesh 1): a stanchion on each
// side running back under the roof and sloping down to the ground, a bar across the top at
// the back and bars along the ground.

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace Meshes {

// One straight tube of the goal, along its centre line.
struct FrameMember {
    glm::vec3 from{0};
    glm::vec3 to{0};
    glm::vec2 radius{0};  // radius.x along across, radius.y along the third direction
    glm::vec3 across{1, 0, 0};
    bool post = false;  // posts and bar; otherwise the net frame
};

// The posts and crossbar first, then the net frame.
const std::vector<FrameMember>& GoalFrameMembers();

// The corners the net hangs from, on the members' centre lines; z is the post side (-1 or +1).
glm::vec3 NetPostFoot(float side);    // on the ground at the post
glm::vec3 NetBarCorner(float side);   // where the post meets the bar
glm::vec3 NetTopBack(float side);     // the back of the roof
glm::vec3 NetGroundBack(float side);  // the foot of the sloping back

engine::MeshRef GoalFrame();

}  // namespace Meshes
