/*
 * Builds a stadium scene with the five posed footballers of kFigures and registers it under
 * kSceneName. Build picks two clubs through ChooseTeams, loads their squads, then creates, places
 * and dresses each figure. A Replay component on each one keeps its motion going after that.
 */
#include "app/player_preview.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "content/meshes/stadium_layout.h"
#include "content/meshes/stadium_view.h"
#include "content/players/dress_player.h"
#include "content/players/footballer.h"
#include "data/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene.h"

namespace player_preview {
namespace {

// team picks one of the two clubs from ChooseTeams and squadIndex a player in that club's squad.
// An index past the end of the squad dresses the figure with a null player.
struct Figure {
    int team;  // 0 or 1
    int squadIndex;
    Players::Role role;
    const char* state;
    glm::vec3 position;
    float facing;  // degrees about y; 0 faces +z
};

// In front of the camera, a couple of metres apart; the first team wears a patterned kit
// when the data has one, the second a plain one.
constexpr Figure kFigures[] = {
    {0, 0, Players::Role::Keeper, "k_plonjon_sol", {-2.6f, 0, 1.5f}, 180},
    {0, 9, Players::Role::Field, "run_shot_1_R", {0.2f, 0, 0.8f}, 150},
    {0, 7, Players::Role::Field, "idle_1", {-1.0f, 0, -0.6f}, 200},
    {1, 5, Players::Role::Field, "idle_2", {1.5f, 0, -0.4f}, 160},
    {1, 10, Players::Role::Field, "idle_3", {2.8f, 0, 0.9f}, 210},
};

// Starts the figure's state again once its controller has moved on, so the motion repeats.
class Replay : public engine::Component {
  public:
    explicit Replay(std::string state) : _state(std::move(state)) {}

  protected:
    void Update() override {
        auto* animator = object().GetComponent<engine::Animator>();
        // The state check lets a running motion play out; without it the state would be started
        // again on every update.
        if (animator && !animator->IsInState(_state)) animator->Play(_state, 0, 0);
    }

  private:
    std::string _state;
};

// Tells the kits apart by forma1: a value with a '#' in it, or an empty one, counts as plain, and
// other text as patterned.
bool Patterned(const DataTeamPtr& team) {
    return team && !team->forma1.empty() && team->forma1.find('#') == std::string::npos;
}

// A club with a patterned kit and one with a plain kit.
std::vector<DataTeamPtr> ChooseTeams() {
    std::vector<DataTeamPtr> clubs = DataManager::CreateTeams(TeamType::club);
    DataTeamPtr patterned, plain;
    for (const DataTeamPtr& team : clubs) {
        // kFigures uses squad indexes up to 10, so a club needs at least 11 players to fill them.
        if (DataManager::CreatePlayers(team->id).size() < 11) continue;
        if (!patterned && Patterned(team)) patterned = team;
        if (!plain && team && !Patterned(team)) plain = team;
    }
    // Both slots are there even when no club matched, so a figure's team number stays a valid
    // index; the slot is then null and its squad empty.
    return {patterned, plain};
}

void Build(engine::Scene& scene) {
    static const Meshes::StadiumMeshes meshes = Meshes::BuildStadiumMeshes();
    Meshes::AddStadium(scene, meshes);
    Meshes::AddStadiumLight(scene);
    const char* view = std::getenv("SETPIECE_PLAYER_VIEW");
    const bool back = view && std::string(view) == "back";
    // The figures face roughly towards -z, so the camera at z -5.5 sees their fronts and the one
    // at z 6 their backs.
    const Meshes::StadiumView camera{
        "players", {0.6f, 1.5f, back ? 6.0f : -5.5f}, {0.1f, 0.9f, 0.4f}, 40};
    Meshes::AddStadiumCamera(scene, camera);

    const std::vector<DataTeamPtr> teams = ChooseTeams();
    std::vector<std::vector<PlayerPtr>> squads;
    for (const DataTeamPtr& team : teams) {
        squads.push_back(team ? DataManager::CreatePlayers(team->id) : std::vector<PlayerPtr>{});
    }
    bool firstKeeper = true;
    for (const Figure& figure : kFigures) {
        engine::Object* footballer = Players::CreateFootballer(scene, figure.state, figure.role);
        if (!footballer) continue;
        footballer->transform().SetPosition(figure.position);
        footballer->transform().SetLocalEulerAngles({0, figure.facing, 0});
        const auto& squad = squads[static_cast<size_t>(figure.team)];
        const auto index = static_cast<size_t>(figure.squadIndex);
        const Player* player = index < squad.size() ? squad[index].get() : nullptr;
        Players::Kit kit;
        kit.keeper = figure.role == Players::Role::Keeper;
        // firstKeeper holds for the first figure created, whatever its role, so the keeper has to
        // stay first in kFigures to get it.
        kit.keeperColor = Players::KeeperJerseyColor(figure.team == 0, firstKeeper);
        firstKeeper = false;
        Players::DressPlayer(footballer, teams[static_cast<size_t>(figure.team)].get(), player,
                             kit);
        if (!kit.keeper) footballer->transform().SetLocalScale(glm::vec3(0.9f));
        footballer->GetComponent<engine::Animator>()->Play(figure.state);
        footballer->AddComponent<Replay>(figure.state);
    }
}

}  // namespace

void Register() {
    engine::Scenes::Register(kSceneName, Build);
}

}  // namespace player_preview
