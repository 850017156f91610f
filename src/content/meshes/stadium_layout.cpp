/*
 * Builds the stadium in two steps: BuildStadiumMeshes makes the meshes, then AddStadium places
 * objects that use them under one root, which it returns. Place sets an object's position and turn
 * in its parent's frame, Show gives it a mesh and materials, and the goal, stand, board and
 * floodlight helpers combine the two. Spectators go another way: AddCrowd collects one instance
 * per taken seat and hands bodies and heads to two instanced renderers under the stand. One random
 * generator runs through the four stands, so their order and shares shape the crowd.
 */
#include "content/meshes/stadium_layout.h"

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "content/meshes/advertising_board.h"
#include "content/meshes/dimensions.h"
#include "content/meshes/floodlight.h"
#include "content/meshes/goal_frame.h"
#include "content/meshes/pitch_grass.h"
#include "content/meshes/pitch_markings.h"
#include "content/meshes/sky_dome.h"
#include "content/meshes/spectator.h"
#include "content/meshes/stand.h"
#include "engine/object.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/instanced_mesh_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources.h"

namespace Meshes {
namespace {

using engine::MaterialRef;

glm::vec4 Rgb(int r, int g, int b) {
    return glm::vec4(r, g, b, 255) / 255.0f;
}

// Shirts of both sets of fans and of the neutrals; repeats make a colour more common.
const std::array kShirts = {
    Rgb(200, 30, 40),   Rgb(200, 30, 40),   Rgb(200, 30, 40),   Rgb(245, 245, 245),
    Rgb(245, 245, 245), Rgb(30, 70, 180),   Rgb(30, 70, 180),   Rgb(250, 200, 30),
    Rgb(30, 140, 70),   Rgb(235, 110, 20),  Rgb(110, 50, 160),  Rgb(25, 25, 35),
    Rgb(25, 25, 35),    Rgb(120, 170, 230), Rgb(150, 150, 155), Rgb(90, 50, 35),
};
const std::array kSkins = {Rgb(250, 215, 185), Rgb(230, 185, 150), Rgb(190, 140, 100),
                           Rgb(140, 95, 65), Rgb(95, 65, 45)};

MaterialRef Lit(const std::string& name, glm::vec4 color = glm::vec4(1),
                engine::TextureRef texture = nullptr) {
    auto material = std::make_shared<engine::Material>(name, color);
    material->mainTexture = std::move(texture);
    return material;
}

// Starts from a Lit material and replaces only its shader, so the two kinds share their setup.
MaterialRef Unlit(const std::string& name, glm::vec4 color = glm::vec4(1)) {
    auto material = Lit(name, color);
    material->shader = engine::shaders::Unlit();
    return material;
}

engine::Object* Place(engine::Scene& scene, const std::string& name, engine::Object* parent,
                      glm::vec3 position, float yawDegrees = 0) {
    engine::Object* object = scene.CreateObject(name, parent);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalEulerAngles({0, yawDegrees, 0});
    return object;
}

// The materials must follow the mesh's sub-mesh order, as with the posts before the net frame in
// AddGoal. Returns the renderer so that a caller can adjust it further.
engine::MeshRenderer* Show(engine::Object* object, engine::MeshRef mesh,
                           std::vector<MaterialRef> materials, bool castShadows = true) {
    auto* renderer =
        object->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(materials));
    renderer->castShadows = castShadows;
    return renderer;
}

// The goal mesh already stands at x = 55 in its own coordinates, so the object stays at the origin
// and a yaw of 180 carries it to the other end. The net is a child of the goal and turns with it.
void AddGoal(engine::Scene& scene, engine::Object* root, const StadiumMeshes& meshes,
             const StadiumOptions& options, const char* name, float yaw, bool withNet) {
    engine::Object* goal = Place(scene, name, root, {0, 0, 0}, yaw);
    Show(goal, meshes.goalFrame, {Lit("goal posts"), Lit("net frame", Rgb(225, 228, 232))});
    if (withNet) {
        Show(Place(scene, "net", goal, {0, 0, 0}), meshes.net.mesh, NetMaterials(options.netSkin),
             false);
    }
}

// One placed piece along an edge of the ground, used for stands and boards alike; end chooses the
// meshes made for the goal ends over those for the sides.
struct Section {
    const char* name;
    glm::vec3 position;
    float yaw;
    bool end;
};

// Fills a share of the stand's seats: at 0.7 a seat is taken when its draw is below 0.7, about
// seven in ten. A share of zero or less returns before any draw, leaving the generator untouched
// for the next stand. An empty seat uses fewer draws than a taken one, so changing one stand's
// share also changes the people in the stands after it.
void AddCrowd(engine::Scene& scene, engine::Object* stand, const StandShape& shape,
              const StadiumMeshes& meshes, float share, bool standing, std::mt19937& random) {
    if (share <= 0) return;
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<engine::Instance> bodies, heads;
    for (const glm::vec3& seat : StandSeats(shape)) {
        if (unit(random) >= share) continue;
        // The turn stays within a quarter radian, about 14 degrees, either way: a draw of 0.9
        // gives 0.2 radians. The scale below varies by 8 percent around 1.
        const float yaw = (unit(random) - 0.5f) * 0.5f;
        const float scale = 0.92f + unit(random) * 0.16f;
        glm::mat4 m =
            glm::translate(glm::mat4(1), seat + glm::vec3((unit(random) - 0.5f) * 0.1f, 0, 0));
        // Scale and turn act before the move to the seat, so both work about the spectator's own
        // origin on the tread and the feet stay at the seat.
        m = glm::scale(glm::rotate(m, yaw, glm::vec3(0, 1, 0)), glm::vec3(scale));
        // Body and head take the same matrix, which keeps them joined although they are drawn as
        // separate meshes; only the colours are picked apart.
        bodies.push_back({m, kShirts[random() % kShirts.size()]});
        heads.push_back({m, kSkins[random() % kSkins.size()]});
    }
    const MaterialRef material = Lit("crowd");
    // The instance lists are held by reference, so the loop can move them out even though parts is
    // const. Both lists are spent afterwards.
    const struct {
        const char* name;
        engine::MeshRef mesh;
        std::vector<engine::Instance>& instances;
    } parts[] = {{"crowd bodies", standing ? meshes.standingBody : meshes.seatedBody, bodies},
                 {"crowd heads", standing ? meshes.standingHead : meshes.seatedHead, heads}};
    for (const auto& part : parts) {
        auto* renderer = scene.CreateObject(part.name, stand)
                             ->AddComponent<engine::InstancedMeshRenderer>(part.mesh, material);
        renderer->SetInstances(std::move(part.instances));
        // Under the roofs their shadows would hardly show, for the most triangles.
        renderer->castShadows = false;
    }
}

void AddStands(engine::Scene& scene, engine::Object* root, const StadiumMeshes& meshes,
               const StadiumOptions& options) {
    using namespace ground;
    const Section sections[] = {
        {"stand south", {0, 0, kSideStandFront}, 0, false},
        {"stand north", {0, 0, -kSideStandFront}, 180, false},
        {"stand east", {kEndStandFront, 0, 0}, 90, true},
        {"stand west", {-kEndStandFront, 0, 0}, -90, true},
    };
    // Seeded once and passed on by reference, so the stands continue one sequence; a fresh
    // generator per stand would repeat the same draws in each.
    std::mt19937 random(options.crowdSeed);
    const MaterialRef material = Lit("stand");
    for (const Section& section : sections) {
        engine::Object* stand = Place(scene, section.name, root, section.position, section.yaw);
        Show(stand, section.end ? meshes.endStand : meshes.sideStand, {material});
        // The last use of end sets the pose: the crowd stands behind the goals and sits along the
        // sides.
        AddCrowd(scene, stand, section.end ? EndStand() : SideStand(), meshes,
                 section.end ? options.endCrowd : options.sideCrowd, section.end, random);
    }
}

void AddBoards(engine::Scene& scene, engine::Object* root, const StadiumMeshes& meshes) {
    using namespace ground;
    // Two rows share each touchline, their objects half a row plus one gap either side of the
    // middle: a row of 30 with a gap of 0.5 would put them at -15.5 and 15.5.
    const float half = BoardRowLength(kSideBoardCount) / 2 + board::kGap;
    const Section panels[] = {
        {"panel01", {-half, 0, -kSideBoards}, 180, false},
        {"panel02", {half, 0, -kSideBoards}, 180, false},
        {"panel03", {-kEndBoards, 0, 0}, -90, true},
        {"panel04", {kEndBoards, 0, 0}, 90, true},
        {"panel05", {-half, 0, kSideBoards}, 0, false},
        {"panel06", {half, 0, kSideBoards}, 0, false},
    };
    const MaterialRef frame = Lit("board frame");
    int number = 0;
    for (const Section& panel : panels) {
        // The count goes up by one per panel and wraps after four, so the six panels take adv_1,
        // 2, 3, 4, 1 and 2. Reordering the table therefore changes which panel shows which
        // texture.
        const std::string texture = "textures/adv_" + std::to_string(number++ % 4 + 1);
        // The board material is made anew for each panel because its texture differs, while the
        // frame material is shared.
        Show(Place(scene, panel.name, root, panel.position, panel.yaw),
             panel.end ? meshes.endBoards : meshes.sideBoards,
             {Lit("board", glm::vec4(1), engine::resources::LoadTexture(texture)), frame});
    }
}

void AddFloodlights(engine::Scene& scene, engine::Object* root, const StadiumMeshes& meshes) {
    using namespace ground;
    const MaterialRef steel = Lit("floodlight steel");
    const MaterialRef lamps = Unlit("floodlight lamps", Rgb(255, 248, 225));
    for (const float x : {-kFloodlightX, kFloodlightX}) {
        for (const float z : {-kFloodlightZ, kFloodlightZ}) {
            // The lamps (the mesh's -z) look at the centre spot.
            const float yaw = glm::degrees(std::atan2(x, z));
            Show(Place(scene, "floodlight", root, {x, 0, z}, yaw), meshes.floodlight,
                 {steel, lamps});
        }
    }
}

}  // namespace

