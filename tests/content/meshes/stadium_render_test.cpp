// The whole ground drawn offscreen: the lines, the goal and the crowd where the cameras
// should see them, and the panels the match dresses by name.

#include <gtest/gtest.h>

#include "content/meshes/stadium_layout.h"
#include "content/meshes/stadium_view.h"
#include "content/textures/register.h"
#include "data/data_manager.h"
#include "engine/object.h"
#include "engine/render/instanced_mesh_renderer.h"
#include "engine/render/render_fixture.h"
#include "engine/resources.h"

namespace Meshes::test {
namespace {

using engine::test::Pixel;

bool White(const glm::ivec4& p) {
    return p.r > 200 && p.g > 200 && p.b > 200;
}
bool Grass(const glm::ivec4& p) {
    return p.g > p.r + 20 && p.g > p.b + 20;
}

class StadiumRender : public engine::test::RenderTest {
  protected:
    void SetUp() override {
        engine::resources::SetSearchRoots(engine::resources::DefaultSearchRoots());
        DataManager::ClearCache();
        RegisterTextureGenerators();
        RenderTest::SetUp();
    }

    // The ground seen from the view, unlit so that colours are the materials' own.
    engine::Image Draw(const StadiumView& view) {
        return RenderScene([view](engine::Scene& scene) {
            static const StadiumMeshes meshes = BuildStadiumMeshes();
            AddStadium(scene, meshes);
            camera = AddStadiumCamera(scene, view);
        });
    }
    static glm::ivec2 Projected(const glm::vec3& world) {
        return glm::ivec2(glm::floor(glm::vec2(camera->WorldToScreenPoint(world))));
    }

    static inline engine::Camera* camera = nullptr;
};

struct SpotCase {
    const char* name;
    StadiumView view;
    glm::vec3 white;  // a point that must draw white
    glm::vec3 grass;  // and one that must draw grass
};

class StadiumSpot : public StadiumRender, public ::testing::WithParamInterface<SpotCase> {};

TEST_P(StadiumSpot, DrawsWhiteWhereTheLineOrGoalIs) {
    const engine::Image image = Draw(GetParam().view);
    for (const auto& [point, isWhite] :
         {std::pair{GetParam().white, true}, std::pair{GetParam().grass, false}}) {
        const glm::ivec2 at = Projected(point);
        ASSERT_TRUE(glm::all(glm::greaterThanEqual(at, glm::ivec2(0))) &&
                    glm::all(glm::lessThan(at, engine::test::kSize)));
        const glm::ivec4 p = Pixel(image, at.x, at.y);
        EXPECT_TRUE(isWhite ? White(p) : Grass(p))
            << (isWhite ? "white" : "grass") << " expected, got " << p.r << " " << p.g << " "
            << p.b;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, StadiumSpot,
    ::testing::Values(
        // Straight down from a metre above: the spot fills some pixels, grass around it.
        SpotCase{
            "penalty_spot", {"down", {44, 1, 0.001f}, {44, 0, 0}, 60}, {44, 0, 0}, {44, 0, 0.3f}},
        SpotCase{"penalty_area_corner",
                 {"down", {38.5f, 1, 20.151f}, {38.5f, 0, 20.15f}, 60},
                 {38.5f, 0, 20.15f},
                 {38.8f, 0, 20.45f}},
        SpotCase{"arc",
                 {"down", {34.85f, 1, 0.001f}, {34.85f, 0, 0}, 60},
                 {34.85f, 0, 0},
                 {35.2f, 0, 0}},
        // From in front of the goal, looking down past the post's foot.
        SpotCase{"post",
                 {"post", {53, 1.5f, -3.75f}, {55, 0.5f, -3.75f}, 60},
                 {55, 0.5f, -3.75f},
                 {54.3f, 0, -3.75f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StadiumRender, MatchViewShowsTheGoalAndTheCrowd) {
    const engine::Image image = Draw(MatchView());
    // The goal mouth: grass below the goal line's middle, the crowd high up behind.
    const glm::ivec2 grass = Projected({50, 0, 1});
    EXPECT_TRUE(Grass(Pixel(image, grass.x, grass.y)));
    int coloured = 0;
    for (int x = 0; x < image.width; ++x) {
        const glm::ivec4 p = Pixel(image, x, 2);
        if (std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 60) ++coloured;
    }
    EXPECT_GT(coloured, image.width / 4) << "the top rows should be the crowd's many colours";
}

void CountCrowd(const engine::Object& object, size_t& spectators) {
    if (auto* crowd = object.GetComponent<engine::InstancedMeshRenderer>()) {
        if (object.name() == "crowd bodies") spectators += crowd->instances().size();
    }
    for (const engine::Object* child : object.children()) CountCrowd(*child, spectators);
}

TEST(StadiumLayout, NamesThePanelsAndSeatsAFewThousand) {
    const StadiumMeshes meshes = BuildStadiumMeshes();
    engine::Scene scene("layout test");
    const engine::Object* root = AddStadium(scene, meshes);
    EXPECT_EQ(root->name(), "stadium");
    for (const char* panel : {"panel01", "panel02", "panel03", "panel04", "panel05", "panel06"}) {
        const engine::Object* found = scene.Find(panel);
        ASSERT_TRUE(found) << panel;
        EXPECT_EQ(found->parent(), root) << panel;
    }
    // Panel 4 is the one behind the goal the match attacks.
    EXPECT_GT(scene.Find("panel04")->transform().position().x, 55);
    size_t spectators = 0;
    CountCrowd(*root, spectators);
    EXPECT_GT(spectators, 3000u);
    EXPECT_LT(spectators, 20000u);
}

}  // namespace
}  // namespace Meshes::test
