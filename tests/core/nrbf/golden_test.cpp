// The hand-written fixtures pin the wire format from both sides: what we write, and what we read.

#include <gtest/gtest.h>

#include "core/nrbf/decoder.h"
#include "core/nrbf/encoder.h"
#include "core/nrbf/text.h"
#include "fixtures.h"

namespace nrbf::test {
namespace {

// The graph is held as a function, so each test builds its own instead of sharing one.
struct Golden {
    const char* fixture;
    ObjectRef (*graph)();
};

const Golden kGoldens[] = {
    {"settings", SettingsGraph},
    {"fm_game_data", FriendlyGraph},
    {"game_data", CareerGraph},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Golden.
void PrintTo(const Golden& g, std::ostream* os) {
    *os << g.fixture;
}

class GoldenTest : public ::testing::TestWithParam<Golden> {};

// Compares bytes; the rendered records only make a mismatch readable.
TEST_P(GoldenTest, EncodesToTheFixture) {
    std::vector<uint8_t> expected = LoadFixture(GetParam().fixture);
    std::vector<uint8_t> actual = Encode(*GetParam().graph(), kLibraryName);
    EXPECT_EQ(actual, expected) << "written:\n"
                                << RenderRecords(actual, nullptr) << "expected:\n"
                                << RenderRecords(expected, nullptr);
}

// Decode returns null on failure, so the assertion has to come before the dereference. Comparing
// graphs by Equivalent leaves object identity out of it.
TEST_P(GoldenTest, DecodesToTheGraph) {
    std::string error;
    ObjectRef decoded = Decode(LoadFixture(GetParam().fixture), &error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_TRUE(Equivalent(*decoded, *GetParam().graph()))
        << RenderRecords(Encode(*decoded, kLibraryName), nullptr);
}

// The fixture name becomes part of the test name, so it has to be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fixtures, GoldenTest, ::testing::ValuesIn(kGoldens),
                         [](const auto& info) { return std::string(info.param.fixture); });

}  // namespace
}  // namespace nrbf::test
