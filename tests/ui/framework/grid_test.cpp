/*
 * Checks a grid that turns the rows of a table into controls shaped by a row template, handing
 * each value to the child control named like its key. The fixture parses a small layout, puts it
 * in a window and attaches the grid to it; a test then binds a table and looks at the rows, their
 * places and the events raised. Entry animations advance only when a test steps the tween clock by
 * hand. That clock is shared state, so it is reset before and after each test.
 */
#include "ui/framework/grid_controller.h"

#include <gtest/gtest.h>

#include "engine/gui/image.h"
#include "engine/gui/layout_loader.h"
#include "engine/gui/stage.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "ui/framework/gui_node.h"
#include "ui/framework/jq.h"

namespace {

using engine::gui::Control;
using engine::gui::Label;

// The template's children carry the keys used by the tables below, which is how values find their
// controls. Rows are 40 high inside a scroll area of 300 by 400 wide, and the expected sizes and
// positions follow from these numbers.
constexpr const char* kGrid = R"({
  "kind": "group", "name": "grid", "rect": [0, 0, 400, 340],
  "children": [
    {"kind": "group", "name": "_headerControl", "rect": [0, 0, 400, 40], "children": [
      {"kind": "label", "name": "_columnText", "rect": [8, 0, 384, 40], "text": "TEAM"}]},
    {"kind": "scroll", "name": "_scrollControl", "rect": [0, 40, 400, 300], "children": [
      {"kind": "group", "name": "_rowsGroup", "rect": [0, 0, 400, 300]}]},
    {"kind": "image", "name": "_loadingAnim", "rect": [184, 154, 32, 32]},
    {"kind": "group", "name": "_rowTemplate", "rect": [0, 0, 400, 40], "children": [
      {"kind": "label", "name": "name", "rect": [8, 0, 300, 40]},
      {"kind": "label", "name": "points", "rect": [320, 0, 72, 40]},
      {"kind": "image", "name": "logo", "rect": [0, 0, 40, 40]}]}
  ]})";

class GridTest : public ::testing::Test {
  protected:
    GridTest() {
        JQ::Reset();
        stage.SetScreenSize({1280, 720});
        window = stage.AddWindow("screen");
        window->AddChild(engine::gui::ParseLayout(kGrid, "grid test"));
        grid = CreateControlObject(scene, window->Find("grid"))->AddComponent<GridController>();
        // With rows 40 high this sets them 42 apart, the step behind the positions expected below.
        grid->rowMargin = 2;
    }
    ~GridTest() override { JQ::Reset(); }

    DataTable Teams(int count) {
        DataTable table;
        for (int i = 0; i < count; ++i) {
            DataRow& row = table.NewRow();
            row["name"] = "Team " + std::to_string(i);
            // Points repeat every four rows (30, 29, 28, 27, 30, 29), which gives the sorting test
            // its ties.
            row["points"] = 30 - i % 4;
        }
        return table;
    }
    void Run(float seconds) {
        // The added half rounds to the nearest whole step, so a quotient just under 5 does not
        // lose one: 0.1 seconds is five steps of 0.02.
        for (int i = 0; i < int(seconds / 0.02f + 0.5f); ++i) JQ::Step(0.02f);
    }
    // Indexed in bind order, which sorting leaves alone; where a row is shown is told by its
    // rowIndex.
    GridRow& Row(size_t i) { return *grid->rows()[i]; }

    engine::gui::Stage stage;
    engine::gui::Window* window = nullptr;
    engine::Scene scene{"grid test"};
    GridController* grid = nullptr;
};

