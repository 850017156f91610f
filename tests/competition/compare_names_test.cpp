// Team names sort the way a reader of the standings expects.
#include <gtest/gtest.h>

#include "competition/compare_names.h"

namespace {

struct NameCase {
    const char* a;
    const char* b;
    int expected;
};

const NameCase kCases[] = {
    {"Alpha", "Zeta", -1},
    {"alpha", "Beta", -1},  // case does not split the alphabet
    {"B", "a", 1},          // unlike byte order
    {"\xC3\x87"
     "aykur",
     "Bursa", 1},  // Ç among the C's ...
    {"\xC3\x87"
     "aykur",
     "Denizli", -1},  // ... before the D's
    {"\xC5\x9E"
     "ahin",
     "Sivas", -1},  // Ş reads as S
    {"I\xC4\x9F"
     "d\xC4\xB1r",
     "Ibiza", 1},  // ğ as g, ı as i
    {"\xC3\x91"
     "ublense",
     "Nacional", 1},  // Ñ as N
    {"M\xC3\xBC"
     "nchen",
     "Munich", -1},  // ü as u
    {"Elan",
     "\xC3\x89"
     "lan",
     -1},                  // the accent only breaks the tie
    {"elan", "Elan", -1},  // then lower case first
    {"Stra\xC3\x9F"
     "e",
     "Strasse", 1},  // ß as ss, the plain spelling first
    {"1860 M\xC3\xBC"
     "nchen",
     "Augsburg", -1},
    {"Real", "Real Madrid", -1},
    {"Real", "Real", 0},
    {"", "", 0},
    {"", "A", -1},
};

TEST(CompareNames, OrdersLettersIgnoringCaseAndAccentsFirst) {
    for (const NameCase& c : kCases) {
        EXPECT_EQ(CompareNames(c.a, c.b), c.expected) << c.a << " / " << c.b;
        EXPECT_EQ(CompareNames(c.b, c.a), -c.expected) << c.b << " / " << c.a;
    }
}

TEST(CompareNames, MalformedTextStillOrders) {
    // A lone lead byte and bytes that are never UTF-8 count as characters of their own.
    EXPECT_EQ(CompareNames("\xC3", "\xC3"), 0);
    EXPECT_NE(CompareNames("\xFF\xFE", "\xC3"), 0);
    EXPECT_EQ(CompareNames("a\xE2\x82", "a\xE2\x82"), 0);
    EXPECT_EQ(CompareNames("A", "\xFF"), -1);
}

}  // namespace
