#pragma once
// The stadium's cable camera in three parts that move apart: the pod the cables hold, the arm
// hanging under it (it swings about its top) and the camera head at the arm's foot (it turns
// about its top to look along +z). Each in its own frame, in metres, with vertex colours.

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace Meshes {

namespace robot_cam {
// Where the arm hangs from in the pod's frame, and the head from in the arm's.
constexpr glm::vec3 kArmPivot{0, -0.18f, 0};
constexpr glm::vec3 kHeadPivot{0, -0.42f, 0};
// The pod's top corners, where the cables hold it.
constexpr glm::vec3 kCableEyes[4] = {
    {-0.5f, 0.24f, -0.4f}, {0.5f, 0.24f, -0.4f}, {0.5f, 0.24f, 0.4f}, {-0.5f, 0.24f, 0.4f}};
}  // namespace robot_cam

struct RobotCamMeshes {
    engine::MeshRef pod, arm, head;
};

RobotCamMeshes RobotCamParts();

}  // namespace Meshes
