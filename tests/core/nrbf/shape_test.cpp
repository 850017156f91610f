/*
 * Checks how ClassReader moves members of a decoded object into plain variables. A reader is made
 * from an object and the class name expected of it, its calls are chained, and ok() and error()
 * are looked at once at the end. The tests cover members of each kind used in the career graph,
 * null members, the wording of failures, and what happens to calls made after a failure.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/nrbf/shape.h"
#include "fixtures.h"

namespace nrbf::test {
namespace {

// The position of each enumerator matters: CareerGraph stores phase as 3, which has to land on
// groups.
enum class Phase { none, playoff1, playoff2, groups };

TEST(ClassReader, ReadsEveryKindOfMember) {
    ObjectRef career = CareerGraph();
    int32_t fileVersion = 0, week = 0, gk = 0;
    Phase phase = Phase::none;
    // Both start as the opposite of the stored value, so a read that wrote nothing would be
    // noticed.
    bool eliminated = true, achievementOk = false;
    std::vector<ObjectRef> matches, stats;
    ObjectRef squad;
    std::vector<int32_t> shooters;
    // Out of written order on purpose: the reader finds members by name.
    ClassReader r(career, "GameData");
    r.Int("week", week)
        .Int("fileVersion", fileVersion)
        .Enum("phase", "Phase", phase)
        .Bool("eliminated", eliminated)
        .Bool("achievementOk", achievementOk)
        .ObjectArray("matches", "DataMatch", matches)
        .Object("squad", "DataSquad", squad)
        .ObjectArray("playerStats", "DataPlayerStats", stats);
    ASSERT_TRUE(r.ok()) << r.error();
    // squad is filled by the first reader, so that reader has to be checked before this one
    // starts.
    ClassReader s(squad, "DataSquad");
    s.Int("gk", gk).IntArray("shooters", shooters);
    ASSERT_TRUE(s.ok()) << s.error();

    EXPECT_EQ(fileVersion, 1);
    EXPECT_EQ(week, 2);
    EXPECT_EQ(phase, Phase::groups);
    EXPECT_FALSE(eliminated);
    EXPECT_TRUE(achievementOk);
    // Null elements keep their places: one match and two nulls give a size of 3, not 1. The size
    // is asserted first because the next line indexes the vector.
    ASSERT_EQ(matches.size(), 3u);
    EXPECT_TRUE(matches[0] && !matches[1] && !matches[2]);
    EXPECT_EQ(stats.size(), 2u);
    EXPECT_EQ(gk, 401);
    EXPECT_EQ(shooters, (std::vector<int32_t>{402, 405, 409}));
}

// A null member is a successful read that clears its output, not a failure and not a skipped
// write.
TEST(ClassReader, ReadsNullsAsEmpty) {
    ObjectRef object = ClassBuilder("C")
                           .Null("s", {MemberType::String})
                           .Null("i", {MemberType::Int32Array})
                           .Null("o", {MemberType::Class, "D"})
                           .Null("m", {MemberType::ClassArray, "D"})
                           .Build();
    // Each output starts out filled, so the checks below prove that the reader emptied it.
    std::string s = "old";
    std::vector<int32_t> i = {1};
    ObjectRef o = object;
    std::vector<ObjectRef> m = {object};
    ClassReader r(object, "C");
    r.String("s", s).IntArray("i", i).Object("o", "D", o).ObjectArray("m", "D", m);
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(s, "");
    EXPECT_TRUE(i.empty());
    EXPECT_EQ(o, nullptr);
    EXPECT_TRUE(m.empty());
}

// Each case makes its own reader, runs one read at most and compares the whole error text. The
// first two cases read nothing, since the wrong class and the null object are already faults when
// the reader is constructed.
TEST(ClassReader, FailsNamingTheClassAndMember) {
    struct Case {
        const char* expected;
        ObjectRef object;
        const char* className;
        std::function<void(ClassReader&)> read;
    } cases[] = {
        {"GameData: found class Settings", SettingsGraph(), "GameData", [](ClassReader&) {}},
        {"DataSquad: no object", nullptr, "DataSquad", [](ClassReader&) {}},
        {"Settings.nope: missing", SettingsGraph(), "Settings",
         [](ClassReader& r) {
             int32_t v;
             r.Int("nope", v);
         }},
        {"Settings.version: expected Int32, found String", SettingsGraph(), "Settings",
         [](ClassReader& r) {
             int32_t v;
             r.Int("version", v);
         }},
        {"Settings.graphicLevel: expected GameLevel, found GraphicLevel", SettingsGraph(),
         "Settings",
         [](ClassReader& r) {
             int32_t v;
             // The enum's type name is checked even though the output is a plain int32_t.
             r.Enum("graphicLevel", "GameLevel", v);
         }},
        {"GameData.squad: expected DataMatch, found DataSquad", CareerGraph(), "GameData",
         [](ClassReader& r) {
             ObjectRef v;
             r.Object("squad", "DataMatch", v);
         }},
        {"GameData.matches: expected DataMatch, found DataMatch[]", CareerGraph(), "GameData",
         [](ClassReader& r) {
             ObjectRef v;
             // An array of DataMatch is not accepted as a single DataMatch; the brackets in the
             // message tell the two apart.
             r.Object("matches", "DataMatch", v);
         }},
        {"C.e: not an enumeration value", ClassBuilder("C").Object("e", "E", nullptr).Build(), "C",
         [](ClassReader& r) {
             int32_t v;
             // The member has the expected type name E but holds null, so there is no number to
             // read.
             r.Enum("e", "E", v);
         }},
    };
    for (const Case& c : cases) {
        ClassReader r(c.object, c.className);
        c.read(r);
        EXPECT_FALSE(r.ok()) << c.expected;
        EXPECT_EQ(r.error(), c.expected);
    }
}

TEST(ClassReader, KeepsTheFirstFailureAndLeavesOutputsAlone) {
    int32_t bannerShowCount = -1;
    std::string version = "untouched";
    ClassReader r(SettingsGraph(), "Settings");
    // The dereferenced temporary gives Bool something to bind to and lives until the end of this
    // statement. The String call in the same chain names a member that exists, yet must not write.
    r.Bool("missing", *std::make_unique<bool>()).String("version", version);
    // A separate statement on the same reader is held back too: the stored 0 must not replace -1.
    r.Int("bannerShowCount", bannerShowCount);
    EXPECT_EQ(r.error(), "Settings.missing: missing");
    EXPECT_EQ(version, "untouched");
    EXPECT_EQ(bannerShowCount, -1);
}

}  // namespace
}  // namespace nrbf::test
