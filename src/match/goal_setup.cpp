#include "match/goal_setup.h"

#include "content/meshes/stadium_layout.h"
#include "engine/cloth/cloth.h"
#include "engine/physics/ball_physics.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene.h"

Goal* AddGoalPhysics(engine::Object& goal, const Meshes::GoalNetMesh& net, const GoalLayout& layout,
                     int netSkin) {
    engine::Scene& scene = goal.scene();
    const engine::BallPhysics surfaces;
    for (const GoalColliderSpec& spec : layout.colliders) {
        engine::Object* object = scene.CreateObject(spec.name, &goal);
        object->transform().SetLocalPosition(spec.center);
        object->transform().SetLocalEulerAngles(spec.rotation);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->size = spec.size;
        box->material = spec.kind == GoalPartKind::Net ? surfaces.net : surfaces.post;
    }

    engine::Object* netObject = scene.CreateObject("net", &goal);
    auto* cloth = netObject->AddComponent<engine::Cloth>();
    if (net.mesh) cloth->Build(*net.mesh, net.pinned);
    auto* renderer = netObject->AddComponent<engine::MeshRenderer>(cloth->mesh(),
                                                                   Meshes::NetMaterials(netSkin));
    // A moving net's shadow would flicker on the grass for little gain.
    renderer->castShadows = false;

    Goal* component = goal.AddComponent<Goal>();
    component->netCloth = cloth;
    component->netRenderer = renderer;
    return component;
}
