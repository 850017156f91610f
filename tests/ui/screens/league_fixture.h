#pragma once
// The game's own menu scene, headless on a 1280x720 stage at 0.02 s a frame, over a league
// season of the reference data started in a scratch data folder and played through the
// end-of-match step. Input is scripted; the stadium scene only counts its loads.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "competition/competition_setup.h"
#include "competition/game_data.h"
#include "competition/league.h"
#include "competition/match_end.h"
#include "content/textures/register.h"
#include "context/game_context.h"
#include "core/data_file.h"
#include "data/data_manager.h"
#include "data/squads.h"
#include "engine/app_loop.h"
#include "engine/gui/label.h"
#include "engine/scene.h"
#include "engine/scripted_input.h"
#include "match/geom_random.h"
#include "math/cosmetic_random.h"
#include "support/gui_tap.h"
#include "support/scratch_dir.h"
#include "ui/framework/game_gui.h"
#include "ui/framework/grid_controller.h"
#include "ui/framework/gui_node.h"
#include "ui/framework/menu.h"
#include "ui/framework/nav_bar.h"
#include "ui/screens/menu_lig.h"
#include "ui/screens/menu_puan_durumu.h"
#include "ui/screens/menu_scene.h"
#include "ui/screens/menu_scene_fixture.h"
#include "ui/screens/menu_sezon_sonu.h"

namespace league_test {

using engine::gui::Control;

class LeagueScreensTest : public menu_scene_test::MenuSceneTest {
  protected:
    // The menu scene after its first frame, once the running career is set up.
    void LoadMenu() { MenuSceneTest::LoadMenu(kDt); }

    // A full season of the Liga (20 teams, 38 weeks) for one of its clubs, saved.
    void StartLeague(int teamIndex = 0) {
        DataOrgPtr org = DataManager::CreateOrg("SL");
        ASSERT_NE(org, nullptr);
        std::vector<DataTeamPtr> teams = NewOrg::StartNewOrg(*org);
        ASSERT_TRUE(LeagueStart::DoStart(org, teams[size_t(teamIndex)], teams, 2).ok());
    }

    // Weeks through the end-of-match step, the user drawing 1-1 each time.
    void PlayWeeks(int weeks) {
        for (int i = 0; i < weeks; ++i) {
            DataMatchPtr match = NextMatch::Prepare(MatchMode::league);
            ASSERT_NE(match, nullptr);
            MatchOutcome outcome;
            outcome.homeGoals = outcome.awayGoals = 1;
            outcome.userIsHome = match->t1_id == User.team->id;
            ASSERT_TRUE(MatchEnd::SaveGame(outcome).ok());
        }
    }

    // The rest of the season simulated week by week, ranked and saved.
    void FinishSeason() {
        GroupManagerPtr group = League::group();
        while (!group->isCompleted()) {
            League::PlayGroupsWeekMatches(Phase::none, group->nextWeek(), false, true);
            League::IncGroupsWeek(Phase::none);
        }
        group->UpdateStats();
        ASSERT_TRUE(GameData::Save().ok());
    }

    // The club at that place of the table becomes the user's.
    void MakeUserPlace(int position) {
        GroupManagerPtr group = League::group();
        group->UpdateStats();
        User.SetupTeam(group->stats[size_t(position - 1)]->team, nullptr);
    }

    // Through the frame, with its fade.
    void ShowScreen(BaseGUIMenu* screen) {
        ASSERT_NE(screen, nullptr);
        Menu::Show(screen, 0);
        RunFor(1);
    }
    // The hub of a finished season, come back to from the season end it showed first.
    void ShowFinishedHub() {
        ShowScreen(Menu_Lig::current);
        // The hub opens and sends the player on, through a second fade.
        RunFor(1);
        ASSERT_TRUE(Menu_SezonSonu::current->isVisible());
        Tap(NavBar::current->btn_next);
        RunFor(1);
        ASSERT_TRUE(Menu_Lig::current->isVisible());
    }

    Menu_PuanDurumu& standings() const { return *Menu_PuanDurumu::current; }

    static std::string TextOf(const Control* control) {
        const auto* label = dynamic_cast<const engine::gui::Label*>(control);
        return label ? label->text() : std::string();
    }
    static std::string FrameTitle() { return TextOf(Menu::current->lbl_title); }
    static std::string NavTitle() { return TextOf(NavBar::current->title_text); }
    static std::string NextCaption() {
        return TextOf(NavBar::current->btn_next->FindChild("text"));
    }

    static std::vector<std::string> Column(const GridController* grid, const char* key) {
        std::vector<std::string> values;
        for (const auto& row : grid->rows()) values.push_back(row->value(key));
        return values;
    }
    static std::vector<int> Numbers(const GridController* grid, const char* key) {
        std::vector<int> values;
        for (const auto& row : grid->rows()) values.push_back(row->intValue(key));
        return values;
    }
    static std::vector<int> Range(int first, int last) {
        std::vector<int> values;
        for (int i = first; i <= last; ++i) values.push_back(i);
        return values;
    }
};

}  // namespace league_test
