// What the fixtures do not show: sharing, null runs, string lengths, odd values, bad graphs.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/nrbf/decoder.h"
#include "core/nrbf/encoder.h"
#include "core/nrbf/shape.h"
#include "core/nrbf/text.h"
#include "engine/log.h"
#include "fixtures.h"

namespace nrbf::test {
namespace {

ObjectRef Empty(std::string className) {
    return ClassBuilder(std::move(className)).Build();
}

// An enumeration as a value type object, as arrays of records hold them.
ObjectRef EnumObject(std::string className, int32_t value) {
    // "value__" is the name .NET gives the field that holds an enumeration's number.
    ObjectRef e = ClassBuilder(std::move(className)).Int("value__", value).Build();
    e->isValueType = true;
    return e;
}

// Looks for the part as one unbroken run anywhere in the message.
bool Contains(const std::vector<uint8_t>& bytes, std::vector<uint8_t> part) {
    return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
}

TEST(Encoder, WritesASharedObjectOnceAndReusesItsId) {
    // One object is held in three places: members a and b, and element 0 of m. All three must come
    // out as references to the same id, with the string between them taking the next number.
    ObjectRef shared = ClassBuilder("D").Int("x", 5).Build();
    ObjectRef root = ClassBuilder("C")
                         .Object("a", "D", shared)
                         .Object("b", "D", shared)
                         .String("s", "after")
                         .ObjectArray("m", "D", {shared})
                         .Build();
    std::vector<uint8_t> bytes = Encode(*root, kLibraryName);
    // The rendered text shows which record was chosen. The newline in the searched strings closes
    // the number, so id=3 cannot match id=30.
    std::string text = RenderRecords(bytes, nullptr);
    EXPECT_NE(text.find("a: D = MemberReference id=3\n"), std::string::npos) << text;
    EXPECT_NE(text.find("b: D = MemberReference id=3\n"), std::string::npos) << text;
    // Meeting the object again took no number.
    EXPECT_NE(text.find("s: String = BinaryObjectString id=4 "), std::string::npos) << text;
    EXPECT_NE(text.find("[0] MemberReference id=3\n"), std::string::npos) << text;

    ObjectRef decoded = Decode(bytes, nullptr);
    ASSERT_TRUE(decoded);
    // Sharing has to survive the way back too: the decoded members and the array element are the
    // same object, not equal copies.
    const ObjectRef& a = std::get<ObjectRef>(decoded->values[0]);
    EXPECT_EQ(std::get<ObjectRef>(decoded->values[1]), a);
    EXPECT_EQ(std::get<std::vector<ObjectRef>>(decoded->values[3])[0], a);
}

TEST(Encoder, WritesRunsOfNullsAsTheStandardWriterDoes) {
    struct Case {
        // A single null has a record of its own. From 2 to 255 the count fits the one-byte form,
        // and 256 needs the wider one. The printed range includes both ends, so 255 nulls are
        // [0..254].
        std::vector<int> pattern;  // 1 = an object, 0 = null
        const char* expected;
    } cases[] = {
        {{0}, "[0] ObjectNull\n"},
        {{1, 0, 1}, "[1] ObjectNull\n"},
        {{0, 0}, "[0..1] ObjectNullMultiple256 count=2\n"},
        {{1, 1}, "[1] MemberReference"},
        {std::vector<int>(255, 0), "[0..254] ObjectNullMultiple256 count=255\n"},
        {std::vector<int>(256, 0), "[0..255] ObjectNullMultiple count=256\n"},
    };
    for (const Case& c : cases) {
        std::vector<ObjectRef> elements;
        // Each 1 builds a separate object, so no element turns into a repeat of another.
        for (int present : c.pattern) elements.push_back(present ? Empty("D") : nullptr);
        ObjectRef root = ClassBuilder("C").ObjectArray("m", "D", elements).Build();
        std::vector<uint8_t> bytes = Encode(*root, kLibraryName);
        std::string text = RenderRecords(bytes, nullptr);
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;
        ObjectRef decoded = Decode(bytes, nullptr);
        ASSERT_TRUE(decoded) << text;
        EXPECT_TRUE(Equivalent(*decoded, *root)) << text;
    }
}

TEST(Encoder, PrefixesStringsWithTheirSevenBitLength) {
    struct Case {
        // Each byte carries seven bits, lowest first, with the top bit set while more follow. 127
        // fits in 7f; 128 leaves seven zero bits, 80, and then 01; 16384 is 2 to the 14th and
        // needs a third byte. The 'x' after each prefix shows that the text starts right behind
        // it.
        size_t length;
        std::vector<uint8_t> prefix;
    } cases[] = {{127, {0x7f, 'x'}}, {128, {0x80, 0x01, 'x'}}, {16384, {0x80, 0x80, 0x01, 'x'}}};
    for (const Case& c : cases) {
        ObjectRef root = ClassBuilder("C").String("s", std::string(c.length, 'x')).Build();
        std::vector<uint8_t> bytes = Encode(*root, kLibraryName);
        EXPECT_TRUE(Contains(bytes, c.prefix)) << c.length;
        ObjectRef decoded = Decode(bytes, nullptr);
        ASSERT_TRUE(decoded);
        EXPECT_TRUE(Equivalent(*decoded, *root)) << c.length;
    }
}

TEST(Encoder, RoundTripsEdgeValues) {
    // The graphs keep apart things that are easily merged. An empty string is not a null one, and
    // an empty array is not a null array. In "one class with two layouts" the members a and c
    // share a layout while b has the same class and member name with another type, so a layout
    // cannot be looked up by class name alone.
    struct Case {
        const char* name;
        ObjectRef graph;
    } cases[] = {
        {"extreme ints and UTF-8", ClassBuilder("C")
                                       .Int("min", INT32_MIN)
                                       .Int("max", INT32_MAX)
                                       .String("empty", "")
                                       .String("turkish", "Beşiktaş – Fenerbahçe")
                                       .Build()},
        {"nulls of every nullable kind", ClassBuilder("C")
                                             .Null("s", {MemberType::String})
                                             .Null("i", {MemberType::Int32Array})
                                             .Null("o", {MemberType::Class, "D"})
                                             .Null("m", {MemberType::ClassArray, "D"})
                                             .Build()},
        {"empty arrays and a null squad", ClassBuilder("GameData")
                                              .ObjectArray("matches", "DataMatch", {})
                                              .Object("squad", "DataSquad", nullptr)
                                              .IntArray("shooters", {})
                                              .Build()},
        {"value types as array elements",
         ClassBuilder("C")
             .ObjectArray("phases", "Phase", {EnumObject("Phase", 4), nullptr})
             .Build()},
        {"one class with two layouts",
         ClassBuilder("C")
             .Object("a", "D", ClassBuilder("D").Int("x", 1).Build())
             .Object("b", "D", ClassBuilder("D").Bool("x", true).Build())
             .Object("c", "D", ClassBuilder("D").Int("x", 2).Build())
             .Build()},
        {"a season of matches", CareerGraph()},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = Encode(*c.graph, kLibraryName);
        std::string error;
        ObjectRef decoded = Decode(bytes, &error);
        ASSERT_TRUE(decoded) << c.name << ": " << error;
        EXPECT_TRUE(Equivalent(*decoded, *c.graph)) << c.name;
        // Stricter than the graph comparison: encoding the decoded graph must give identical
        // bytes, so ids, record choices and layout reuse have to come out the same as well.
        EXPECT_EQ(Encode(*decoded, kLibraryName), bytes) << c.name;
    }
}

TEST(Encoder, LogsAndWritesNullForAValueOfTheWrongType) {
    ObjectRef root =
        ClassBuilder("C").Int("n", 0).String("s", "").Object("o", "D", nullptr).Build();
    // The values are swapped after building, so the declared member types stay Int32, String and D
    // while the contents no longer match them.
    root->values[0] = std::string("five");
    root->values[1] = int32_t(5);
    root->values[2] = std::vector<int32_t>{1};
    // Has to exist before Encode runs, because the three messages are logged while writing.
    engine::log::Capture log;
    ObjectRef decoded = Decode(Encode(*root, kLibraryName), nullptr);
    EXPECT_EQ(log.Count("C.n holds a value that is not a Int32"), 1);
    EXPECT_EQ(log.Count("C.s holds a value that is not a String"), 1);
    EXPECT_EQ(log.Count("C.o holds a value that is not a D"), 1);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(std::get<int32_t>(decoded->values[0]), 0);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(decoded->values[1]));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(decoded->values[2]));
}

}  // namespace
}  // namespace nrbf::test
