#pragma once
// Cameras for looking at the ground, and its evening key light: what the stadium preview, its
// render checks and the stadium benchmark look through.

#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/camera.h"
#include "engine/scene.h"

namespace Meshes {

struct StadiumView {
    const char* name;
    glm::vec3 position;
    glm::vec3 target;
    float fieldOfView;
};

// "match" (behind a free kick 25 m out, as the match camera sees it), "overview" (the whole
// ground from high in a corner), "goal" (the goal and net close up) and "stand" (along a
// stand from the pitch). Null for another name.
const StadiumView* FindStadiumView(std::string_view name);
const StadiumView& MatchView();

// A camera at the view, and the warm key light from high behind the shooter's shoulder with
// a cool evening fill.
engine::Camera* AddStadiumCamera(engine::Scene& scene, const StadiumView& view);
void AddStadiumLight(engine::Scene& scene);

}  // namespace Meshes
