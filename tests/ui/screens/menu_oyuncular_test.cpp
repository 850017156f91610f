// The squad panel in the shipped menu scene over a real league career: the two team pages, the
// squad list, and picking a player up and dropping him on a squad place.
#include "ui/screens/menu_oyuncular.h"

#include <fstream>
#include <string>
#include <vector>

#include "competition/competition_setup.h"
#include "competition/game_data.h"
#include "core/data_file.h"
#include "data/data_manager.h"
#include "data/squads.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "menu_scene_fixture.h"
#include "ui/framework/dialog.h"

namespace menu_scene_test {
namespace {

using engine::gui::Control;

// The tests' page numbers rest on this size: 11 rows on the first page and 14 on the second, with
// "12 - 25" as the second page's label. Change it and those literals must change too.
constexpr int kTeamSize = 25;

// Puts a started career behind the squad panel and gives the tests a way to drag with the pointer.
// Hold leaves the pointer down so that a test can look at the drag in progress; Release ends it.
// SquadIds reads the squad in play and SavedSquad the one on disk, both keeper first, so the two
// lists compare directly.
class SquadPanel : public MenuSceneTest {
  protected:
    void SetUp() override {
        // The career comes before the menu, so the screens are built over a league that is already
        // running.
        StartLeagueWithA25PlayerTeam();
        LoadMenu();
        // The cast gives null for a screen of another type. A fatal failure here makes gtest skip
        // the test body, so the tests use panel without checking it.
        panel = dynamic_cast<Menu_Oyuncular*>(Screen("Menu_Oyuncular"));
        ASSERT_NE(panel, nullptr);
        // As the league hub shows it on its squad tab; the rows fly in.
        panel->Show();
        // 2 s at 0.02 s a frame is 100 frames, enough for the rows to land; the tests take pointer
        // positions from the rows, which must be at rest by then.
        RunFor(2);
    }

    // Returns void because gtest's fatal assertions need it. Takes the first SL team whose player
    // list has exactly kTeamSize entries; the list made here serves for the count alone, and the
    // league starts with the full set of teams.
    void StartLeagueWithA25PlayerTeam() {
        const DataOrgPtr org = DataManager::CreateOrg("SL");
        ASSERT_NE(org, nullptr);
        const std::vector<DataTeamPtr> teams = NewOrg::StartNewOrg(*org);
        for (const DataTeamPtr& team : teams) {
            if (DataManager::CreatePlayers(team->id).size() != size_t(kTeamSize)) continue;
            ASSERT_TRUE(LeagueStart::DoStart(org, team, teams, 2).ok());
            return;
        }
        FAIL() << "no team of " << kTeamSize << " players in SL";
    }

    // The row of the grid that shows the player.
    static GridRow* RowOf(const GridController* grid, const PlayerPtr& player) {
        // Rows carry the player's short name as text, so that is what is matched; of two players
        // with the same short name the first row wins.
        for (const auto& row : grid->rows()) {
            if (row->value("ad") == player->shortName()) return row.get();
        }
        return nullptr;
    }
    // The first team player outside the squad, and the page grid that lists him.
    std::pair<PlayerPtr, GridController*> Substitute(bool secondPage) const {
        // Index 11 is the second page's first player. With true the search skips the first page
        // altogether; with false it may still run past it, which is why the grid comes back with
        // the player: index 10 belongs to grid1, index 11 to grid2.
        const size_t first = secondPage ? 11 : 0;
        for (size_t i = first; i < User.players.size(); ++i) {
            if (!Menu_Oyuncular::IsSquadPlayer(*User.players[i])) {
                return {User.players[i], i < 11 ? panel->grid1 : panel->grid2};
            }
        }
        // Everybody is in the squad from the start index on; callers assert on the player before
        // using the grid.
        return {nullptr, nullptr};
    }

    static glm::vec2 Centre(const Control* control) {
        const engine::gui::Rect bounds = control->worldBounds();
        return (bounds.min + bounds.max) * 0.5f;
    }
    static glm::vec2 TopLeft(const Control* control) { return control->worldBounds().min; }

