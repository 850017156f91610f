/*
 * Builds the hanging camera from a loaded scene resource: the rig and the cable holder are looked
 * up by name among its root objects, then given meshes, a clip player and cable lines. AddRobotCam
 * drives the helpers, and the parts form a chain of rig, arm and eye, so moving one carries those
 * below it. A missing rig ends the build with null, while a missing cable holder just leaves the
 * rig without cables.
 */
#include "stadium/robot_cam_rig.h"

#include <limits>
#include <string>

#include "content/meshes/robot_cam.h"
#include "engine/animation/animation.h"
#include "engine/content_faults.h"
#include "engine/log.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "match/robot_cam.h"
#include "match/scene_points.h"
#include "stadium/rig_cables.h"

namespace {

constexpr const char* kRigName = "robot cam";
constexpr const char* kCablesName = "robot cam cables";
constexpr float kCableWidth = 0.035f;
constexpr glm::vec4 kCableColour{0.16f, 0.17f, 0.2f, 1};

// Searches the given roots and not their children. The first exact match wins, and an empty list
// gives null.
engine::Object* Find(const std::vector<engine::Object*>& roots, std::string_view name) {
    for (engine::Object* root : roots) {
        if (root->name() == name) return root;
    }
    return nullptr;
}

// Vertex colours under a plain lit material.
void Dress(engine::Object& part, engine::MeshRef mesh) {
    part.AddComponent<engine::MeshRenderer>(
        std::move(mesh), std::vector{std::make_shared<engine::Material>(part.name())});
}

engine::Object* AddPart(engine::Scene& scene, const char* name, engine::Object* parent,
                        const glm::vec3& at, engine::MeshRef mesh) {
    engine::Object* part = scene.CreateObject(name, parent);
    part->transform().SetLocalPosition(at);
    Dress(*part, std::move(mesh));
    return part;
}

// The pod's cable eye nearest the anchor, in the rig's space.
glm::vec3 NearestEye(const engine::Transform& rig, const glm::vec3& anchor) {
    // The eyes are listed in the rig's space, so the anchor is brought there before distances are
    // compared. The test is strict, so of two equally near eyes the earlier one stays.
    const glm::vec3 local = rig.InverseTransformPoint(anchor);
    glm::vec3 best{0};
    float bestDistance = std::numeric_limits<float>::max();
    for (const glm::vec3& eye : Meshes::robot_cam::kCableEyes) {
        const float d = glm::distance(eye, local);
        if (d < bestDistance) {
            bestDistance = d;
            best = eye;
        }
    }
    return best;
}

// Each child of the holder is an anchor and carries its own line. The eye is picked here once,
// from the pose the rig has at this moment, and is not picked again as the rig moves.
void AddCables(engine::Object& cables, engine::Transform& rig) {
    auto* holder = cables.AddComponent<RigCables>();
    holder->rig = &rig;
    for (engine::Object* anchor : cables.children()) {
        auto* line = anchor->AddComponent<engine::LineRenderer>();
        line->width = kCableWidth;
        line->color = kCableColour;
        holder->Add(*line, NearestEye(rig, anchor->transform().position()));
    }
}

}  // namespace

RobotCam* AddRobotCam(engine::Scene& scene, std::string_view path) {
    const std::vector<engine::Object*> roots = LoadScenePoints(scene, path);
    engine::Object* rig = Find(roots, kRigName);
    if (!rig) {
        engine::content::Report(std::string(path), kRigName, "missing");
        return nullptr;
    }
    // Built once: reloading the scene reuses them.
    static const Meshes::RobotCamMeshes meshes = Meshes::RobotCamParts();
    Dress(*rig, meshes.pod);
    // Pivots are local to the parent: the arm's is measured from the rig, the head's from the arm.
    engine::Object* arm = AddPart(scene, "arm", rig, Meshes::robot_cam::kArmPivot, meshes.arm);
    engine::Object* eye = AddPart(scene, "eye", arm, Meshes::robot_cam::kHeadPivot, meshes.head);
    rig->AddComponent<engine::Animation>();
    auto* cam = rig->AddComponent<RobotCam>();
    cam->eye = &eye->transform();
    if (engine::Object* cables = Find(roots, kCablesName)) AddCables(*cables, rig->transform());
    return cam;
}
