// The standings panel under the league hub: the two table views, the fixture pages, the goal
// difference texts and the continental cup offer of a finished season.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/data_file.h"
#include "league_fixture.h"
#include "ui/framework/dialog.h"
#include "ui/framework/text_case.h"
#include "ui/screens/league_rows.h"

namespace league_test {
namespace {

using Standings = LeagueScreensTest;

// Null when the grid does not show the user's team. The table is split over two grids, so a caller
// may have to try both.
const GridRow* UserRow(const GridController* grid) {
    for (const auto& row : grid->rows()) {
        if (league_rows::TeamIdOf(*row, "t_id") == User.team->id) return row.get();
    }
    return nullptr;
}

TEST_F(Standings, FirstShowRanksThePlayedWeeks) {
    StartLeague();
    // The weeks are played before the menu exists, so the first show has to rank results it never
    // saw being played.
    PlayWeeks(3);
    LoadMenu();
    ShowScreen(Menu_Lig::current);
    ASSERT_TRUE(standings().isVisible());
    const std::vector<int> played = Numbers(standings().grid_standing1, "o");
    const std::vector<int> threeEach(played.size(), 3);
    EXPECT_EQ(played, threeEach);
    const std::vector<int> points = Numbers(standings().grid_standing1, "p");
    // Read from the bottom up the points must not fall, which lets equal teams stand together: 9,
    // 7, 7, 4 passes.
    EXPECT_TRUE(std::is_sorted(points.rbegin(), points.rend()));
}

TEST_F(Standings, TheFirstViewHoldsTheUsersRowAndTheToggleShowsTheOther) {
    // What one view should look like: the places in the upper and lower grids, the lower grid's
    // height, and the button that leads away from this view.
    struct View {
        std::vector<int> top;
        std::vector<int> rest;
        float restY;
        const char* toggle;
    };
    // Places 4 to 10 appear in this view alone and 11 to 17 in the lower one alone; 1 to 3 and 18
    // to 20 are in both. The lower grid moves with the rows above it: 4 + 10 * 40 = 404 here and 4
    // + 3 * 40 = 124 in the other.
    const View topTen{Range(1, 10), Range(18, 20), 404, "btn_down"};
    const View lower{Range(1, 3), Range(11, 20), 124, "btn_up"};
    struct Case {
        int place;
        View first;
        View second;
        glm::vec4 mark;
    };
    const Case cases[] = {
        {12, lower, topTen, league_rows::kRed},
        {8, topTen, lower, league_rows::kYellow},
    };
    StartLeague();
    PlayWeeks(4);
    LoadMenu();
    ShowScreen(Menu_Lig::current);
    for (const Case& c : cases) {
        SCOPED_TRACE("user in place " + std::to_string(c.place));
        MakeUserPlace(c.place);
        // The screen stays loaded between the cases, so it is closed and shown again to choose its
        // first view from the new place.
        standings().Close();
        standings().Show();
        // Each pass taps the view's own toggle, so after two passes the first view is back. That
        // is the one with the user's row, which the checks below look for: place 12 in the second
        // grid, place 8 in the first.
        for (const View* view : {&c.first, &c.second}) {
            EXPECT_EQ(Numbers(standings().grid_standing1, "num"), view->top);
            EXPECT_EQ(Numbers(standings().grid_standing2, "num"), view->rest);
            EXPECT_EQ(standings().grid_standing2->control()->location, glm::vec2(0, view->restY));
            Tap(standings().GetControl(view->toggle));
        }
        const GridRow* mine = UserRow(standings().grid_standing1);
        if (!mine) mine = UserRow(standings().grid_standing2);
        ASSERT_NE(mine, nullptr);
        EXPECT_TRUE(mine->value("ad").ends_with(" *")) << mine->value("ad");
        EXPECT_EQ((*mine)["ad"]->color, c.mark);
        EXPECT_EQ((*mine)["num"]->color, c.mark);
    }
}

TEST_F(Standings, GoalDifferenceTexts) {
    StartLeague();
    PlayWeeks(1);
    GroupManagerPtr group = League::group();
    const std::vector<DataMatchPtr> week = group->GetWeekMatches(1);
    // Wipes the played results, so the texts depend on the scores set below and not on the
    // simulation. With a single week played, a team's goal difference is the margin of its one
    // match.
    for (const DataMatchPtr& m : week) m->skor1 = m->skor2 = 0;
    const std::pair<int, int> scores[] = {{5, 0}, {1, 1}, {1, 3}};
    for (size_t i = 0; i < std::size(scores); ++i) {
        std::tie(week[i]->skor1, week[i]->skor2) = scores[i];
    }
    // Loaded after the scores are changed, so the table is built from them.
    LoadMenu();
    ShowScreen(Menu_Lig::current);

    std::map<int, std::string> shown;
    // Neither view lists the whole league, so the texts are gathered from both, keyed by team id;
    // a team seen twice just fills its entry again.
    for (int view = 0; view < 2; ++view) {
        for (const GridController* grid :
             {standings().grid_standing1, standings().grid_standing2}) {
            for (const auto& row : grid->rows()) {
                shown[league_rows::TeamIdOf(*row, "t_id")] = row->value("av");
            }
        }
        standings().Standing_Click();
    }
    const std::pair<int, const char*> expected[] = {
        {week[0]->t1_id, "+5"}, {week[0]->t2_id, "-5"}, {week[1]->t1_id, "0"},
        {week[2]->t1_id, "-2"}, {week[2]->t2_id, "+2"},
    };
    // A team found in neither view gives an empty text here and fails the comparison.
    for (const auto& [team, text] : expected) EXPECT_EQ(shown[team], text) << "team " << team;
}

TEST_F(Standings, TeamFixturePagesHoldTenWeeksAndOverlapByOne) {
    StartLeague();
    LoadMenu();
    ShowScreen(Menu_Lig::current);
    ASSERT_EQ(League::group()->weekCount(), 38);
    Tap(standings().btn_teamFixture);
    EXPECT_FALSE(standings().grid_allFixture->control()->visible);
    EXPECT_EQ(standings().grid_teamFixture->columnText(), UpperText(User.team->ad));
    // Pages start 9 weeks apart, so the last week of one opens the next. The start is held between
    // 1 and 38 - 10 + 1 = 29: from 28 a full step would reach 37 but stops at 29, and from 2 a
    // step back stops at 1. A null button checks the page as first opened.
    const std::pair<const char*, int> pages[] = {
        {nullptr, 1},     {"btn next", 10}, {"btn next", 19}, {"btn next", 28}, {"btn next", 29},
        {"btn next", 29}, {"btn back", 20}, {"btn back", 11}, {"btn back", 2},  {"btn back", 1},
    };
    for (const auto& [button, start] : pages) {
        if (button) Tap(standings().GetControl(button));
        SCOPED_TRACE("page from week " + std::to_string(start));
        EXPECT_EQ(standings().week2(), start);
        std::vector<std::string> weeks;
        for (int w = start; w < start + 10; ++w) weeks.push_back("WEEK  " + std::to_string(w));
        EXPECT_EQ(Column(standings().grid_teamFixture, "hafta"), weeks);
    }
}

TEST_F(Standings, AllFixturesPageThroughTheSeasonAndMarkTheUsersMatch) {
    StartLeague();
    FinishSeason();
    LoadMenu();
    ShowFinishedHub();
    // After the season the list opens on the last week, 38, where next has no further effect.
    const std::pair<const char*, int> pages[] = {
        {nullptr, 38}, {"btn next", 38}, {"btn back", 37}, {"btn back", 36}};
    for (const auto& [button, week] : pages) {
        if (button) Tap(standings().GetControl(button));
        EXPECT_EQ(standings().grid_allFixture->columnText(), "WEEK " + std::to_string(week));
        // Twenty teams make ten matches a week.
        ASSERT_EQ(standings().grid_allFixture->rows().size(), 10u);
        int marked = 0;
        for (const auto& row : standings().grid_allFixture->rows()) {
            const bool home = league_rows::TeamIdOf(*row, "t1_id") == User.team->id;
            const bool away = league_rows::TeamIdOf(*row, "t2_id") == User.team->id;
            EXPECT_EQ(row->value("ad1").ends_with(" *"), home);
            EXPECT_EQ(row->value("ad2").ends_with(" *"), away);
            EXPECT_EQ((*row)["skor"]->color == league_rows::kRed, home || away);
            // The bool adds 0 or 1, so the total counts the user's matches; exactly one a week is
            // expected, at home or away.
            marked += home || away;
        }
        EXPECT_EQ(marked, 1) << "week " << week;
    }
}

TEST_F(Standings, TheCupOfferAfterTheSeason) {
    // both tells whether the two cups are offered or the second one alone; it matters only when
    // offered is true.
    struct Case {
        const char* what;
        int place;
        bool cupFile;
        bool offered;
        bool both;
    };
    const Case cases[] = {
        {"2nd: both cups", 2, false, true, true},
        {"5th: the second cup, centred", 5, false, true, false},
        {"7th: none", 7, false, false, false},
        {"2nd with a cup already started: none", 2, true, false, false},
    };
    StartLeague();
    FinishSeason();
    LoadMenu();
    // The arguments are the competition and its parent, so this is the save of a cup that belongs
    // to this league.
    const std::string cupFile = GameData::FileName(0, League::orgId());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeUserPlace(c.place);
        if (c.cupFile) {
            // The content is no real save; that the file is there must be enough to withhold the
            // offer.
            ASSERT_TRUE(DataFile::SaveString(cupFile, "a cup").ok());
        } else {
            // Removed in the other cases, so that their result does not depend on the order of the
            // list.
            DataFile::DeleteFile(cupFile);
        }
        ShowFinishedHub();
        // By the end of these 3 s the offer must have come to rest at kOfferY.
        RunFor(3);
        Control* panel = standings().panelOrg;
        EXPECT_EQ(panel->visible, c.offered);
        // The champion's cup shows either way.
        const std::vector<const GridRow*> top = {standings().grid_standing1->rows()[0].get(),
                                                 standings().grid_standing1->rows()[1].get()};
        EXPECT_TRUE((*top[0])["cup"]->visible);
        EXPECT_FALSE((*top[1])["cup"]->visible);
        if (!c.offered) continue;
        EXPECT_EQ(panel->location, glm::vec2(0, Menu_PuanDurumu::kOfferY));
        Control* org1 = panel->Find("org1");
        Control* org2 = panel->Find("org2");
        EXPECT_EQ(org1->visible, c.both);
        EXPECT_TRUE(org2->visible);
        const float org2Centre = org2->layoutLocation().x + org2->layoutSize().x / 2;
        // Alone, the second cup stands in the middle; beside the first it must not. In a panel 400
        // wide, a cup 100 wide placed at 150 has its centre at 150 + 50 = 200, the middle.
        EXPECT_EQ(org2Centre == panel->layoutSize().x / 2, !c.both);
    }
}

TEST_F(Standings, ChoosingACupOpensItsStartWithTheLeagueAsItsParent) {
    StartLeague();
    FinishSeason();
    // Second place is offered both cups, so org1 is visible; Tap fails on a hidden control.
    MakeUserPlace(2);
    LoadMenu();
    ShowFinishedHub();
    RunFor(3);
    Tap(standings().panelOrg->Find("org1"));
    EXPECT_FALSE(standings().panelOrg->visible);
    RunFor(1);
    const BaseGUIMenu* start = BaseGUIMenu::Find("Menu_TurnuvaBaslat");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(Menu::activeMenu(), start);
    EXPECT_EQ(NavTitle(), DataManager::CreateOrg("CL")->ad);
}

}  // namespace
}  // namespace league_test
