/*
 * Checks the two text forms of a message: RenderRecords, which turns bytes into a listing with
 * offsets, and ParseAnnotatedHex, which turns a written listing into bytes. Both return what they
 * can and report trouble through an error string, whose exact wording is compared here.
 */
#include <gtest/gtest.h>

#include "core/nrbf/annotated_hex.h"
#include "core/nrbf/text.h"
#include "fixtures.h"

namespace nrbf::test {
namespace {

// The offsets are hexadecimal and follow from record sizes. The version string runs from 0xd8 to
// 0xe1, nine bytes: one for the record type, four for the id, one for the length and three for
// "1.0".
TEST(RenderRecords, ListsRecordsMembersAndValues) {
    std::string error;
    std::string text = RenderRecords(LoadFixture("settings"), &error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(text,
              "000000  SerializationHeader root=1 header=-1\n"
              "000011  BinaryLibrary id=2 \"Setpiece, Version=1.0.0.0, Culture=neutral, "
              "PublicKeyToken=null\"\n"
              "000056  ClassWithMembersAndTypes id=1 Settings library=2\n"
              "0000d8    version: String = BinaryObjectString id=3 \"1.0\"\n"
              "0000e1    graphicLevel: GraphicLevel = ClassWithMembersAndTypes id=-4 "
              "GraphicLevel library=2\n"
              "000105      value__: Int32 = 1\n"
              "000109    gameLevel: GameLevel = ClassWithMembersAndTypes id=-5 GameLevel "
              "library=2\n"
              "00012a      value__: Int32 = 1\n"
              "00012e    show_dribblingTutorial: Boolean = true\n"
              "00012f    bannerShowCount: Int32 = 0\n"
              "000133  MessageEnd\n");
}

TEST(RenderRecords, StopsAtTheDamageAndSaysWhere) {
    std::vector<uint8_t> bytes = LoadFixture("game_data");
    // 0x1a8 is 424, the decimal position that the error names.
    bytes.resize(0x1a8);  // just after the matches array
    std::string error;
    std::string text = RenderRecords(bytes, &error);
    EXPECT_EQ(error, "at byte 424: the message ends early");
    // What was rendered before the damage is still returned. Element 0 is the real match, so the
    // nulls are elements 1 and 2.
    EXPECT_NE(text.find("[1..2] ObjectNullMultiple256 count=2\n"), std::string::npos) << text;
}

// The comment swallows the quoted text and the 00 after it, up to the line's end. Digits may run
// together, so 0102 gives two bytes, and "Ab" gives its two character codes.
TEST(AnnotatedHex, ReadsPairsQuotedTextAndComments) {
    std::string error;
    auto bytes = ParseAnnotatedHex("0a FF # a comment \"not text\" 00\n 0102 \"Ab\" # end", &error);
    ASSERT_TRUE(bytes) << error;
    EXPECT_EQ(*bytes, (std::vector<uint8_t>{0x0a, 0xff, 0x01, 0x02, 'A', 'b'}));
}

// A pair may not be split by a space: "0 1" is an error, not the byte 01. A string has to close on
// the line that opened it.
TEST(AnnotatedHex, NamesTheLineOfAMistake) {
    struct Case {
        const char* listing;
        const char* error;
    } cases[] = {
        {"0", "line 1: odd number of hex digits"},
        {"00\n0 1", "line 2: odd number of hex digits"},
        {"00\n\nzz", "line 3: unexpected character 'z'"},
        {"\"open\n\"", "line 1: unterminated string"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseAnnotatedHex(c.listing, &error)) << c.listing;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace nrbf::test
