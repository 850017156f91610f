/*
 * Supplies the byte sequences and object graphs that the other tests compare. LoadFixture reads a
 * listing from the test data folder and passes its text to Hex, which parses it; both record a
 * non-fatal test failure on bad input and still return a vector. The graph functions build the
 * same content in memory by chaining ClassBuilder calls. Member names, order and values have to
 * agree with the .hex files, because the golden tests compare encoded bytes.
 */
#include "fixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/nrbf/annotated_hex.h"
#include "core/nrbf/shape.h"

namespace nrbf::test {

// A listing that does not parse gives an empty vector, so the calling test runs on and usually
// fails again in its own checks.
std::vector<uint8_t> Hex(std::string_view listing) {
    std::string error;
    auto bytes = ParseAnnotatedHex(listing, &error);
    if (!bytes) ADD_FAILURE() << "bad hex listing: " << error;
    return bytes ? *bytes : std::vector<uint8_t>{};
}

std::vector<uint8_t> LoadFixture(const std::string& name) {
    std::ifstream in(std::string(SETPIECE_TEST_DATA) + "/nrbf/" + name + ".hex");
    // ADD_FAILURE does not return; the unopened stream then reads as empty text.
    if (!in) ADD_FAILURE() << "missing fixture " << name;
    return Hex(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

ObjectRef SettingsGraph() {
    return ClassBuilder("Settings")
        .String("version", "1.0")
        .Enum("graphicLevel", "GraphicLevel", 1)
        .Enum("gameLevel", "GameLevel", 1)
        .Bool("show_dribblingTutorial", true)
        .Int("bannerShowCount", 0)
        .Build();
}

// The arguments are positional and all of one type, so two swapped values still compile. Match(1,
// 0, 0, 1, 0, 14, 22, 3, 2) sets durum to 1 and gives teams 14 and 22 a score of 3 to 2.
ObjectRef Match(int32_t id, int32_t grp_id, int32_t phase, int32_t durum, int32_t hafta,
                int32_t t1_id, int32_t t2_id, int32_t skor1, int32_t skor2) {
    return ClassBuilder("DataMatch")
        .Int("id", id)
        .Int("grp_id", grp_id)
        .Enum("phase", "Phase", phase)
        .Int("durum", durum)
        .Int("hafta", hafta)
        .Int("t1_id", t1_id)
        .Int("t2_id", t2_id)
        .Int("skor1", skor1)
        .Int("skor2", skor2)
        .Build();
}

// Covers a nested object next to a null one: nat_match holds nothing but still declares the type
// DataMatch.
ObjectRef FriendlyGraph() {
    return ClassBuilder("FMGameData")
        .Int("fileVersion", 1)
        .Int("club_score", 250)
        .Int("club_team_id", 14)
        .Object("club_match", "DataMatch", Match(1, 0, 0, 1, 0, 14, 22, 3, 2))
        .Int("nat_score", 75)
        .Int("nat_team_id", 3)
        .Object("nat_match", "DataMatch", nullptr)
        .Build();
}

namespace {

ObjectRef Stats(int32_t id, int32_t mac, int32_t sut, int32_t gol, int32_t kurtaris) {
    return ClassBuilder("DataPlayerStats")
        .Int("id", id)
        .Int("mac", mac)
        .Int("sut", sut)
        .Int("gol", gol)
        .Int("kurtaris", kurtaris)
        .Build();
}

}  // namespace

// The two nulls after the single match form a run, which the text test expects as one record with
// count 2.
ObjectRef CareerGraph() {
    ObjectRef squad =
        ClassBuilder("DataSquad").Int("gk", 401).IntArray("shooters", {402, 405, 409}).Build();
    return ClassBuilder("GameData")
        .Int("fileVersion", 1)
        .Enum("phase", "Phase", 3)
        .Int("score", 1200)
        .Bool("eliminated", false)
        .Bool("achievementOk", true)
        .Int("parentOrg_id", 0)
        .Int("org_id", 5)
        .Int("week", 2)
        .Int("weekCount", 6)
        .ObjectArray("matches", "DataMatch", {Match(7, 2, 3, 1, 1, 40, 41, 4, 4), nullptr, nullptr})
        .Int("team_id", 40)
        .Object("squad", "DataSquad", squad)
        .ObjectArray("playerStats", "DataPlayerStats",
                     {Stats(401, 2, 0, 0, 7), Stats(402, 2, 5, 3, 0)})
        .Build();
}

}  // namespace nrbf::test
