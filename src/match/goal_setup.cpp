/*
 * Builds the goal's physical parts as children of the goal object: one box per layout entry, then
 * the net object with its cloth and renderer. The Goal component is added last and is handed the
 * cloth and renderer, through which it later resets and reskins the net.
 */
#include "match/goal_setup.h"

#include "content/meshes/stadium_layout.h"
#include "engine/cloth/cloth.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene.h"
#include "match/ball_physics.h"

Goal* AddGoalPhysics(engine::Object& goal, const Meshes::GoalNetMesh& net, const GoalLayout& layout,
                     int netSkin) {
    engine::Scene& scene = goal.scene();
    const BallPhysics surfaces;
    for (const GoalCollider& collider : layout.colliders) {
        engine::Object* object = scene.CreateObject(collider.name, &goal);
        object->transform().SetLocalPosition(collider.center);
        object->transform().SetLocalEulerAngles(collider.rotation);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->size = collider.size;
        // Only Net boxes get the net surface; Frame and Bar share the post surface.
        box->material = collider.kind == GoalPartKind::Net ? surfaces.net : surfaces.post;
    }

    engine::Object* netObject = scene.CreateObject("net", &goal);
    auto* cloth = netObject->AddComponent<engine::Cloth>();
    if (net.mesh) cloth->Build(*net.mesh, net.pinned);
    // The renderer takes the cloth's own mesh, so the cloth is built first.
    auto* renderer =
        netObject->AddComponent<engine::MeshRenderer>(cloth->mesh(), Meshes::NetMaterials(netSkin));
    // A moving net's shadow would flicker on the grass for little gain.
    renderer->castShadows = false;

    Goal* component = goal.AddComponent<Goal>();
    component->netCloth = cloth;
    component->netRenderer = renderer;
    return component;
}
