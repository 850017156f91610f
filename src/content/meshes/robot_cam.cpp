/*
 * Assembles the cable camera from boxes, tubes and balls, one mesh for each part that moves by
 * itself. Each part is modelled around its own hanging point, and the pivots and cable eyes come
 * from the header, so code that joins the parts or draws the cables can use the same numbers.
 */
#include "content/meshes/robot_cam.h"

#include "content/meshes/geometry.h"

namespace Meshes {
namespace {

using namespace robot_cam;

glm::vec4 Rgb(int r, int g, int b) {
    return glm::vec4(r, g, b, 255) / 255.0f;
}

const glm::vec4 kShell = Rgb(46, 50, 60);
const glm::vec4 kAccent = Rgb(184, 240, 58);
const glm::vec4 kSteel = Rgb(140, 146, 156);
const glm::vec4 kHousing = Rgb(226, 229, 234);
const glm::vec4 kGlass = Rgb(16, 18, 24);
const glm::vec4 kTally = Rgb(230, 36, 30);
constexpr int kSegments = 16;

engine::MeshRef Pod() {
    MeshData data;
    data.AddBox({-0.55f, -0.18f, -0.45f}, {0.55f, 0.18f, 0.45f}, kShell);
    // The band is 0.01 larger than the shell on x and z, so its sides stand clear of the shell's
    // instead of sharing their planes.
    data.AddBox({-0.56f, -0.03f, -0.46f}, {0.56f, 0.03f, 0.46f}, kAccent);
    for (const glm::vec3& eye : kCableEyes) {
        // Each block rises from the pod's top at 0.18 to the eye's own height, so the cable point
        // lies on its upper face.
        data.AddBox({eye.x - 0.04f, 0.18f, eye.z - 0.04f}, {eye.x + 0.04f, eye.y, eye.z + 0.04f},
                    kSteel);
    }
    return data.ToMesh("robot cam pod");
}

engine::MeshRef Arm() {
    MeshData data;
    data.AddTube({0, 0, 0}, kHeadPivot, glm::vec2(0.045f), {1, 0, 0}, kSegments, kSteel);
    data.AddSphere(kHeadPivot, 0.07f, kSegments, 8, kShell);
    return data.ToMesh("robot cam arm");
}

// Hung from its top centre: the housing below, the lens forward along +z.
engine::MeshRef Head() {
    MeshData data;
    data.AddBox({-0.17f, -0.34f, -0.28f}, {0.17f, -0.05f, 0.2f}, kHousing);
    data.AddBox({-0.175f, -0.3f, -0.2f}, {0.175f, -0.26f, 0.12f}, kShell);
    data.AddTube({0, -0.2f, 0.2f}, {0, -0.2f, 0.4f}, glm::vec2(0.1f), {1, 0, 0}, kSegments, kShell);
    // The glass starts at 0.38, inside the barrel that ends at 0.4, and is wider, so it caps the
    // barrel without a gap.
    data.AddTube({0, -0.2f, 0.38f}, {0, -0.2f, 0.44f}, glm::vec2(0.12f), {1, 0, 0}, kSegments,
                 kGlass);
    data.AddBox({-0.03f, -0.05f, 0.1f}, {0.03f, -0.01f, 0.16f}, kTally);
    data.AddTube({0, -0.05f, 0}, {0, 0, 0}, glm::vec2(0.04f), {1, 0, 0}, kSegments, kSteel);
    return data.ToMesh("robot cam head");
}

}  // namespace

RobotCamMeshes RobotCamParts() {
    return {Pod(), Arm(), Head()};
}

}  // namespace Meshes
