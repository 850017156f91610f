/*
 * Checks the point sets that the match loads from scene data, and how the loader treats damaged
 * data. The first tests load the real resource and look at its names, counts, sprites, zones and
 * distances. The later ones pass broken text or an unknown resource name and expect a single log
 * entry that names the source. In those cases nothing may be built, so a caller sees either the
 * whole set or an empty result.
 */
#include "match/scene_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/textures/register.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "match/real_time_zone.h"

namespace {

// What one named set must look like. The number of children is a minimum for numbered sets, which
// may grow, and exact for the others.
struct SetCase {
    const char* name;
    int children;
    bool numbered;  // "point (1)", "point (2)", ... rather than "point"
    bool sprites;
    bool zone;
};

class MatchPoints : public ::testing::TestWithParam<SetCase> {};

TEST_P(MatchPoints, BuildsTheNamedSet) {
    const SetCase& c = GetParam();
    engine::Scene scene("match-points-test");
    // Fatal, because an empty result means the data did not load and the lookups below would tell
    // nothing more.
    ASSERT_FALSE(LoadScenePoints(scene).empty());
    const engine::Object* set = scene.Find(c.name);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->parent(), nullptr);
    EXPECT_EQ(set->GetComponent<RealTimeZone>() != nullptr, c.zone);
    ASSERT_GE(set->childCount(), c.children);
    if (!c.numbered) {
        EXPECT_EQ(set->childCount(), c.children);
    }
    // Runs over the children really present, so points beyond the minimum must follow the naming
    // too. Numbers start at 1: child 0 is "point (1)".
    for (int i = 0; i < set->childCount(); ++i) {
        const engine::Object* child = set->GetChild(i);
        EXPECT_EQ(child->name(), c.numbered ? "point (" + std::to_string(i + 1) + ")" : "point");
        EXPECT_EQ(child->GetComponent<engine::SpriteRenderer>() != nullptr, c.sprites);
    }
}

INSTANTIATE_TEST_SUITE_P(MatchPoints, MatchPoints,
                         ::testing::Values(SetCase{"zone game", 4, false, false, true},
                                           SetCase{"zone cam", 4, false, false, true},
                                           SetCase{"zone goal", 4, false, false, true},
                                           SetCase{"zone goal left", 4, false, false, true},
                                           SetCase{"zone goal middle", 4, false, false, true},
                                           SetCase{"zone goal right", 4, false, false, true},
                                           SetCase{"shot points", 9, true, true, false},
                                           SetCase{"test points", 5, true, true, false},
                                           SetCase{"shootout points", 9, true, true, false},
                                           SetCase{"ball_pointer", 0, false, true, false},
                                           SetCase{"action_pointer", 1, false, true, false}));

TEST(MatchPointsData, ShotPointsSpreadAcrossFreeKickRange) {
    engine::Scene scene("shot-points-test");
    LoadScenePoints(scene);
    const engine::Object* shots = scene.Find("shot points");
    ASSERT_NE(shots, nullptr);
    bool left = false, centre = false, right = false;
    for (const engine::Object* p : shots->children()) {
        const glm::vec3 at = p->transform().position();
        // Measured on the ground from the middle of the goal line at (55, 0), ignoring height. A
        // point at (30, 0) would be 25 m away and pass.
        const float distance = glm::length(glm::vec2(at.x, at.z) - glm::vec2(55, 0));
        EXPECT_GE(distance, 18) << p->name();
        EXPECT_LE(distance, 30) << p->name();
        // The three bands meet at 3.75 m on either side of the middle and leave no gap. Each flag
        // stays set once a point falls in its band, so the set needs at least one point in each.
        left |= at.z < -3.75f;
        centre |= std::abs(at.z) <= 3.75f;
        right |= at.z > 3.75f;
    }
    EXPECT_TRUE(left && centre && right);
}

