#pragma once
// A footballer in a scene: the player object carries the animator (the humanoid skeleton and
// the keeper's or the field player's controller) and the bone objects under it; its child
// "body" draws the skinned mesh with one material per part (see footballer_mesh.h). Each main
// body part's bone carries a trigger box collider, named after the bone ("Hand.L", "head").
// Undressed, the body is white; DressPlayer gives it a kit.

#include <string>

#include "engine/object.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene.h"

namespace Players {

enum class Role { Field, Keeper };

constexpr const char* kSkeletonPath = "animation/humanoid";
constexpr const char* kBodyName = "body";

const char* ControllerPath(Role role);

// Null when the skeleton cannot be read. The mesh is built once and shared by every body.
engine::Object* CreateFootballer(engine::Scene& scene, const std::string& name, Role role,
                                 engine::Object* parent = nullptr);
// Makes an existing object a footballer (an object template's root); false, leaving it
// empty, when the skeleton cannot be read.
bool BuildFootballer(engine::Object& player, Role role);

// The body template of every player in a match.
constexpr const char* kPlayerTemplate = "objects/player";
// Registers kPlayerTemplate: a field player's body, whose controller Setup replaces.
void RegisterPlayerTemplate();

// The body's renderer under a footballer (or the body itself); null if none.
engine::SkinnedMeshRenderer* BodyRenderer(engine::Object* footballer);

}  // namespace Players