    // Pointer down at from, moves through each point of via, a frame each, then a frame to
    // lay out where the moves left things.
    void Hold(glm::vec2 from, const std::vector<glm::vec2>& via) {
        // Events are queued for frames still to run. The move shares the first frame with the
        // press and is queued ahead of it, so the pointer is already at the start when it goes
        // down.
        int64_t frame = engine::Time::frameCount() + 1;
        input.AtFrame(frame, engine::InputEvent::PointerMove(from));
        input.AtFrame(frame, engine::InputEvent::PointerDown(from));
        for (glm::vec2 at : via) input.AtFrame(++frame, engine::InputEvent::PointerMove(at));
        // One frame for the press, one for each point and one to lay out: a single point takes 3
        // frames. No release is queued, so the player is still held on return.
        RunFor(float(via.size() + 2) * kDt);
    }
    void Release(glm::vec2 at) {
        input.AtFrame(engine::Time::frameCount() + 1, engine::InputEvent::PointerUp(at));
        RunFor(2 * kDt);
    }

    std::vector<int> SavedSquad() const {
        // Loads the file afresh instead of asking User, so a change that was made in memory but
        // not written shows up as a difference.
        const auto saved = DataFile::LoadClass<GameData>(
            GameData::FileName(League::orgId(), League::parentOrgId()));
        // An empty list stands for a missing save; it cannot equal a squad that has a keeper, so
        // comparisons fail instead of crashing.
        if (!saved || !saved->squad) return {};
        std::vector<int> ids{saved->squad->gk};
        for (int id : saved->squad->shooters.value_or(std::vector<int>{})) ids.push_back(id);
        return ids;
    }
    static std::vector<int> SquadIds() {
        std::vector<int> ids;
        for (const PlayerPtr& p : User.GetAcePlayers()) ids.push_back(p->data->id);
        return ids;
    }

