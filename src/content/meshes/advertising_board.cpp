#include "content/meshes/advertising_board.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/meshes/dimensions.h"
#include "content/meshes/geometry.h"

namespace Meshes {
namespace {

using namespace board;

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kFrame{0.16f, 0.17f, 0.2f, 1};
constexpr float kStrutWidth = 0.08f;
constexpr int kMaxBoards = 1000;
constexpr float kFaceProud = 0.01f;

// One board in its own frame, before leaning: the face on z = 0 from x = -length/2.
void AddBoard(MeshData& face, MeshData& frame, float x) {
    const float x0 = x - kLength / 2, x1 = x + kLength / 2;
    // Just proud of the slab, so the two never fight for depth.
    const float z = -kFaceProud;
    face.AddQuad({{x0, 0, z}, {x0, kHeight, z}, {x1, kHeight, z}, {x1, 0, z}}, kWhite);
    const glm::vec3 c[8] = {
        {x0, 0, 0},       {x0, 0, kThickness},       {x1, 0, kThickness},       {x1, 0, 0},
        {x0, kHeight, 0}, {x0, kHeight, kThickness}, {x1, kHeight, kThickness}, {x1, kHeight, 0}};
    frame.AddHexahedron(c, kFrame);
}

}  // namespace

float BoardRowLength(int count) {
    return count <= 0 ? 0 : float(count) * kLength + float(count - 1) * kGap;
}

engine::MeshRef AdvertisingBoards(int count) {
    if (count <= 0 || count > kMaxBoards) return EmptyMesh("advertising boards");
    MeshData face, frame;
    const float start = -BoardRowLength(count) / 2 + kLength / 2;
    for (int i = 0; i < count; ++i) AddBoard(face, frame, start + float(i) * (kLength + kGap));
    // Leaning back about the bottom edge; a strut behind each end holds it.
    const glm::mat4 lean =
        glm::rotate(glm::mat4(1), glm::radians(kLeanDegrees), glm::vec3(1, 0, 0));
    MeshData data;
    data.Append(face, lean);
    data.MarkSubMesh();
    data.Append(frame, lean);
    const float strutBack = kHeight * std::sin(glm::radians(kLeanDegrees)) + kThickness;
    for (int i = 0; i < count; ++i) {
        const float centre = start + float(i) * (kLength + kGap);
        for (const float end : {-1.0f, 1.0f}) {
            const float x = centre + end * (kLength / 2 - kStrutWidth);
            data.AddBox({x - kStrutWidth / 2, 0, kThickness},
                        {x + kStrutWidth / 2, kHeight * 0.9f, strutBack + kStrutWidth}, kFrame,
                        true);
        }
    }
    return data.ToMesh("advertising boards");
}

}  // namespace Meshes
