#include "app/stadium_preview.h"

#include <cstdlib>
#include <string>

#include "content/meshes/stadium_layout.h"
#include "content/meshes/stadium_view.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "match/goal_setup.h"
#include "stadium/stadium_scene.h"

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
    BuildStadiumScene(scene);
    // The goal at x = +55 is the one a match plays on: its net moves and its colliders stop
    // the ball.
    static const Meshes::GoalNetMesh clothNet = Meshes::GoalNet(Meshes::goal::kClothNetCell);
    if (engine::Object* goal = scene.Find("goal")) {
        AddGoalPhysics(*goal, clothNet, LoadGoalLayout().value_or(GoalLayout{}));
    }
    Meshes::AddStadiumCamera(scene, ChosenView());
}

}  // namespace

void Register() {
    engine::Scenes::Register(kSceneName, Build);
}

}  // namespace stadium_preview
