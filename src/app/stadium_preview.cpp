#include "app/stadium_preview.h"

#include <cstdlib>
#include <string>

#include "content/meshes/stadium_layout.h"
#include "content/meshes/stadium_view.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace stadium_preview {
namespace {

const Meshes::StadiumView& ChosenView() {
    const char* asked = std::getenv("SETPIECE_STADIUM_VIEW");
    if (!asked || !*asked) return Meshes::MatchView();
    if (const Meshes::StadiumView* view = Meshes::FindStadiumView(asked)) return *view;
    engine::log::Warning(std::string("unknown stadium view \"") + asked + "\"; showing match");
    return Meshes::MatchView();
}

void Build(engine::Scene& scene) {
    // Built once: reloading the scene reuses them.
    static const Meshes::StadiumMeshes meshes = Meshes::BuildStadiumMeshes();
    Meshes::AddStadium(scene, meshes);
    Meshes::AddStadiumCamera(scene, ChosenView());
    Meshes::AddStadiumLight(scene);
}

}  // namespace

void Register() {
    engine::Scenes::Register(kSceneName, Build);
}

}  // namespace stadium_preview
