// Damaged and hostile messages give null with a reason; unusual but valid ones decode.

#include <gtest/gtest.h>

#include "core/nrbf/decoder.h"
#include "core/nrbf/shape.h"
#include "core/nrbf/wire.h"
#include "fixtures.h"

namespace nrbf::test {
namespace {

// Pieces of small hand-made messages. The root is class "C" (id 1) in library 2.
constexpr const char* kHeader = "00 01000000 FFFFFFFF 01000000 00000000  0C 02000000 01 \"L\" ";
// C { a Int32 }
constexpr const char* kIntRoot = "05 01000000 01\"C\" 01000000 01\"a\" 00 08 02000000 ";
// C { a C } (a reference member of its own class)
constexpr const char* kRefRoot =
    "05 01000000 01\"C\" 01000000 01\"a\" 04 01\"C\"02000000 02000000 ";
// C { s String }
constexpr const char* kStringRoot = "05 01000000 01\"C\" 01000000 01\"s\" 01 02000000 ";
// C { m D[] }
constexpr const char* kArrayRoot =
    "05 01000000 01\"C\" 01000000 01\"m\" 04 03\"D[]\"02000000 02000000 09 03000000 ";
// The array 3 of class D, of the given length, before its elements.
std::string DArray(const char* length) {
    // The length is eight hex digits, lowest byte first, so "02000000" means two elements. The
    // array's id 3 is the one the member in kArrayRoot refers to, so the two pieces belong
    // together; the elements follow in further pieces.
    return std::string("07 03000000 00 01000000 ") + length + " 04 01\"D\"02000000 ";
}

ObjectRef Empty(const char* className) {
    return ClassBuilder(className).Build();
}

ObjectRef ValueType(const char* className) {
    ObjectRef v = Empty(className);
    v->isValueType = true;
    return v;
}

// The header already holds the library, so the parts start with the root record. No message end is
// added: a case that needs one ends its last part with 0B, and NoMessageEnd depends on its
// absence.
std::string Message(std::initializer_list<std::string_view> parts) {
    std::string s = kHeader;
    for (std::string_view p : parts) s += p;
    return s;
}

// C { a C } objects 1 -> 3 -> 4 -> ... each referring to the next; the last refers to none.
std::string ReferenceChain(int length) {
    // The length counts the root. Ids run from 3, because 2 belongs to the library: length 3 gives
    // 1 -> 3 -> 4 with the null in 4. The length must be at least 2, or the root's reference to 3
    // finds nothing.
    std::string s = Message({kRefRoot, "09 03000000 "});
    char buf[64];
    for (int id = 3; id < length + 2; ++id) {
        bool last = id == length + 1;
        // Ids are written low byte first with two bytes in use, so they must stay below 65536: 300
        // is 0x012C and comes out as 2C010000. The second number, 1, reuses the root's layout
        // instead of spelling out the members again.
        std::snprintf(buf, sizeof buf, "01 %02X%02X0000 01000000 ", id & 0xff, id >> 8);
        s += buf;
        if (last) {
            s += "0A ";
        } else {
            std::snprintf(buf, sizeof buf, "09 %02X%02X0000 ", (id + 1) & 0xff, (id + 1) >> 8);
            s += buf;
        }
    }
    return s + "0B";
}

// C { v V } where V { v V } is written inline `depth` times over.
std::string NestedValues(int depth) {
    // The root's member starts the first V in place, with id -1 and a full layout. Each further V
    // sits inside the one before, and the null at the end closes the innermost.
    std::string s = Message({"05 01000000 01\"C\" 01000000 01\"v\" 04 01\"V\"02000000 02000000 ",
                             "05 FFFFFFFF 01\"V\" 01000000 01\"v\" 04 01\"V\"02000000 02000000 "});
    char buf[32];
    for (int i = 1; i < depth; ++i) {
        // Negative ids count down from the first: i = 1 gives FEFFFFFF, which is -2, and i = 2
        // gives -3. All of them reuse the layout of -1. Just the lowest byte changes, so the depth
        // may not exceed 256.
        std::snprintf(buf, sizeof buf, "01 %02XFFFFFF FFFFFFFF ", 0xff - i);
        s += buf;
    }
    return s + "0A 0B";
}

struct Damaged {
    // Becomes part of the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    // Owns its text, since Message and the chain builders return temporaries.
    std::string listing;
    const char* reason;  // a part of the error text
};

// GoogleTest finds this by the namespace of Damaged, so it has to stay beside the type. Without it
// a failing case would be shown as raw bytes.
void PrintTo(const Damaged& d, std::ostream* os) {
    *os << d.name;
}

class DamagedTest : public ::testing::TestWithParam<Damaged> {};

TEST_P(DamagedTest, GivesNullWithAReason) {
    std::string error;
    EXPECT_EQ(Decode(Hex(GetParam().listing), &error), nullptr);
    // Matching part of the text ties a case to its cause: a message refused for some other reason
    // fails here even though the result is null.
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// Numbers in the listings are hex, in the errors decimal: record type 63 is reported as 99.
// HugeString's prefix FFFFFFFF07 unpacks to 2147483647, while OverlongLengthPrefix still asks for
// more after five bytes. HugeArrayOfNulls has so few bytes for its claimed length that the input
// size cannot bound it, so a memory limit must. In ReferenceToAValueType, FDFFFFFF is -3: the
// first member holds that value in place, and the second may not refer to it.
INSTANTIATE_TEST_SUITE_P(
    Decoder, DamagedTest,
    ::testing::Values(
        Damaged{"Empty", "", "ends early"}, Damaged{"NoHeader", "0B", "no header"},
        Damaged{"OtherVersion", "00 01000000 FFFFFFFF 02000000 00000000 0B", "version 2.0"},
        Damaged{"UnknownRecordType", Message({"63"}), "unknown record type 99"},
        Damaged{"ClassWithoutTypes", Message({"03 01000000 01\"C\" 00000000 02000000 0B"}),
                "unsupported record ClassWithMembers"},
        Damaged{"SystemClass", Message({"04"}), "unsupported record SystemClass"},
        Damaged{"MethodCall", Message({"15"}), "unsupported record MethodCall"},
        Damaged{"NullBetweenObjects", Message({"0A 0B"}), "ObjectNull is not expected"},
        Damaged{"HugeString", Message({"06 03000000 FFFFFFFF07"}), "exceeds the 0 bytes left"},
        Damaged{"OverlongLengthPrefix", Message({"06 03000000 FFFFFFFFFF 00"}),
                "bad string length"},
        Damaged{"HugeMemberCount", Message({"05 01000000 01\"C\" FFFFFF7F"}), "member count"},
        Damaged{"NegativeMemberCount", Message({"05 01000000 01\"C\" FFFFFFFF"}), "member count"},
        Damaged{"HugeIntArray", Message({"0F 03000000 FFFFFF7F 08 00"}), "does not fit"},
        Damaged{"HugeArrayOfNulls", Message({kArrayRoot, DArray("FFFFFF7F"), "0E FFFFFF7F 0B"}),
                "memory allowed"},
        Damaged{"NullRunPastTheEnd", Message({kArrayRoot, DArray("02000000"), "0D 03 0B"}),
                "exceeds the 2 elements left"},
        Damaged{"NullRunInAMember", Message({kStringRoot, "0D 01 0B"}),
                "ObjectNullMultiple256 is not expected in a member"},
        Damaged{"NegativeArrayLength", Message({kArrayRoot, DArray("FFFFFFFF"), "0B"}),
                "negative array length"},
        Damaged{"RankTwoArray", Message({kArrayRoot, "07 03000000 02 02000000 0B"}),
                "unsupported array shape"},
        Damaged{"ObjectMember", Message({"05 01000000 01\"C\" 01000000 01\"o\" 02 02000000"}),
                "member o has unsupported type 2"},
        Damaged{"DoubleMember", Message({"05 01000000 01\"C\" 01000000 01\"d\" 00 06 02000000"}),
                "unsupported primitive type 6"},
        Damaged{"DoubleArray", Message({"0F 03000000 01000000 06 0000000000000000 0B"}),
                "unsupported primitive array type 6"},
        Damaged{"UnknownLibrary", Message({"05 01000000 01\"C\" 00000000 09000000 0B"}),
                "unknown library 9"},
        Damaged{"UnknownLayout", Message({"01 01000000 07000000 0B"}), "class record 7"},
        Damaged{"DuplicateId", Message({kIntRoot, "05000000 06 01000000 01\"x\" 0B"}),
                "duplicate object id 1"},
        Damaged{"IdZero",
                "00 00000000 FFFFFFFF 01000000 00000000 0C 02000000 01\"L\" "
                "05 00000000 01\"C\" 00000000 02000000 0B",
                "object id 0"},
        Damaged{"MissingRoot", Message({"06 01000000 01\"x\" 0B"}), "root object 1"},
        Damaged{"UnresolvedReference", Message({kRefRoot, "09 63000000 0B"}), "missing object 99"},
        Damaged{"SelfReference", Message({kRefRoot, "09 01000000 0B"}), "cycle"},
        Damaged{"Cycle", Message({kRefRoot, "09 03000000  01 03000000 01000000 09 01000000 0B"}),
                "cycle"},
        Damaged{"CycleThroughAnArray",
                Message({kArrayRoot, DArray("01000000"), "09 04000000 ",
                         "05 04000000 01\"D\" 01000000 01\"m\" 04 03\"D[]\"02000000 02000000 "
                         "09 03000000 0B"}),
                "cycle"},
        Damaged{"ReferenceToAValueType",
                Message({"05 01000000 01\"C\" 02000000 01\"v\" 01\"w\" 04 04 01\"V\"02000000 "
                         "01\"V\"02000000 02000000 ",
                         "05 FDFFFFFF 01\"V\" 00000000 02000000  09 FDFFFFFF 0B"}),
                "missing object -3"},
        Damaged{"StringMemberRefersToAClass", Message({kStringRoot, "09 01000000 0B"}),
                "another type"},
        Damaged{"ClassMemberRefersToAString", Message({kRefRoot, "09 03000000 06 03000000 00 0B"}),
                "another type"},
        Damaged{"ValueTypeInAStringMember", Message({kStringRoot, "01 FDFFFFFF 01000000 0B"}),
                "C.s holds an inline C"},
        Damaged{"StringInAnArrayOfRecords",
                Message({kArrayRoot, DArray("01000000"), "06 05000000 00 0B"}),
                "array of records holds a string"},
        Damaged{"ValueTypesTooDeep", NestedValues(9), "nested too deep"},
        Damaged{"ReferencesTooDeep", ReferenceChain(kMaxReferenceDepth + 1), "nested too deep"},
        Damaged{"NoMessageEnd", Message({kIntRoot, "05000000"}), "ends early"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Decoder, EveryTruncationOfAFixtureFails) {
    for (const char* name : {"settings", "fm_game_data", "game_data"}) {
        std::vector<uint8_t> bytes = LoadFixture(name);
        // Runs from no bytes at all to one byte short of the whole. This needs fixtures that stop
        // right at their message end, because bytes after it could be cut without any error.
        for (size_t size = 0; size < bytes.size(); ++size) {
            std::string error;
            EXPECT_EQ(Decode(std::span(bytes.data(), size), &error), nullptr) << name << size;
            EXPECT_FALSE(error.empty()) << name << " cut at " << size;
        }
    }
}

TEST(Decoder, AnyByteTurnedIntoARecordTypeIsHandled) {
    // Whatever a flipped byte turns into, the decoder must neither crash nor leak; most give
    // null, a few still read as a message of another shape.
    std::vector<uint8_t> bytes = LoadFixture("game_data");
    for (size_t i = 0; i < bytes.size(); ++i) {
        for (uint8_t code : {0, 1, 5, 7, 9, 10, 13, 14, 15, 99}) {
            // A fresh copy for each code, so that exactly one position is ever changed. Where the
            // byte already had that value the message is intact and decodes.
            std::vector<uint8_t> damaged = bytes;
            damaged[i] = code;
            std::string error;
            ObjectRef root = Decode(damaged, &error);
            // Both outcomes pass. What must hold is the pairing: null comes with a reason, and a
            // root leaves the error empty.
            EXPECT_EQ(root == nullptr, !error.empty()) << "byte " << i << " set to " << int(code);
        }
    }
}

TEST(Decoder, IgnoresEverythingAfterMessageEnd) {
    // A file rewritten with a shorter message keeps the older message's tail.
    std::vector<uint8_t> bytes = LoadFixture("settings");
    std::vector<uint8_t> older = LoadFixture("game_data");
    // Appends what would remain of the older file if the shorter message were written over its
    // start. The game_data fixture must therefore be at least as long as settings, or the first
    // iterator would lie past the end.
    bytes.insert(bytes.end(), older.begin() + long(bytes.size()), older.end());
    bytes.insert(bytes.end(), {0xff, 0x00, 0x63});
    std::string error;
    ObjectRef root = Decode(bytes, &error);
    ASSERT_TRUE(root) << error;
    EXPECT_TRUE(Equivalent(*root, *SettingsGraph()));
}

// What other writers may produce for the same shapes.
TEST(Decoder, ReadsOtherWritersChoices) {
    // Pairs a fixture with the graph it must give, whatever records it uses to say so. In
    // variant_null_records the object has to land at index 3, so a miscounted run of nulls would
    // show.
    struct Case {
        const char* fixture;
        ObjectRef expected;
    } cases[] = {
        {"variant_libraries", ClassBuilder("C").Object("v", "V", ValueType("V")).Build()},
        {"variant_shared_string", ClassBuilder("C").String("s", "hi").String("t", "hi").Build()},
        {"variant_int_binary_array", ClassBuilder("C").IntArray("i", {5, 6}).Build()},
        {"variant_null_records",
         ClassBuilder("C").ObjectArray("m", "D", {nullptr, nullptr, nullptr, Empty("D")}).Build()},
    };
    for (const Case& c : cases) {
        std::string error;
        ObjectRef root = Decode(LoadFixture(c.fixture), &error);
        // Stops the test before root is dereferenced on the next line.
        ASSERT_TRUE(root) << c.fixture << ": " << error;
        EXPECT_TRUE(Equivalent(*root, *c.expected)) << c.fixture;
    }
}

TEST(Decoder, AcceptsNestingUpToTheLimits) {
    std::string error;
    // The accepting side of the two depth cases in the damaged list: there, a chain of
    // kMaxReferenceDepth + 1 objects is refused.
    EXPECT_TRUE(Decode(Hex(NestedValues(kMaxInlineDepth)), &error)) << error;
    EXPECT_TRUE(Decode(Hex(ReferenceChain(kMaxReferenceDepth - 1)), &error)) << error;
}

TEST(Decoder, AnObjectReachedTwiceIsOneObject) {
    std::string error;
    ObjectRef root = Decode(LoadFixture("variant_shared_object"), &error);
    ASSERT_TRUE(root) << error;
    // The root's first member is a, and the first member of b is a again. The references
    // themselves are compared, since two equal copies would satisfy Equivalent but not this test.
    const ObjectRef& a = std::get<ObjectRef>(root->values[0]);
    const ObjectRef& b = std::get<ObjectRef>(root->values[1]);
    EXPECT_EQ(std::get<ObjectRef>(b->values[0]), a);
}

}  // namespace
}  // namespace nrbf::test
