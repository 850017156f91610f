// The week's fixtures, from which the user's match starts, and the week's results shown when
// the menus come back after it.
#include <string>

#include "league_fixture.h"
#include "modes/freekick/menu_mac_baslat.h"
#include "ui/screens/league_rows.h"
#include "ui/screens/menu_hafta_maclar.h"
#include "ui/screens/menu_hafta_sonuc.h"

namespace league_test {
namespace {

using WeekScreens = LeagueScreensTest;

// The rows of a week grid: every match of the week once, only the user's marked.
void ExpectWeekRows(const GridController* grid, int week, const std::string& unplayedScore) {
    // Rows and matches are compared index by index, so the grid must keep the order of
    // GetWeekMatches().
    const std::vector<DataMatchPtr> matches = League::group()->GetWeekMatches(week);
    // Stops here on a difference in size, which keeps the indexing below within both lists.
    ASSERT_EQ(grid->rows().size(), matches.size());
    for (size_t i = 0; i < matches.size(); ++i) {
        const GridRow& row = *grid->rows()[i];
        const DataMatch& match = *matches[i];
        EXPECT_EQ(league_rows::TeamIdOf(row, "t1_id"), match.t1_id);
        EXPECT_EQ(league_rows::TeamIdOf(row, "t2_id"), match.t2_id);
        // Score() falls back on the given text when a match has no result, so the same check
        // serves fixtures and results.
        EXPECT_EQ(row.value("skor"), match.Score(unplayedScore));
        const bool home = match.t1_id == User.team->id;
        const bool away = match.t2_id == User.team->id;
        EXPECT_EQ(row.value("ad1"), match.team1->ad + (home ? " *" : ""));
        EXPECT_EQ(row.value("ad2"), match.team2->ad + (away ? " *" : ""));
        // The yellow score must appear on the user's match and on no other row.
        EXPECT_EQ(row["skor"]->color == league_rows::kYellow, home || away);
    }
}

TEST_F(WeekScreens, TheFixturesOfTheComingWeekAndPlay) {
    StartLeague(3);
    // Four weeks are played, so the coming week is the fifth.
    PlayWeeks(4);
    LoadMenu();
    ShowScreen(Menu_HaftaMaclar::current);
    EXPECT_EQ(FrameTitle(), "WEEK 5 MATCHES");
    EXPECT_EQ(NextCaption(), "PLAY");
    EXPECT_EQ(NavTitle(), League::org->ad);
    ExpectWeekRows(Menu_HaftaMaclar::current->grid, 5, "vs");

    // Fetched before the tap, so the check below shows that the very match of the season was
    // handed to the game and not a copy.
    const DataMatchPtr mine = League::group()->GetMatch(5, User.team->id);
    Tap(NavBar::current->btn_next);
    // The loading overlay's fade and beat, then the frame's fade to the start screen.
    RunFor(2.5f);
    EXPECT_EQ(GameContext::match, mine);
    EXPECT_EQ(GameContext::matchMode, MatchMode::league);
    ASSERT_NE(Rival.team, nullptr);
    // The rival is the other side of the match: with the user at home it is t2_id, otherwise
    // t1_id.
    EXPECT_EQ(Rival.team->id, mine->t1_id == User.team->id ? mine->t2_id : mine->t1_id);
    EXPECT_TRUE(Menu_MacBaslat::current->isVisible());
    // The start screen waits for its own delay before it loads the stadium; half a second more
    // lets the single load be counted.
    RunFor(Menu_MacBaslat::kStartDelay + 0.5f);
    EXPECT_EQ(stadiumLoads, 1);
}

TEST_F(WeekScreens, TheResultsOfAPlayedWeekOrBackToTheHub) {
    StartLeague(3);
    PlayWeeks(4);
    struct Case {
        const char* what;
        int matchWeek;
        bool results;
    };
    // The two cases differ in whether the match has a result: week 4 was played, while week 5 was
    // entered and left.
    const Case cases[] = {
        {"the match of week 4, played", 4, true},
        {"the match of week 5, left before its end", 5, false},
    };
    LoadMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets the context as it stands when the menus come back after a match; the results screen
        // reads it to decide what to show.
        GameContext::match = League::group()->GetMatch(c.matchWeek, User.team->id);
        GameContext::matchMode = MatchMode::league;
        ShowScreen(Menu_HaftaSonuc::current);
        RunFor(1);
        EXPECT_EQ(Menu_HaftaSonuc::current->isVisible(), c.results);
        // One of the two screens must be visible and the other not: without a result the user
        // lands on the league hub.
        EXPECT_EQ(Menu_Lig::current->isVisible(), !c.results);
        if (!c.results) continue;
        EXPECT_EQ(FrameTitle(), "WEEK 4 RESULTS");
        EXPECT_FALSE(NavBar::current->btn_back->enabled);
        ExpectWeekRows(Menu_HaftaSonuc::current->grid, 4, "vs");
        // The handler is called directly because the button is disabled, and even then the screen
        // must stay.
        Menu_HaftaSonuc::current->OnBackClick();
        RunFor(1);
        EXPECT_TRUE(Menu_HaftaSonuc::current->isVisible()) << "back leads nowhere";
        Tap(NavBar::current->btn_next);
        RunFor(1);
        EXPECT_TRUE(Menu_Lig::current->isVisible());
    }
}

}  // namespace
}  // namespace league_test
