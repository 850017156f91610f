// The choice of a new competition: one button per competition the layout names, lit under the
// pointer, each leading to its team choice; cups only once their team choice exists.
#include "ui/screens/menu_yeni_org.h"

#include "competition/competition_setup.h"
#include "data/data_manager.h"
#include "engine/gui/image.h"
#include "setup_fixture.h"

namespace setup_test {
namespace {

// Opens the competition choice anew for each test. Buttons are looked up by competition code,
// which is also the control's name in the layout, and OrgOf() gives the competition bound to a
// button.
class NewCompetition : public SetupScreens {
  protected:
    // The member's null initialiser runs before this body, so the pointer set here stays. Open()
    // returns null when the screen is not in the scene, hence the check in the first test.
    NewCompetition() { screen = Open<Menu_YeniOrg>("Menu_YeniOrg"); }

    engine::gui::Control* Button(const char* kod) const { return screen->GetControl(kod); }
    // Moves the pointer to the control's centre. Bounds are in stage units and input is in window
    // pixels, so the point is multiplied by pixelScale(). The event is set for the next frame, and
    // three frames are run so that it is read and the colour updated.
    void PointAt(const engine::gui::Control* control) {
        const engine::gui::Rect b = control->worldBounds();
        input.AtFrame(
            engine::Time::frameCount() + 1,
            engine::InputEvent::PointerMove((b.min + b.max) * 0.5f * stage().pixelScale()));
        RunFor(3 * kDt);
    }

    Menu_YeniOrg* screen = nullptr;
};

TEST_F(NewCompetition, EveryLeagueAndCupOfTheLayoutCarriesItsCompetition) {
    ASSERT_NE(screen, nullptr);
    int bound = 0;
    // Walks the whole competition list and not just the buttons, so a missing button and one that
    // should not be offered both fail.
    for (const DataOrgPtr& org : DataManager::CreateOrgs(TeamType::all)) {
        engine::gui::Control* button = Button(org->kod.c_str());
        // Offered are the competitions with num 1 and those of national teams; a club cup has no
        // button.
        const bool offered = org->num == 1 || org->takim_tur == TeamType::national;
        ASSERT_EQ(button != nullptr, offered) << org->kod
                                              << ": the layout offers the leagues "
                                                 "and the national-team cups, nothing else";
        if (!button) continue;
        ++bound;
        ASSERT_NE(screen->OrgOf(button), nullptr) << org->kod;
        EXPECT_EQ(screen->OrgOf(button)->id, org->id);
        auto* logo = dynamic_cast<engine::gui::Image*>(button->Find("logo"));
        ASSERT_NE(logo, nullptr);
        EXPECT_NE(logo->image.texture, nullptr) << org->kod;
        EXPECT_EQ(Text(button->Find("ad")), org->ad);
        EXPECT_TRUE(button->enabled) << org->kod;
        EXPECT_EQ(button->color, Menu_YeniOrg::kButtonColor);
    }
    // Guards against a shorter list, with which the loop above would pass after checking too
    // little.
    EXPECT_EQ(bound, 11);
}

TEST_F(NewCompetition, TheTabsShowTheLeaguesOrTheCups) {
    EXPECT_TRUE(screen->GetControl("orgs 1")->visible);
    EXPECT_FALSE(screen->GetControl("orgs 2")->visible);
    Tap(Menu::current->pnl_buttons->Find("btn1"));
    // Tabs count from 0 and the panels' names from 1, so tab 1 shows "orgs 2".
    EXPECT_EQ(screen->menuId(), 1);
    EXPECT_FALSE(screen->GetControl("orgs 1")->visible);
    EXPECT_TRUE(screen->GetControl("orgs 2")->visible);
    // Back takes the home screen to the same tab.
    Tap(NavBar::current->btn_back);
    EXPECT_EQ(Menu::activeMenu(), BaseGUIMenu::Find("Menu_Ana"));
}

TEST_F(NewCompetition, AButtonLightsUnderThePointerAndDimsWhenItLeaves) {
    PointAt(Button("EPL"));
    EXPECT_EQ(Button("EPL")->color, Menu_YeniOrg::kHoverColor);
    // Going straight from one button to the next must dim the first and light the second.
    PointAt(Button("SL"));
    EXPECT_EQ(Button("EPL")->color, Menu_YeniOrg::kButtonColor);
    EXPECT_EQ(Button("SL")->color, Menu_YeniOrg::kHoverColor);
    // Leaving for a control that is not a competition must dim the button too.
    PointAt(NavBar::current->btn_back);
    EXPECT_EQ(Button("SL")->color, Menu_YeniOrg::kButtonColor);
}

TEST_F(NewCompetition, ALeagueLeadsToTheClubChoiceWithItsClubs) {
    // A club is planted beforehand, so the null found after the tap proves that choosing a league
    // clears an earlier choice.
    screen->mTeam = DataManager::CreateTeam(1);
    Tap(Button("ISA"));
    RunFor(1);
    EXPECT_EQ(Menu::activeMenu(), BaseGUIMenu::Find("Menu_TakimSec"));
    ASSERT_NE(screen->mOrg, nullptr);
    EXPECT_EQ(screen->mOrg->kod, "ISA");
    EXPECT_EQ(screen->mTeam, nullptr) << "no club chosen yet";
    // The ids are compared as lists, so the order counts as well as the set of clubs.
    std::vector<int> expected;
    for (const DataTeamPtr& t : NewOrg::StartNewOrg(*screen->mOrg)) expected.push_back(t->id);
    std::vector<int> ids;
    for (const DataTeamPtr& t : screen->mTeams) ids.push_back(t->id);
    EXPECT_EQ(ids, expected);
}

}  // namespace
}  // namespace setup_test
