#include "engine/key_names.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(KeyNames, EveryKeyHasTheNameOfItsEnumerator) {
    for (int i = int(Key::A); i < int(Key::Count); ++i) {
        const Key key = Key(i);
        ASSERT_FALSE(KeyName(key).empty()) << i;
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    // Both ends of the table and a middle: a name left out would shift the rest.
    EXPECT_EQ(KeyFromName("A"), Key::A);
    EXPECT_EQ(KeyFromName("Num0"), Key::Num0);
    EXPECT_EQ(KeyFromName("Escape"), Key::Escape);
    EXPECT_EQ(KeyFromName("RightAlt"), Key::RightAlt);
    EXPECT_EQ(KeyFromName("F12"), Key::F12);
}

TEST(KeyNames, NoNameForTheNonKeys) {
    EXPECT_TRUE(KeyName(Key::Unknown).empty());
    EXPECT_TRUE(KeyName(Key::Count).empty());
    for (const char* name : {"", "Unknown", "Count", "escape", "ESC", "F13", "Num10"}) {
        EXPECT_FALSE(KeyFromName(name)) << name;
    }
}

}  // namespace
}  // namespace engine