// The markers the match shows the player: untextured they would be plain squares.
TEST(MatchPointsData, ShownMarkersHaveTextures) {
    // Comes before the load, so the generators are known by the time the markers get their
    // sprites.
    RegisterTextureGenerators();
    engine::Scene scene("marker-textures-test");
    LoadScenePoints(scene);
    for (const char* name : {"shootout points", "ball_pointer", "action_pointer"}) {
        const engine::Object* markers = scene.Find(name);
        ASSERT_NE(markers, nullptr) << name;
        // The search includes the object itself: ball_pointer has no children, so its sprite has
        // to be found on the pointer.
        const auto sprites = markers->GetComponentsInChildren<engine::SpriteRenderer>();
        EXPECT_FALSE(sprites.empty()) << name;
        for (const engine::SpriteRenderer* sprite : sprites) {
            EXPECT_NE(sprite->sprite, nullptr) << name << " / " << sprite->object().name();
            EXPECT_LT(std::max(sprite->size.x, sprite->size.y), 2)
                << name << ": a marker, no board";
        }
    }
}

struct DamageCase {
    const char* text;
    const char* key;  // what the warning must name
};

class Damaged : public ::testing::TestWithParam<DamageCase> {};

// The capture starts before the build so that the warning lands in it. Exactly one line is
// expected, so the first problem ends the reading and nothing else is reported.
TEST_P(Damaged, IsNamedInTheLogAndBuildsNothing) {
    engine::Scene scene("damaged-points-test");
    engine::log::Capture log;
    EXPECT_TRUE(BuildScenePoints(scene, GetParam().text, "scenes/broken").empty());
    // No roots may remain, even in the case where a sound first object comes before the bad one.
    // The data must therefore be checked as a whole before anything is created.
    EXPECT_TRUE(scene.roots().empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("scenes/broken"), std::string::npos) << log.lines()[0].text;
    EXPECT_NE(log.lines()[0].text.find(GetParam().key), std::string::npos) << log.lines()[0].text;
}

// The expected keys are paths into the data, with indexes from 0: a bad position in the first
// point of the first object is objects[0].points[0].position. Besides wrong types and lengths, the
// cases cover a missing name, a level that is not a whole number and a misspelt key, which is
// reported under its misspelt name instead of being ignored.
INSTANTIATE_TEST_SUITE_P(
    ScenePoints, Damaged,
    ::testing::Values(
        DamageCase{"{\"objects\": [", "not JSON"}, DamageCase{"[]", "objects"},
        DamageCase{"{\"objects\": {}}", "objects"},
        DamageCase{R"({"objects": [{"name": "a"}, 3]})", "objects[1]"},
        DamageCase{R"({"objects": [{"position": [0, 0, 0]}]})", "objects[0].name"},
        DamageCase{R"({"objects": [{"name": "a", "position": [0, 0]}]})", "objects[0].position"},
        DamageCase{R"({"objects": [{"name": "a", "points": [{"name": "b",
                     "position": [0, "x", 0]}]}]})",
                   "objects[0].points[0].position"},
        DamageCase{R"({"objects": [{"name": "a", "sprite": 1}]})", "objects[0].sprite"},
        DamageCase{R"({"objects": [{"name": "a", "zone": {"level": 1.5}}]})",
                   "objects[0].zone.level"},
        DamageCase{R"({"objects": [{"name": "a", "postion": [0, 0, 0]}]})", "objects[0].postion"},
        DamageCase{R"({"objects": [{"name": "a", "points": {}}]})", "objects[0].points"}));

TEST(ScenePoints, AMissingResourceIsNamedAndBuildsNothing) {
    engine::Scene scene("missing-points-test");
    engine::log::Capture log;
    EXPECT_TRUE(LoadScenePoints(scene, "scenes/no_such_points").empty());
    EXPECT_TRUE(scene.roots().empty());
    // The name has to appear in the log once, so a missing resource is neither silent nor reported
    // twice.
    EXPECT_EQ(log.Count("scenes/no_such_points"), 1);
}

}  // namespace