// Gives one material per sub-mesh of the net, the back first and then roof and sides. The skin is
// clamped to 1 to 3, so 0 becomes 1 and 7 becomes 3; skin 2 loads net_1_2 and net_2_2.
std::vector<MaterialRef> NetMaterials(int skin) {
    const std::string chosen = std::to_string(std::clamp(skin, 1, 3));
    std::vector<MaterialRef> nets;
    for (const char* layer : {"1", "2"}) {
        auto material = Lit(
            std::string("net ") + layer, glm::vec4(1),
            engine::resources::LoadTexture(std::string("textures/net_") + layer + "_" + chosen));
        material->SetRenderMode(engine::RenderMode::Fade);
        // The net's panels have triangles for their outer face only, so without this they would
        // vanish when seen from inside the goal.
        material->doubleSided = true;
        nets.push_back(material);
    }
    return nets;
}

// Must run before AddStadium, which takes the result as const. The net entry keeps its grids and
// pinned vertices beside the mesh.
StadiumMeshes BuildStadiumMeshes() {
    StadiumMeshes m;
    m.grass = PitchGrass();
    m.markings = PitchMarkings();
    m.goalFrame = GoalFrame();
    m.net = GoalNet();
    m.sky = SkyDome();
    m.sideStand = Stand(SideStand());
    m.endStand = Stand(EndStand());
    m.sideBoards = AdvertisingBoards(ground::kSideBoardCount);
    m.endBoards = AdvertisingBoards(ground::kEndBoardCount);
    m.floodlight = Floodlight(ground::kFloodlightHeight);
    m.seatedBody = SpectatorBody(SpectatorPose::Seated);
    m.seatedHead = SpectatorHead(SpectatorPose::Seated);
    m.standingBody = SpectatorBody(SpectatorPose::Standing);
    m.standingHead = SpectatorHead(SpectatorPose::Standing);
    return m;
}

