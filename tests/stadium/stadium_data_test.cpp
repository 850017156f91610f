// The stadium's data: sections laid out by their repeats, materials by set, damaged entries left
// out with the place of the problem.
#include "stadium/stadium_data.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"

namespace {

// One good section ("good") and, after it, the given one.
std::string WithSection(const std::string& section) {
    // The good section stays at index 0, so the given one is sections[1] in every logged path. The
    // argument goes in as it is and must be one complete JSON object.
    return R"({
      "materials": {"red": [255, 0, 0], "white": [255, 255, 255]},
      "materialSets": {"home": ["red", "red", "white"]},
      "sections": [
        {"name": "good", "position": [0, 1, 0], "size": [1, 0.1, 0.1], "objects": ["fan"],
         "mats": ["white"]},
        )" +
           section + "]}";
}

TEST(StadiumData, RepeatsLayASectionOutInEveryCombinationOfTheirSteps) {
    // The first repeat is the outer one and the second changes fastest: 2 * 3 = 6 copies, numbered
    // from 1 in that order. Copy "east 2 3" takes one step of the first and two of the second: x
    // 10 + 2 * 0.8 = 11.6, y 1 + 2 * 0.5 = 2, z 0 + 6 = 6.
    const std::optional<StadiumData> data = ParseStadiumData(WithSection(R"(
        {"name": "east", "position": [10, 1, 0], "size": [0.1, 0.1, 5], "direction": "z",
         "startDirection": -1, "lookAngle": -90, "scale": 0.9, "objects": ["a", "b"],
         "mats": "home",
         "repeat": [{"count": 2, "step": [0, 0, 6]}, {"count": 3, "step": [0.8, 0.5, 0]}]})"),
                                                             "test");
    ASSERT_TRUE(data.has_value());
    ASSERT_EQ(data->sections.size(), 1u + 6u);
    // Colour values of 0 to 255 become 0 to 1, and a colour given with three values gets an alpha
    // of 1.
    EXPECT_EQ(data->materials.at("red"), glm::vec4(1, 0, 0, 1));
    const struct {
        const char* name;
        glm::vec3 position;
    } expected[] = {
        {"east 1 1", {10, 1, 0}}, {"east 1 2", {10.8f, 1.5f, 0}}, {"east 1 3", {11.6f, 2, 0}},
        {"east 2 1", {10, 1, 6}}, {"east 2 2", {10.8f, 1.5f, 6}}, {"east 2 3", {11.6f, 2, 6}},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        // Skips the good section at index 0.
        const StadiumSection& s = data->sections[i + 1];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(s.name, expected[i].name);
        // A small distance is allowed because steps such as 0.8 have no exact float value.
        EXPECT_NEAR(glm::distance(s.position, expected[i].position), 0, 1e-5f);
        EXPECT_EQ(s.size, glm::vec3(0.1f, 0.1f, 5));
        EXPECT_EQ(s.direction, CrowdDirection::z);
        EXPECT_EQ(s.startDirection, -1);
        EXPECT_EQ(s.lookAngle, -90);
        EXPECT_FLOAT_EQ(s.scale, 0.9f);
        EXPECT_EQ(s.objects, (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(s.mats, (std::vector<std::string>{"red", "red", "white"})) << "the set's names";
    }
    // Defaults: along x, from its start, facing 0, full width, no repeat.
    const StadiumSection& good = data->sections[0];
    EXPECT_EQ(good.name, "good");
    EXPECT_EQ(good.direction, CrowdDirection::x);
    EXPECT_EQ(good.startDirection, 1);
    EXPECT_EQ(good.scale, 1);
}

TEST(StadiumData, ADamagedSectionIsLeftOutAndItsProblemLogged) {
    // Valid as it stands, so whatever goes wrong in a case comes from its extra key alone.
    const std::string base = R"("name": "bad", "position": [0, 1, 0], "size": [1, 0.1, 0.1],
                                 "objects": ["fan"], "mats": ["red"])";
    // Each key is the path the log must name, down to the repeat entry and its field. In the last
    // case the two counts multiply to 1,000,000 sections, and the problem is put on the repeat as
    // a whole.
    const struct {
        const char* extra;
        const char* key;
    } cases[] = {
        {R"("direction": "y")", "sections[1].direction"},
        {R"("startDirection": 0)", "sections[1].startDirection"},
        {R"("scale": 0)", "sections[1].scale"},
        {R"("mats": "away")", "sections[1].mats"},
        {R"("mats": ["blue"])", "sections[1].mats"},
        {R"("size": [-1, 0.1, 0.1])", "sections[1].size"},
        {R"("repeat": [{"count": 0, "step": [0, 0, 1]}])", "sections[1].repeat[0].count"},
        {R"("repeat": [{"count": 2, "step": [0, 1]}])", "sections[1].repeat[0].step"},
        {R"("repeat": [{"count": 1000, "step": [0, 0, 1]}, {"count": 1000, "step": [1, 0, 0]}])",
         "sections[1].repeat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extra);
        // A new capture for each case, so that messages from earlier cases are not counted.
        engine::log::Capture log;
        // A later key replaces an earlier one of the same name.
        const std::optional<StadiumData> data =
            ParseStadiumData(WithSection("{" + base + ", " + c.extra + "}"), "where");
        ASSERT_TRUE(data.has_value());
        ASSERT_EQ(data->sections.size(), 1u);
        EXPECT_EQ(data->sections[0].name, "good");
        // Exactly one message for each problem. The closing ": " ends the path, so
        // sections[1].repeat does not also match sections[1].repeat[0].count.
        EXPECT_EQ(log.Count(std::string("where.") + c.key + ": "), 1);
    }
    engine::log::Capture log;
    // Here the whole text is unusable, by a wrong top-level type or by being cut short: there is
    // no result at all, and each call logs one message under the bare name without a path.
    EXPECT_FALSE(ParseStadiumData("[1, 2]", "where").has_value());
    EXPECT_FALSE(ParseStadiumData("{\"sections\": [", "where").has_value());
    EXPECT_EQ(log.Count("where: "), 2);
}

}  // namespace
