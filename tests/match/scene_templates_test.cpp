/*
 * Feeds JSON text to the scene point and template builders and checks the objects, components and
 * log lines that come out. BuildScenePoints creates objects directly in a scene and returns the
 * top ones, while RegisterSceneTemplates stores named templates that are looked up through
 * engine::Templates and placed with Scene::Instantiate. Damaged text must yield nothing but a log
 * line naming the offending key. The last test passes no text, so it depends on the data the
 * loaders find by themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/object_template.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "match/scene_points.h"

namespace {

TEST(SceneShapes, AnOutlineClosesThroughTheChildrenAndAFlatSpriteLiesDown) {
    engine::Scene scene("shapes-test");
    const auto roots = BuildScenePoints(scene, R"({"objects": [
        {"name": "area", "position": [10, 0, 0], "outline": {"width": 0.2}, "points": [
            {"name": "a", "position": [-1, 0, -1]}, {"name": "b", "position": [1, 0, -1]},
            {"name": "c", "position": [1, 0, 1]}]},
        {"name": "mark", "rotation": [90, 0, 0],
         "sprite": {"texture": "gui/icon_up", "size": [0.5, 2], "flat": true}}]})",
                                        "scenes/shapes");
    // Only the entries of "objects" are roots; a, b and c hang below "area" and supply its
    // outline.
    ASSERT_EQ(roots.size(), 2u);
    const auto* line = roots[0]->GetComponent<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    // Looping draws the edge from c back to a, so three points close the shape without repeating
    // the first.
    EXPECT_TRUE(line->loop);
    EXPECT_FALSE(line->useWorldSpace);
    EXPECT_EQ(line->alignment, engine::LineRenderer::Alignment::Ground);
    EXPECT_FLOAT_EQ(line->width, 0.2f);
    ASSERT_EQ(line->points.size(), 3u);
    // Points stay local: b keeps x = 1, where world space would give 10 + 1 = 11.
    EXPECT_FLOAT_EQ(line->points[1].x, 1);
    EXPECT_FLOAT_EQ(line->points[1].z, -1);

    const auto* sprite = roots[1]->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->faceCamera);
    EXPECT_EQ(sprite->size, glm::vec2(0.5f, 2));
    // Laid down: its quad's up now runs along the ground.
    const glm::vec3 up = roots[1]->transform().rotation() * glm::vec3(0, 1, 0);
    // Turning (0, 1, 0) by 90 degrees about x leaves y at cos 90, which floats give only nearly as
    // 0.
    EXPECT_NEAR(up.y, 0, 1e-5f);
}

TEST(SceneShapes, DamagedShapesAreNamedAndBuildNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"objects": [{"name": "a", "outline": {"width": "x"}}]})", "objects[0].outline"},
        {R"({"objects": [{"name": "a", "rotation": [0, 0]}]})", "objects[0].rotation"},
        {R"({"objects": [{"name": "a", "sprite": {"size": [1]}}]})", "objects[0].sprite.size"},
        {R"({"objects": [{"name": "a", "sprite": {"texture": 3}}]})", "objects[0].sprite.texture"},
    };
    for (const auto& [text, key] : cases) {
        engine::Scene scene("damaged-shapes-test");
        // A fresh capture per case keeps the count of one line free of earlier cases' messages.
        engine::log::Capture log;
        EXPECT_TRUE(BuildScenePoints(scene, text, "scenes/broken").empty()) << key;
        ASSERT_EQ(log.lines().size(), 1u) << key;
        EXPECT_NE(log.lines()[0].text.find(key), std::string::npos) << log.lines()[0].text;
    }
}

TEST(SceneTemplates, TemplatesRegisterUnderTheirNamesAndBuildTheirTree) {
    EXPECT_EQ(RegisterSceneTemplates(R"({"objects": [], "templates": [
        {"name": "test hint", "points": [{"name": "arrow", "position": [0, 0, 1], "sprite": true}]}
    ]})",
                                     "scenes/hints"),
              1);
    const engine::ObjectTemplate* hint = engine::Templates::Find("test hint");
    ASSERT_NE(hint, nullptr);
    engine::Scene scene("template-test");
    engine::Object* made = scene.Instantiate(*hint, {5, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(made->transform().position(), glm::vec3(5, 0, 0));
    ASSERT_NE(made->FindChild("arrow"), nullptr);
    // The arrow's (0, 0, 1) is relative to its parent: (5, 0, 0) plus it, under the identity
    // rotation (w comes first in glm::quat), gives (5, 0, 1).
    EXPECT_EQ(made->FindChild("arrow")->transform().position(), glm::vec3(5, 0, 1));
    EXPECT_NE(made->FindChild("arrow")->GetComponent<engine::SpriteRenderer>(), nullptr);

    engine::log::Capture log;
    EXPECT_EQ(
        RegisterSceneTemplates(R"({"templates": [{"name": "x", "sprite": 2}]})", "scenes/hints"),
        0);
    EXPECT_EQ(log.Count("templates[0].sprite"), 1);
}

TEST(MatchPointsData, TheDribblingAreaHasFourCornersAndTheHintTemplateShips) {
    engine::Scene scene("dribbling-points-test");
    LoadScenePoints(scene);
    const engine::Object* area = scene.Find("dribbling area");
    ASSERT_NE(area, nullptr);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(area->FindChild("point" + std::to_string(i)), nullptr) << i;
    EXPECT_NE(area->GetComponent<engine::LineRenderer>(), nullptr);
    ASSERT_NE(scene.Find("defensive area"), nullptr);
    EXPECT_NE(scene.Find("defensive area")->GetComponent<engine::SpriteRenderer>(), nullptr);
    // A lower bound lets the data gain templates without breaking the test.
    EXPECT_GE(RegisterSceneTemplates(), 1);
    EXPECT_NE(engine::Templates::Find("dribbling tutorial"), nullptr);
}

}  // namespace