TEST_F(GridTest, RowsGroupFollowsTheRowCount) {
    EXPECT_FALSE(grid->rowTemplate->visible);
    EXPECT_FALSE(grid->loadingAnim());
    const DataTable empty;
    grid->BindTable(&empty);
    EXPECT_TRUE(grid->rows().empty());
    EXPECT_EQ(grid->container()->size, glm::vec2(400, 299));

    const DataTable ten = Teams(10);
    grid->BindTable(&ten);
    ASSERT_EQ(grid->rows().size(), 10u);
    // Ten rows of 42 need 420, more than the 300 in view, so the width gives up 16 for the scroll
    // bar. Row 3 then starts at 3 * 42 = 126.
    EXPECT_EQ(grid->container()->size, glm::vec2(384, 420)) << "room for the scroll bar";
    EXPECT_EQ(Row(3).position, glm::vec2(0, 126));
    EXPECT_EQ(Row(3).value("name"), "Team 3");
    EXPECT_EQ(Row(3).intValue("points"), 27);

    grid->BindTable(nullptr);
    EXPECT_TRUE(grid->rows().empty());
    EXPECT_TRUE(grid->container()->children().empty());
}

TEST_F(GridTest, ValuesApplyByTheirKindAndUnknownKeysAreKept) {
    DataTable table;
    DataRow& row = table.NewRow();
    auto crest = std::make_shared<engine::Texture>();
    // The type of a value decides its effect: a bool shows or hides the control, a number becomes
    // text, a texture goes to the image and a vector sets the colour.
    row["name"] = false;
    row["points"] = 7;
    row["logo"] = crest;
    row["object"] = 42;
    row["extra"] = std::string("kept");
    DataRow& second = table.NewRow();
    second["name"] = glm::vec4(1, 0, 0, 1);
    second["points"] = std::any();  // no text form: skipped alone
    second["logo"] = true;
    int added = 0;
    grid->NewRowAdded = [&added](GridController&, GridRow&) { ++added; };
    grid->BindTable(&table);
    EXPECT_EQ(added, 2);
    EXPECT_FALSE(Row(0)["name"]->visible);
    EXPECT_EQ(Row(0).value("points"), "7");
    EXPECT_EQ(static_cast<engine::gui::Image*>(Row(0)["logo"])->image.texture, crest);
    // The key "object" fills the row's data and stays among its items too.
    EXPECT_EQ(std::any_cast<int>(Row(0).data), 42);
    EXPECT_EQ(std::any_cast<int>(*Row(0).items.Find("object")), 42);
    EXPECT_EQ(std::any_cast<std::string>(*Row(0).items.Find("extra")), "kept");
    EXPECT_EQ(Row(1)["name"]->color, glm::vec4(1, 0, 0, 1));
    EXPECT_TRUE(Row(1)["logo"]->visible);
    EXPECT_EQ(Row(1).value("points"), "");
    EXPECT_EQ(Row(1)["nothing"], nullptr);
}

TEST_F(GridTest, FadeEntryStaggersRowsByTheirId) {
    grid->anim = GridAnim::fade;
    grid->animSpeed = GridAnimSpeed::normal;
    const DataTable table = Teams(6);
    grid->BindTable(&table);
    for (const auto& row : grid->rows()) EXPECT_FALSE(row->control->visible);
    // A tiny step shows the first row alone. The second follows by 0.2 seconds, while the sixth is
    // still hidden then and appears by about one second.
    JQ::Step(0.001f);
    EXPECT_TRUE(Row(0).control->visible);
    EXPECT_FALSE(Row(1).control->visible);
    Run(0.2f);
    EXPECT_TRUE(Row(1).control->visible);
    EXPECT_FALSE(Row(5).control->visible);
    Run(0.8f);
    EXPECT_TRUE(Row(5).control->visible);
    Run(4);
    EXPECT_EQ(Row(5).control->alpha, 1);
}

TEST_F(GridTest, SlideEntriesLandOnTheLaidOutPosition) {
    for (const GridAnim anim :
         {GridAnim::startTop, GridAnim::startBottom, GridAnim::startRandom, GridAnim::startRight}) {
        grid->anim = anim;
        const DataTable table = Teams(5);
        grid->BindTable(&table);
        EXPECT_EQ(Row(4).control->alpha, 0);
        // Long enough for every slide to finish. The locations are compared exactly, so a tween
        // has to land on its target and not merely near it.
        Run(8);
        for (const auto& row : grid->rows()) {
            EXPECT_EQ(row->control->location, row->position) << int(anim);
            EXPECT_EQ(row->control->alpha, 1);
        }
    }
}

