// The goal's collider data against the ball's contact rules and the net's rest shape.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/meshes/goal_net.h"
#include "match/ball_contact.h"
#include "match/goal_layout.h"

namespace {

// The rule is looked up by name while the kind comes from the layout data, so this catches a
// collider renamed or given another kind on one side only.
TEST(GoalLayout, NamesAndKindsMatchTheContactRules) {
    const std::optional<GoalLayout> layout = LoadGoalLayout();
    ASSERT_TRUE(layout);
    std::set<std::string> names;
    for (const GoalCollider& c : layout->colliders) {
        names.insert(c.name);
        const ContactRule rule = ContactRuleFor(c.name);
        switch (c.kind) {
            case GoalPartKind::Frame:
                EXPECT_TRUE(rule.poleSound) << c.name;
                EXPECT_EQ(rule.speedCap, 10) << c.name;
                break;
            case GoalPartKind::Net:
                EXPECT_TRUE(rule.liftLowBall) << c.name;
                EXPECT_EQ(rule.speedCap, 7) << c.name;
                break;
            case GoalPartKind::Bar:
                EXPECT_EQ(rule.speedCap, 8) << c.name;
                break;
        }
    }
    const std::set<std::string> expected = {"collider001", "collider01", "collider02", "collider03",
                                            "collider04",  "collider05", "collider06", "collider07",
                                            "collider08",  "collider09"};
    EXPECT_EQ(names, expected);
    // The set above swallows duplicates, so only this count reveals a name used twice.
    EXPECT_EQ(layout->colliders.size(), expected.size());
}

// A name outside the goal, such as wall, falls back to a cap of 15 with no pole sound and no lift.
TEST(GoalLayout, ContactRulesByName) {
    struct Case {
        const char* name;
        float cap;
        bool pole, lift;
    };
    for (const Case c : {Case{"collider001", 8, false, false}, Case{"collider02", 10, true, false},
                         Case{"collider09", 10, true, false}, Case{"collider05", 7, false, true},
                         Case{"wall", 15, false, false}, Case{"", 15, false, false}}) {
        const ContactRule rule = ContactRuleFor(c.name);
        EXPECT_EQ(rule.speedCap, c.cap) << c.name;
        EXPECT_EQ(rule.poleSound, c.pole) << c.name;
        EXPECT_EQ(rule.liftLowBall, c.lift) << c.name;
    }
}

// Two levels of failure are kept apart. A wrong outer shape, such as an array or a colliders value
// of 3, refuses the whole text; a bad entry is only dropped, so the layout parses with fewer
// colliders. The entry with size -1 is dropped, while the same box with positive sizes is kept,
// even under a name the contact rules do not list.
TEST(GoalLayout, BadTextIsRefusedWithoutACrash) {
    struct Case {
        const char* text;
        bool parsed;
        // Compared only when the text parsed; for refused texts the 0 is a filler.
        size_t colliders;
    };
    const Case cases[] = {
        {"", false, 0},
        {"[1, 2]", false, 0},
        {"{\"colliders\": 3}", false, 0},
        {"{\"colliders\": [1, {\"name\": \"a\"}]}", true, 0},
        {"{\"colliders\": [{\"name\": \"a\", \"kind\": \"net\", \"center\": [0, 0, 0], "
         "\"size\": [1, -1, 1]}]}",
         true, 0},
        {"{\"colliders\": [{\"name\": \"a\", \"kind\": \"frame\", \"center\": [0, 0, 0], "
         "\"size\": [1, 1, 1]}]}",
         true, 1},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<GoalLayout> layout = ParseGoalLayout(c.text, error);
        EXPECT_EQ(layout.has_value(), c.parsed) << c.text;
        if (layout) {
            EXPECT_EQ(layout->colliders.size(), c.colliders) << c.text;
        }
    }
}

}  // namespace