    Menu_Oyuncular* panel = nullptr;
};

TEST_F(SquadPanel, ShowsTheTeamInTwoNumberedPagesAndTheSquadKeeperFirst) {
    ASSERT_EQ(User.players.size(), size_t(kTeamSize));
    EXPECT_EQ(dynamic_cast<engine::gui::Label*>(panel->GetControl("takim_ad"))->text(),
              User.team->ad + "  -  Line Up");
    EXPECT_EQ(dynamic_cast<engine::gui::Image*>(panel->GetControl("takim_logo"))->image.texture,
              User.team->logo());

    struct Page {
        GridController* grid;
        size_t first, count;
    };
    for (const Page& page : {Page{panel->grid1, 0, 11}, Page{panel->grid2, 11, 14}}) {
        ASSERT_EQ(page.grid->rows().size(), page.count);
        for (size_t i = 0; i < page.count; ++i) {
            const GridRow& row = *page.grid->rows()[i];
            Player& player = *User.players[page.first + i];
            SCOPED_TRACE(player.data->ad);
            // Numbering runs on across the pages: the first row of the second page is 11 + 0 + 1 =
            // 12.
            EXPECT_EQ(row.intValue("num"), int(page.first + i + 1));
            EXPECT_EQ(row.value("ad"), player.shortName());
            EXPECT_EQ(row["block"]->color, player.GetPosColor());
            EXPECT_EQ(row.intValue("guc"), player.data->guc);
            for (const char* key : {"mac", "kurtaris", "sut", "gol"}) {
                EXPECT_EQ(row.value(key), "0") << key << ": a new career";
            }
            EXPECT_FALSE(row["icon_gol"]->visible);
            // Squad players are marked and stay where they are.
            const bool inSquad = Menu_Oyuncular::IsSquadPlayer(player);
            // Comparing the colour test with inSquad checks both directions: squad players have
            // the mark and the others lack it.
            EXPECT_EQ(row["ad"]->color == glm::vec4(1, 195 / 255.0f, 0, 1), inSquad);
            EXPECT_EQ(row["select"]->receivesPointer(), !inSquad);
        }
    }
    EXPECT_TRUE(panel->grid1->control()->visible);
    EXPECT_FALSE(panel->grid2->control()->visible);
    // Reads the label anew at each call, since its text changes with the page.
    auto page = [this] {
        return dynamic_cast<engine::gui::Label*>(panel->GetControl("page"))->text();
    };
    EXPECT_EQ(page(), "1 - 11");
    // Two taps on the same button lead to the second page and back, so the second button starts
    // from the same state as the first.
    for (const char* button : {"btn_list2", "btn_list1"}) {
        Tap(panel->GetControl(button));
        EXPECT_FALSE(panel->grid1->control()->visible) << button << ": either button turns";
        EXPECT_TRUE(panel->grid2->control()->visible);
        EXPECT_EQ(page(), "12 - 25");
        Tap(panel->GetControl(button));
        EXPECT_TRUE(panel->grid1->control()->visible);
    }

    const std::vector<PlayerPtr> squad = User.GetAcePlayers();
    ASSERT_EQ(panel->gridPlayers->rows().size(), squad.size());
    // One keeper and five shooters; the rows are therefore numbered GK, 1, 2, 3, 4, 5.
    ASSERT_EQ(squad.size(), 6u);
    for (size_t i = 0; i < squad.size(); ++i) {
        const GridRow& row = *panel->gridPlayers->rows()[i];
        EXPECT_EQ(row.value("num"), i == 0 ? "GK" : std::to_string(i));
        EXPECT_EQ(row.value("ad"), squad[i]->shortName());
        EXPECT_EQ(row.value("poz"), TacticPosName(squad[i]->data->pozisyon));
    }
}

TEST_F(SquadPanel, AHeldPlayerFollowsThePointerAndADropElsewhereChangesNothing) {
    const auto [sub, grid] = Substitute(false);
    ASSERT_NE(sub, nullptr);
    const GridRow* from = RowOf(grid, sub);
    ASSERT_NE(from, nullptr);
    const Control* keeperRow = panel->gridPlayers->rows()[0]->control.get();
    const Control* squadHeader = panel->gridPlayers->control()->Find("_headerControl");
    const std::vector<int> squadBefore = SquadIds();
    // Memory and disk must agree before the drags, or the later checks that neither changed would
    // prove little.
    ASSERT_EQ(SavedSquad(), squadBefore);

    struct Drop {
        const char* name;
        std::vector<glm::vec2> via;  // the last is where the player is let go
    };
    const glm::vec2 start = Centre(from->control.get());
    // The three drops run on one panel, so each must leave it as it was for the next. The first
    // enters the keeper's place and leaves it again before letting go low in the window, which
    // shows that a place once entered is not kept as the target.
    for (const Drop& drop :
         {Drop{"past a squad place, let go outside the squad", {Centre(keeperRow), {640, 690}}},
          Drop{"on the squad, having entered no place", {Centre(squadHeader)}},
          Drop{"where it was picked up", {start + glm::vec2(3, 0)}}}) {
        SCOPED_TRACE(drop.name);
        Hold(start, drop.via);
        EXPECT_EQ(panel->heldRow(), from->control.get());
        EXPECT_FLOAT_EQ(from->control->scale.x, 0.85f) << "the held row shrinks";
        const Control* icon = panel->moveIcon;
        EXPECT_TRUE(icon->visible);
        EXPECT_EQ(dynamic_cast<const engine::gui::Image*>(icon)->image.texture, sub->photo());
        const glm::vec2 at = drop.via.back();
        const glm::vec2 size = icon->worldBounds().max - icon->worldBounds().min;
        // The icon is centred on the pointer with its lower edge 15 above it; y grows downwards.
        // For an icon of 60 by 80 held at (640, 690) the top left is (610, 595) and the lower edge
        // lies at 675.
        const glm::vec2 expected = at - glm::vec2(size.x / 2, size.y + 15);
        EXPECT_NEAR(TopLeft(icon).x, expected.x, 0.5f);
        EXPECT_NEAR(TopLeft(icon).y, expected.y, 0.5f) << "above the finger";

        Release(at);
        EXPECT_EQ(SquadIds(), squadBefore);
        EXPECT_EQ(SavedSquad(), squadBefore);
        EXPECT_EQ(panel->heldRow(), nullptr);
        EXPECT_EQ(panel->targetRow(), nullptr);
        EXPECT_FALSE(icon->visible);
        EXPECT_FALSE(icon->data.has_value());
        EXPECT_FLOAT_EQ(from->control->scale.x, 1) << "the row is back";
    }
}

TEST_F(SquadPanel, ASquadPlayerCannotBePickedUp) {
    const PlayerPtr keeper = User.GetAcePlayers()[0];
    // The keeper comes first in the team: on the first page.
    const GridRow* row = RowOf(panel->grid1, keeper);
    ASSERT_NE(row, nullptr);
    const std::vector<int> squadBefore = SquadIds();
    // The drag ends on a real squad place, so a drop would count if the press had picked anybody
    // up.
    Hold(Centre(row->control.get()), {Centre(panel->gridPlayers->rows()[0]->control.get())});
    EXPECT_EQ(panel->heldRow(), nullptr);
    EXPECT_FALSE(panel->moveIcon->visible);
    Release(Centre(panel->gridPlayers->rows()[0]->control.get()));
    EXPECT_EQ(SquadIds(), squadBefore);
    EXPECT_EQ(User.GetAcePlayers()[0], keeper);
}

TEST_F(SquadPanel, ASubstituteDroppedOnTheKeeperTakesHisPlaceAndTheCareerIsSaved) {
    // One from the second page, to be found there after turning to it.
    Tap(panel->GetControl("btn_list2"));
    const auto [sub, grid] = Substitute(true);
    ASSERT_NE(sub, nullptr);
    ASSERT_EQ(grid, panel->grid2);
    const PlayerPtr keeper = User.GetAcePlayers()[0];
    std::vector<int> expected = SquadIds();
    // The keeper is first in the list, so the swap replaces entry 0 and must leave the five
    // shooters in their order.
    expected[0] = sub->data->id;

    const Control* keeperRow = panel->gridPlayers->rows()[0]->control.get();
    const glm::vec2 onKeeper = Centre(keeperRow);
    // Comes to the keeper's row in two steps, 30 above its centre and then on it, so the target is
    // checked after a move and not just a jump.
    Hold(Centre(RowOf(grid, sub)->control.get()), {onKeeper - glm::vec2(0, 30), onKeeper});
    EXPECT_EQ(panel->targetRow(), keeperRow);
    Release(onKeeper);

    EXPECT_EQ(SquadIds(), expected) << "the match's keeper now";
    EXPECT_EQ(User.GetAcePlayers()[0], sub);
    EXPECT_EQ(SavedSquad(), expected) << "saved at once";
    // Both lists show it straight away, without flying in again.
    const GridRow& newKeeper = *panel->gridPlayers->rows()[0];
    EXPECT_EQ(newKeeper.value("num"), "GK");
    EXPECT_EQ(newKeeper.value("ad"), sub->shortName());
    EXPECT_EQ(newKeeper.control->alpha, 1);
    const GridRow* subRow = RowOf(panel->grid2, sub);
    ASSERT_NE(subRow, nullptr);
    EXPECT_FALSE((*subRow)["select"]->receivesPointer()) << "in the squad now";
    // The former keeper is listed on the first page, which is hidden at this point; its rows must
    // be up to date all the same.
    const GridRow* oldKeeper = RowOf(panel->grid1, keeper);
    ASSERT_NE(oldKeeper, nullptr);
    EXPECT_TRUE((*oldKeeper)["select"]->receivesPointer()) << "free to be picked again";
    EXPECT_EQ((*oldKeeper)["ad"]->color, glm::vec4(1));
    EXPECT_TRUE(panel->grid2->control()->visible) << "the page stays";
}

TEST_F(SquadPanel, AFailedSaveIsToldAndTheNewSquadIsKeptForTheNextSave) {
    // Blocked after SetUp, because starting the career has to write its own save first.
    dir.BlockWrites();
    const auto [sub, grid] = Substitute(false);
    ASSERT_NE(sub, nullptr);
    // Row 0 is the keeper, so row 3 is the third shooter, and the same index fits the list of ids.
    const glm::vec2 onShooter = Centre(panel->gridPlayers->rows()[3]->control.get());
    std::vector<int> expected = SquadIds();
    expected[3] = sub->data->id;
    Hold(Centre(RowOf(grid, sub)->control.get()), {onShooter});
    Release(onShooter);
    RunFor(0.5f);
    EXPECT_TRUE(Dialog::isOpen());
    EXPECT_EQ(SquadIds(), expected) << "only the third shooter changes, and stays changed";
    EXPECT_EQ(panel->gridPlayers->rows()[3]->value("ad"), sub->shortName());
}

}  // namespace
}  // namespace menu_scene_test