TEST_F(GridTest, ARebindLeavesNoTweenOnTheNewRows) {
    grid->anim = GridAnim::startBottom;
    const DataTable table = Teams(5);
    grid->BindTable(&table);
    // Stops while the slides are still under way, so the second bind has running tweens to get rid
    // of.
    Run(0.1f);
    grid->anim = GridAnim::none;
    grid->BindTable(&table);
    Run(0.5f);
    EXPECT_EQ(JQ::runningCount(), 0u);
    for (const auto& row : grid->rows()) EXPECT_EQ(row->control->location, row->position);
}

TEST_F(GridTest, SortReordersDisplayPositionsAndKeepsTiesInBindOrder) {
    const DataTable table = Teams(6);  // points 30 29 28 27 30 29
    grid->BindTable(&table);
    grid->Sort("points", SortType::desc);
    EXPECT_EQ(Row(1).rowIndex, 1) << "nothing happens without a comparison";
    grid->RowCompare = [](const std::string& key, const GridRow& a, const GridRow& b) {
        const int x = a.intValue(key), y = b.intValue(key);
        return x < y ? -1 : x > y ? 1 : 0;
    };
    std::vector<int> changed;
    grid->RowIndexChanged = [&changed](GridController&, GridRow& row) {
        changed.push_back(row.id);
    };
    grid->Sort("points", SortType::desc);
    // Listed by bind order: the two rows with 30 points take places 0 and 1, those with 29 take 2
    // and 3, then come 28 and 27. Row 4 is therefore second, at y = 42.
    const int expected[] = {0, 2, 4, 5, 1, 3};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Row(i).rowIndex, expected[i]) << i;
    EXPECT_EQ(Row(4).position.y, 42);
    // The event comes for all six rows, including row 0, whose place did not change.
    EXPECT_EQ(changed.size(), 6u);

    // When all compare equal the rows return to bind order, so ties do not keep the order of the
    // previous sort.
    grid->RowCompare = [](const std::string&, const GridRow&, const GridRow&) { return 0; };
    grid->Sort("points", SortType::asc);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Row(i).rowIndex, int(i));
}

TEST_F(GridTest, ClickingARowRaisesItsRow) {
    const DataTable table = Teams(5);
    grid->BindTable(&table);
    int clicked = -1;
    grid->RowMouseClick = [&clicked](GridRow& row, const engine::gui::PointerEvent&) {
        clicked = row.id;
    };
    // Below the header of 40 and two rows of 42, plus half a row, y is 144, the middle of the
    // third row, whose id is 2. Press and release fall on the same point.
    const glm::vec2 at{100, 40 + 42 * 2 + 20};
    stage.Update({at, true, true, false}, 0.02f);
    stage.Update({at, false, false, true}, 0.02f);
    EXPECT_EQ(clicked, 2);
}

TEST(DataTableTest, LoadsJsonAndFindsRecordsByText) {
    DataTable table(R"([{"id": 3, "ad": "Kartal"}, {"id": "12", "ad": "Deniz"}])");
    ASSERT_EQ(table.rows().size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(*table.rows()[0].Find("id")), "3");
    // The number 12 finds the record whose id is the text "12", since numbers are stored as text
    // on loading.
    const DataRow* found = table.FindRecord("id", 12);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(std::any_cast<std::string>(*found->Find("ad")), "Deniz");
    EXPECT_EQ(table.FindRecord("missing", 1), nullptr);

    table.AddKeyRow("wins", 4, 5);
    EXPECT_EQ(TextOf(*table.rows()[2].Find("value2")), "5");
    EXPECT_TRUE(DataTable("").rows().empty());
    // Text that cannot be parsed gives a table without rows instead of an error.
    EXPECT_TRUE(DataTable("not json").rows().empty());
    EXPECT_EQ(TextOf(*DataTable::MakeRow(R"({"a": true})").Find("a")), "true");
}

}  // namespace
