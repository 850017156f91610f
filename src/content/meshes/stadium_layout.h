#pragma once
// The whole ground put together: the meshes built once, and a scene dressed with them under
// one "stadium" object: the grass and its markings, both goals with nets, a stand with its
// crowd on each side, advertising panels ("panel01" to "panel06", panel 4 behind the goal
// at x = +55), four floodlight towers and the evening sky. No camera and no light: the scene
// using the ground brings its own.

#include <cstdint>
#include <vector>

#include "content/meshes/goal_net.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene.h"

namespace Meshes {

struct StadiumMeshes {
    engine::MeshRef grass, markings, goalFrame, sky;
    GoalNetMesh net;
    engine::MeshRef sideStand, endStand;
    engine::MeshRef sideBoards, endBoards;
    engine::MeshRef floodlight;
    engine::MeshRef seatedBody, seatedHead, standingBody, standingHead;
};

StadiumMeshes BuildStadiumMeshes();

struct StadiumOptions {
    // Share of the seats taken on the long sides and behind the goals; none leaves the seats
    // empty for a crowd of the scene's own.
    float sideCrowd = 0.3f;
    float endCrowd = 0.75f;
    uint32_t crowdSeed = 1;
    // Skins of the generated textures, 1 to 3.
    int grassSkin = 1;
    int netSkin = 1;
    // False leaves the goal at x = +55 out, for a play scene that brings its own.
    bool nearGoal = true;
    // False leaves the goal at x = +55 without its net, for one that moves (a cloth).
    bool nearNet = true;
};

// The two net materials ("textures/net_1_" and "textures/net_2_" of the skin, 1 to 3), see-
// through and drawn from both sides.
std::vector<engine::MaterialRef> NetMaterials(int skin);

// Returns the "stadium" object.
engine::Object* AddStadium(engine::Scene& scene, const StadiumMeshes& meshes,
                           const StadiumOptions& options = {});

}  // namespace Meshes
