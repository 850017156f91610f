#include "app/stadium_preview.h"

#include <cstdlib>
#include <string>

#include "content/meshes/stadium_layout.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene.h"

namespace stadium_preview {
namespace {

struct View {
    const char* name;
    glm::vec3 position;
    glm::vec3 target;
    float fieldOfView;
};

// The first is the match camera behind a free kick 25 m out.
constexpr View kViews[] = {
    {"match", {30, 2.2f, 0}, {55, 1.4f, 0}, 24},
    {"overview", {-20, 55, -95}, {10, 0, 0}, 55},
    {"goal", {46, 1.6f, -7}, {56, 1.1f, 0}, 50},
    {"stand", {20, 1.7f, 30}, {-30, 8, 44}, 55},
};

const View& ChosenView() {
    const char* asked = std::getenv("SETPIECE_STADIUM_VIEW");
    if (!asked || !*asked) return kViews[0];
    for (const View& view : kViews) {
        if (asked == std::string(view.name)) return view;
    }
    engine::log::Warning(std::string("unknown stadium view \"") + asked + "\"; showing match");
    return kViews[0];
}

void Build(engine::Scene& scene) {
    static const Meshes::StadiumMeshes meshes = Meshes::BuildStadiumMeshes();
    Meshes::AddStadium(scene, meshes);

    const View& view = ChosenView();
    engine::Object* eye = scene.CreateObject("camera");
    eye->transform().SetPosition(view.position);
    eye->transform().LookAt(view.target);
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->fieldOfView = view.fieldOfView;
    camera->nearClipPlane = 0.3f;
    camera->farClipPlane = 900;

    // A warm key from high behind the shooter's left shoulder, a cool evening fill.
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

}  // namespace

void Register() {
    engine::Scenes::Register(kSceneName, Build);
}

}  // namespace stadium_preview
