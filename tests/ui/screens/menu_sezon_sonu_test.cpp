// The season end: the champion with its cup beside the final table, its stars and glares in
// their times, and a champion's save that fails.
#include <string>

#include "competition/season_end.h"
#include "engine/gui/image.h"
#include "league_fixture.h"
#include "support/accepting_games_service.h"
#include "ui/framework/dialog.h"
#include "ui/framework/jq.h"
#include "ui/framework/text_case.h"

namespace league_test {
namespace {

using SeasonEndScreen = LeagueScreensTest;

int VisibleCount(const BaseGUIMenu& screen, const char* prefix) {
    int visible = 0;
    for (int i = 1; i <= 3; ++i) {
        visible += screen.GetControl(prefix + std::to_string(i))->visible;
    }
    return visible;
}

TEST_F(SeasonEndScreen, TheChampionWithItsCupBesideTheFinalTable) {
    AcceptingGamesService games;
    UsingGamesService inUse(games);
    StartLeague();
    FinishSeason();
    MakeUserPlace(1);
    LoadMenu();
    Menu_SezonSonu& end = *Menu_SezonSonu::current;
    ShowScreen(&end);
    const DataTeamPtr champion = SeasonEnd::Champion();
    EXPECT_EQ(champion, User.team);
    EXPECT_EQ(TextOf(end.GetControl("org_ad")), League::org->ad + " Champion");
    EXPECT_EQ(TextOf(end.GetControl("takim_ad")), UpperText(champion->ad));
    const auto* cup = dynamic_cast<const engine::gui::Image*>(end.GetControl("cup"));
    EXPECT_EQ(cup->image.texture, end.cups[0]);
    EXPECT_TRUE(League::achievementOk);
    const auto saved = DataFile::LoadClass<GameData>(GameData::FileName(League::orgId(), 0));
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->achievementOk);

    EXPECT_TRUE(standings().isVisible());
    EXPECT_FALSE(standings().GetControl("fixtures")->visible);
    EXPECT_FALSE(standings().panelOrg->visible);
    EXPECT_FALSE(NavBar::current->btn_back->enabled);

    // Next goes back to where it came from; the table has its fixtures again.
    Tap(NavBar::current->btn_next);
    RunFor(1);
    EXPECT_FALSE(end.isVisible());
    EXPECT_TRUE(standings().GetControl("fixtures")->visible);
}

TEST_F(SeasonEndScreen, StarsPopAndGlaresTurnInTheirTimes) {
    StartLeague();
    FinishSeason();
    LoadMenu();
    Menu_SezonSonu& end = *Menu_SezonSonu::current;
    end.Show();
    // Seconds after opening, and how many stars and glares are out by then.
    struct Moment {
        float at;
        int stars;
        int glares;
    };
    const Moment moments[] = {
        {1.45f, 0, 0}, {1.55f, 1, 0}, {1.8f, 2, 0}, {2.05f, 3, 1},
        {2.55f, 3, 2}, {3.05f, 3, 3}, {7, 3, 0},
    };
    float now = 0;
    for (const Moment& m : moments) {
        RunFor(m.at - now);
        now = m.at;
        SCOPED_TRACE("at " + std::to_string(m.at) + " s");
        EXPECT_EQ(VisibleCount(end, "star"), m.stars);
        EXPECT_EQ(VisibleCount(end, "glare"), m.glares);
    }
    EXPECT_FLOAT_EQ(JQ::GetScale(end.GetControl("star1")), 1);
    // Each glare comes back on its own after its pause of 4 to 12 s.
    bool back[3] = {};
    for (int step = 0; step < 160; ++step) {
        RunFor(0.1f);
        for (int i = 0; i < 3; ++i) {
            back[i] = back[i] || end.GetControl("glare" + std::to_string(i + 1))->visible;
        }
    }
    EXPECT_TRUE(back[0] && back[1] && back[2]);

    // Closed, the screen stops them for good.
    end.Close();
    for (int i = 0; i < 20; ++i) {
        RunFor(1);
        ASSERT_EQ(VisibleCount(end, "glare") + VisibleCount(end, "star"), 0) << i;
    }
}

TEST_F(SeasonEndScreen, AChampionWhoseSaveFailsIsTold) {
    AcceptingGamesService games;
    UsingGamesService inUse(games);
    StartLeague();
    FinishSeason();
    MakeUserPlace(1);
    LoadMenu();
    dir.BlockWrites();
    ShowScreen(Menu_SezonSonu::current);
    RunFor(0.5f);
    EXPECT_TRUE(Dialog::isOpen());
    EXPECT_TRUE(Menu_SezonSonu::current->isVisible());
}

}  // namespace
}  // namespace league_test
