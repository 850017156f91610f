/*
 * Turns JSON into control trees and checks both the result and the errors. LoadLayout and
 * LoadWindowLayout take a resource path, while ParseLayout takes the text itself plus a name that
 * becomes the start of error messages. A failure gives a null pointer and a message made of that
 * name, the path to the key and the reason. The last test swaps the resource search roots, which
 * are shared state, and puts the defaults back.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "content/textures/register.h"
#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/layout_loader.h"
#include "engine/gui/model_view.h"
#include "engine/gui/scroll_view.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "support/scratch_dir.h"

namespace engine::gui::test {
namespace {

TEST(LayoutLoader, BuildsTheGalleryFromContent) {
    RegisterTextureGenerators();
    std::string error;
    std::shared_ptr<Window> window = LoadWindowLayout("ui/gallery", &error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(window->name, "gallery");
    EXPECT_EQ(window->anchors, Anchors::All());

    auto* title = window->Find<Label>("title");
    // Find gives null for a missing name and for a control of another kind, so the assertion
    // checks both and guards the reads that follow.
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "GALERİ");
    EXPECT_TRUE(title->bold);
    EXPECT_EQ(title->fontSize, 36);
    EXPECT_EQ(title->textAnchor, TextAnchor::MiddleCenter);

    auto* panel = window->Find<Image>("panel");
    ASSERT_TRUE(panel && panel->image.texture);
    EXPECT_EQ(panel->image.texture->path, "gui/panel");
    EXPECT_EQ(panel->image.border, glm::vec4(16));
    // The alpha byte 0xD9 is 217, giving 217/255 or about 0.851 as a float, hence the tolerance.
    EXPECT_NEAR(panel->color.a, 0xD9 / 255.0f, 1e-6f);
    EXPECT_EQ(panel->location, glm::vec2(340, 110));
    EXPECT_EQ(panel->size, glm::vec2(600, 500));

    auto* next = window->Find<Button>("next");
    ASSERT_TRUE(next && next->pressed.texture);
    // The flags run left, right, top, bottom, so this button holds to the bottom right. The extra
    // parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(next->anchors, (Anchors{false, true, false, true}));
    EXPECT_EQ(next->pressed.border, glm::vec4(16));
    EXPECT_EQ(next->label()->text(), "NEXT");
    EXPECT_EQ(next->label()->fontSize, 18);
    EXPECT_TRUE(window->Find<ScrollView>("list"));
    // Find also returns hidden controls.
    EXPECT_FALSE(window->Find<ModelView>("preview")->visible);
}

TEST(LayoutLoader, AModelViewSaysWhereItsCameraStands) {
    std::string error;
    std::shared_ptr<Control> view = ParseLayout(
        R"({"kind": "modelView", "cameraOffset": [0, 1.1, 3.3], "aimOffset": [0, 0.8, 0],
            "fieldOfView": 25})",
        "ui/viewer", &error);
    ASSERT_TRUE(view) << error;
    // The parser hands back a plain Control, so the cast checks that the kind in the JSON chose
    // the class.
    auto* model = dynamic_cast<ModelView*>(view.get());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->cameraOffset, glm::vec3(0, 1.1f, 3.3f));
    EXPECT_EQ(model->aimOffset, glm::vec3(0, 0.8f, 0));
    EXPECT_EQ(model->fieldOfView, 25);
}

TEST(LayoutLoader, ARowTemplateMakesIndependentRows) {
    std::shared_ptr<Control> row = LoadLayout("ui/gallery_row");
    ASSERT_TRUE(row);
    // This must come before the cloning: it gives the copies a handler they could wrongly inherit,
    // which the receivesPointer check below relies on. Code that clones a row has to add handlers
    // to the copy.
    row->onClick.Add([](const PointerEvent&) {});
    Group rows("rows");
    for (int i = 0; i < 20; ++i) {
        std::shared_ptr<Control> copy = row->Clone();
        // Rows are 56 apart, so row 3 starts at y 168.
        copy->location.y = 56.0f * float(i);
        copy->Find<Label>("name")->SetText("Row " + std::to_string(i));
        rows.AddChild(copy);
    }
    ASSERT_EQ(rows.children().size(), 20u);
    EXPECT_EQ(rows.children()[3]->Find<Label>("name")->text(), "Row 3");
    EXPECT_EQ(row->Find<Label>("name")->text(), "Team") << "the template is untouched";
    EXPECT_EQ(rows.children()[3]->Find<Label>("points")->textAnchor, TextAnchor::MiddleRight);
    EXPECT_FALSE(rows.children()[3]->receivesPointer()) << "clones start without handlers";
    EXPECT_EQ(rows.children()[3]->parent(), &rows);
}

// Each damaged layout fails with the place and the key named, and nothing else.
struct DamageCase {
    const char* json;
    // Compared in full with the returned error and also looked up in the log.
    const char* error;
};

class DamagedLayout : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedLayout, IsRefusedWithThePlaceNamed) {
    // The capture has to exist before the parse to see what it logs.
    log::Capture capture;
    std::string error;
    EXPECT_EQ(ParseLayout(GetParam().json, "ui/broken", &error), nullptr);
    EXPECT_EQ(error, GetParam().error);
    // One failure gives one log entry, even when the fault sits in a nested child.
    EXPECT_EQ(capture.Count(GetParam().error), 1);
}

// Child indices in the expected paths count from 0, so a fault in the second child reads
// children[1]. The cases also pin down some limits: a field of view of 0 is already out of range,
// and the number 1 does not pass for true.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedLayout,
    ::testing::Values(
        DamageCase{R"({"kind": "group", "children": [)", "ui/broken: not valid JSON"},
        DamageCase{R"([1, 2])", "ui/broken: expected an object"},
        DamageCase{R"({"name": "x"})", "ui/broken.kind: missing"},
        DamageCase{R"({"kind": "slider"})", "ui/broken.kind: unknown kind \"slider\""},
        DamageCase{R"({"kind": "group", "rect": [1, 2, 3]})", "ui/broken.rect: expected 4 numbers"},
        DamageCase{R"({"kind": "group", "rect": [0, 0, -5, 10]})",
                   "ui/broken.rect: width and height must not be negative"},
        DamageCase{R"({"kind": "group", "children": [{"kind": "label", "fontSize": "big"}]})",
                   "ui/broken.children[0].fontSize: expected a number"},
        DamageCase{R"({"kind": "group", "children": [{"kind": "group"}, {"kind": "image",
                      "color": "#12345"}]})",
                   "ui/broken.children[1].color: expected \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, "
                   "b, a] bytes"},
        DamageCase{R"({"kind": "image", "color": [0, 300, 0]})",
                   "ui/broken.color: expected bytes 0 to 255"},
        DamageCase{R"({"kind": "group", "anchors": "left middle"})",
                   "ui/broken.anchors: unknown side \"middle\""},
        DamageCase{R"({"kind": "label", "textAnchor": "centre"})",
                   "ui/broken.textAnchor: unknown anchor \"centre\""},
        DamageCase{R"({"kind": "group", "colour": "#FFFFFF"})", "ui/broken.colour: unknown key"},
        DamageCase{R"({"kind": "group", "children": {"kind": "group"}})",
                   "ui/broken.children: expected an array"},
        DamageCase{R"({"kind": "group", "visible": 1})",
                   "ui/broken.visible: expected true or false"},
        DamageCase{R"({"kind": "modelView", "cameraOffset": [0, 1]})",
                   "ui/broken.cameraOffset: expected 3 numbers"},
        DamageCase{R"({"kind": "modelView", "fieldOfView": 0})",
                   "ui/broken.fieldOfView: expected degrees between 0 and 180"},
        DamageCase{R"({"kind": "group", "portrait": [0, 0, 10, 10]})",
                   "ui/broken.portrait: expected an object"},
        DamageCase{R"({"kind": "group", "portrait": {"rect": [0, 0, 1, 1], "fitSize": [9, 9]}})",
                   "ui/broken.portrait.fitSize: unknown key"},
        DamageCase{R"({"kind": "group", "portrait": {"anchors": "left middle"}})",
                   "ui/broken.portrait.anchors: unknown side \"middle\""}));

TEST(LayoutLoader, MissingDeepAndMisplacedLayoutsFailCleanly) {
    log::Capture capture;
    std::string error;
    EXPECT_EQ(LoadLayout("ui/no_such_layout", &error), nullptr);
    EXPECT_EQ(error, "ui/no_such_layout: layout not found");

    std::string deep;
    // The text is closed properly below, so it is valid JSON with 201 nested groups and can fail
    // on depth alone.
    for (int i = 0; i < 200; ++i) deep += R"({"kind": "group", "children": [)";
    deep += R"({"kind": "group"})";
    for (int i = 0; i < 200; ++i) deep += "]}";
    EXPECT_EQ(ParseLayout(deep, "ui/deep", &error), nullptr);
    EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;

    ScratchDir scratch;
    std::filesystem::create_directories(scratch / "ui");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(scratch / "ui/row.json") << R"({"kind": "group"})";
    resources::SetSearchRoots({scratch.path()});
    // The same file loads as a plain layout, which shows that the next failure comes from its root
    // kind and not from the search path.
    EXPECT_TRUE(LoadLayout("ui/row"));
    EXPECT_EQ(LoadWindowLayout("ui/row", &error), nullptr);
    EXPECT_EQ(error, "ui/row.kind: the root must be a window");
    // Later tests in the process share these roots. The checks above are EXPECTs, which do not
    // return early, so a failed one still reaches this line.
    resources::SetSearchRoots(resources::DefaultSearchRoots());
}

}  // namespace
}  // namespace engine::gui::test