engine::Object* AddStadium(engine::Scene& scene, const StadiumMeshes& meshes,
                           const StadiumOptions& options) {
    engine::Object* root = scene.CreateObject("stadium");
    // The same grass skin serves both stripe layers, and numbers outside 1 to 3 are clamped to the
    // nearest.
    const std::string skin = std::to_string(std::clamp(options.grassSkin, 1, 3));
    Show(Place(scene, "pitch", root, {0, 0, 0}), meshes.grass,
         {Lit("grass 1", glm::vec4(1), engine::resources::LoadTexture("textures/grass_1_" + skin)),
          Lit("grass 2", glm::vec4(1), engine::resources::LoadTexture("textures/grass_2_" + skin))},
         false);
    Show(Place(scene, "markings", root, {0, 0, 0}), meshes.markings,
         {Lit("lines", Rgb(240, 240, 235))}, false);
    // The near goal and its net can each be left out, but nearNet has no effect without nearGoal.
    // The far goal comes with its net whatever the options say.
    if (options.nearGoal) AddGoal(scene, root, meshes, options, "goal", 0, options.nearNet);
    AddGoal(scene, root, meshes, options, "goal far", 180, true);
    AddStands(scene, root, meshes, options);
    AddBoards(scene, root, meshes);
    AddFloodlights(scene, root, meshes);
    Show(Place(scene, "sky", root, {0, 0, 0}), meshes.sky, {Unlit("sky")}, false);
    return root;
}

}  // namespace Meshes
