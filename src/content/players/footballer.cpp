/*
 * Assembles a footballer under one object: a bone hierarchy with trigger colliders, an animator
 * with the controller for his role, and a child holding the skinned mesh. CreateFootballer makes
 * the object first, while the registered template fills one it is given; both go through
 * BuildFootballer. The skeleton ties the parts together, since bones, animator and mesh are all
 * made from it. Clothing is left to other code, which reaches the materials through BodyRenderer.
 */
#include "content/players/footballer.h"

#include <vector>

#include "content/players/body_proportions.h"
#include "content/players/footballer_mesh.h"
#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/object_template.h"
#include "engine/physics/box_collider.h"

namespace Players {
namespace {

// Bone objects made here, before the animator wakes, so the colliders can sit on them.
void AddBones(engine::Scene& scene, engine::Object& owner, const engine::Skeleton& skeleton) {
    std::vector<engine::Object*> made;
    for (const engine::Bone& bone : skeleton.bones()) {
        // The list of made objects runs parallel to the skeleton's bones, so a parent's index
        // finds its object directly. This needs each parent to come before its children in the
        // skeleton. A negative parent marks a root, which hangs from the owner.
        engine::Object* parent = bone.parent >= 0 ? made[static_cast<size_t>(bone.parent)] : &owner;
        engine::Object* object = scene.CreateObject(bone.name, parent);
        object->transform().SetLocalPosition(bone.restPosition);
        object->transform().SetLocalRotation(bone.restRotation);
        made.push_back(object);
    }
    for (const body::PartCollider& part : body::kColliders) {
        // Colliders are matched to bones by name, and a name the skeleton lacks is passed over,
        // leaving that part of the body without a collider.
        engine::Object* bone = owner.FindDescendant(part.bone);
        if (!bone) continue;
        auto* collider = bone->AddComponent<engine::BoxCollider>();
        // As triggers the boxes report contact without pushing anything away.
        collider->isTrigger = true;
        collider->center = part.center;
        collider->size = part.size;
    }
}

// Makes new materials on every call, one per slot name and in that order, because SlotIndex is
// used to index the list. Sharing them between bodies would make dressing one player recolour the
// others.
std::vector<engine::MaterialRef> BodyMaterials() {
    std::vector<engine::MaterialRef> materials;
    for (std::string_view name : kSlotNames) {
        materials.push_back(std::make_shared<engine::Material>(std::string(name)));
    }
    // Only the digits of the number texture show.
    materials[SlotIndex(Slot::Number)]->SetRenderMode(engine::RenderMode::Cutout);
    return materials;
}

}  // namespace

const char* ControllerPath(Role role) {
    return role == Role::Keeper ? "animation/controllers/keeper" : "animation/controllers/player";
}

engine::Object* CreateFootballer(engine::Scene& scene, const std::string& name, Role role,
                                 engine::Object* parent) {
    // Checked before the object is made, so that a failed load returns null without leaving an
    // empty player in the scene.
    if (!engine::animations::LoadSkeleton(kSkeletonPath)) return nullptr;
    engine::Object* player = scene.CreateObject(name, parent);
    BuildFootballer(*player, role);
    return player;
}

// Meant to run once per object: a second call would add another set of bones and another body. On
// a missing skeleton it returns false before touching the player.
bool BuildFootballer(engine::Object& player, Role role) {
    const engine::SkeletonRef skeleton = engine::animations::LoadSkeleton(kSkeletonPath);
    if (!skeleton) return false;
    // Built on the first successful call and shared by every later footballer, whatever his role.
    // Differences in looks must therefore come from the materials, not from changes to the mesh.
    static const engine::MeshRef mesh = BuildFootballerMesh(*skeleton);

    engine::Scene& scene = player.scene();
    AddBones(scene, player, *skeleton);
    auto* animator = player.AddComponent<engine::Animator>(skeleton);
    animator->computeSkinning = true;
    // A controller that fails to load is not an error here: the player is still completed, with an
    // animator that has not been given one.
    if (engine::AnimatorControllerRef controller =
            engine::animations::LoadController(ControllerPath(role))) {
        animator->SetController(std::move(controller));
    }
    engine::Object* body = scene.CreateObject(kBodyName, &player);
    body->AddComponent<engine::SkinnedMeshRenderer>(mesh, BodyMaterials());
    return true;
}

void RegisterPlayerTemplate() {
    // The template always builds a field player, so a keeper has to be made through the other two
    // functions.
    engine::Templates::Register(kPlayerTemplate,
                                [](engine::Object& root) { BuildFootballer(root, Role::Field); });
}

// Accepts either the object that carries the renderer or the footballer above it, trying the
// object itself first. Null comes back for a null object, a missing body child or a body without a
// renderer.
engine::SkinnedMeshRenderer* BodyRenderer(engine::Object* footballer) {
    if (!footballer) return nullptr;
    if (auto* renderer = footballer->GetComponent<engine::SkinnedMeshRenderer>()) return renderer;
    engine::Object* body = footballer->FindChild(kBodyName);
    return body ? body->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
}

}  // namespace Players
