/*
 * Keeps a fixed table of named viewpoints and turns one into a scene camera, with a separate
 * helper for the evening key light. A caller picks a view by name or takes the match view, then
 * hands it to the camera helper; the light needs no view.
 */
#include "content/meshes/stadium_view.h"

#include "engine/object.h"
#include "engine/render/light.h"

namespace Meshes {
namespace {

// MatchView returns entry 0 by position, so the "match" row must stay first. FindStadiumView hands
// out pointers into this table, which stay valid for the whole run.
constexpr StadiumView kViews[] = {
    {"match", {30, 2.2f, 0}, {55, 1.4f, 0}, 24},
    {"overview", {-15, 75, -70}, {8, 0, 4}, 55},
    {"goal", {46, 1.6f, -7}, {56, 1.1f, 0}, 50},
    {"stand", {20, 1.7f, 30}, {-30, 8, 44}, 55},
};

}  // namespace

const StadiumView* FindStadiumView(std::string_view name) {
    for (const StadiumView& view : kViews) {
        if (name == view.name) return &view;
    }
    return nullptr;
}

const StadiumView& MatchView() {
    return kViews[0];
}

engine::Camera* AddStadiumCamera(engine::Scene& scene, const StadiumView& view) {
    engine::Object* eye = scene.CreateObject("camera");
    eye->transform().SetPosition(view.position);
    eye->transform().LookAt(view.target);
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->fieldOfView = view.fieldOfView;
    camera->farClipPlane = 900;  // the sky dome's far side
    return camera;
}

void AddStadiumLight(engine::Scene& scene) {
    // From behind and to the left of a shooter facing the goal at x = +55.
    engine::Object* sun = scene.CreateObject("key light");
    sun->transform().SetPosition({0, 60, -30});
    sun->transform().LookAt({45, 0, 0});
    auto* light = sun->AddComponent<engine::Light>();
    light->color = glm::vec3(1.0f, 0.93f, 0.8f);
    light->intensity = 1.1f;
    light->ambientSky = glm::vec3(0.34f, 0.42f, 0.62f);
    light->ambientGround = glm::vec3(0.2f, 0.24f, 0.2f);
    light->shadowDistance = 80;
}

}  // namespace Meshes
