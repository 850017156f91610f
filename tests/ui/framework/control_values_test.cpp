// A control resized by a screen takes its children along as the layout would.
#include <gtest/gtest.h>

#include "engine/gui/control.h"
#include "ui/framework/control_values.h"

namespace {

using engine::gui::Anchors;
using engine::gui::Control;
using engine::gui::Group;

TEST(ResizeControl, ChildrenFollowByTheirAnchors) {
    Group box("box");
    box.size = {200, 100};
    struct Case {
        const char* name;
        Anchors anchors;
        bool centred;
        glm::vec2 location, size;  // after the box grows by (100, 50)
    };
    // The box grows by (100, 50). A child tied to the far edges moves by all of it, from (10, 10)
    // to (110, 60); one without anchors moves by half, to (60, 35); one tied to every edge keeps
    // its place and grows from 20 by 20 to 120 by 70.
    const Case cases[] = {
        {"stays", {true, false, true, false}, false, {10, 10}, {20, 20}},
        {"stretches", Anchors::All(), false, {10, 10}, {120, 70}},
        {"follows the far edges", {false, true, false, true}, false, {110, 60}, {20, 20}},
        {"keeps its centre", {false, false, false, false}, false, {60, 35}, {20, 20}},
        {"is centred by the layout", {true, false, true, false}, true, {10, 10}, {20, 20}},
    };
    for (const Case& c : cases) {
        Control* child = box.Add<Group>(c.name);
        child->location = {10, 10};
        child->size = {20, 20};
        child->anchors = c.anchors;
        // A centred child is expected to keep its location, since placing it is left to the
        // layout.
        child->centerHorizontal = child->centerVertical = c.centred;
    }
    // A stretching child's own children follow it in turn.
    Control* inner = box.FindChild("stretches")->Add<Group>("inner");
    inner->size = {20, 20};
    // Its parent grows by (100, 50), so from (0, 0) it must end at (100, 50).
    inner->anchors = {false, true, false, true};

    ResizeControl(&box, {300, 150});
    EXPECT_EQ(box.size, glm::vec2(300, 150));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Control* child = box.FindChild(c.name);
        EXPECT_EQ(child->location, c.location);
        EXPECT_EQ(child->size, c.size);
    }
    EXPECT_EQ(inner->location, glm::vec2(100, 50));

    // Shrinking applies the same change with the opposite sign, so nothing may be lost or rounded
    // on the way.
    ResizeControl(&box, {200, 100});
    EXPECT_EQ(box.FindChild("stretches")->size, glm::vec2(20, 20)) << "and back";
    EXPECT_EQ(inner->location, glm::vec2(0, 0));
}

}  // namespace
