// The games service's screens in the menu scene: the promotion panel and its limit over runs,
// the panel's buttons with their sign-in failures, the views of a board.
#include <filesystem>
#include <fstream>

#include "core/settings.h"
#include "engine/content_faults.h"
#include "engine/gui/label.h"
#include "engine/platform.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "menu_scene_fixture.h"
#include "services/ad_panel.h"
#include "services/ads.h"
#include "services/board.h"
#include "services/games_views.h"
#include "services/local_games_service.h"
#include "services/test_ads.h"
#include "ui/framework/dialog.h"
#include "ui/framework/grid_controller.h"
#include "ui/framework/loading.h"
#include "ui/framework/menu.h"
#include "ui/screens/menu_login.h"

namespace menu_scene_test {
namespace {

// Runs the menu scene frame by frame and checks what the promotion panel, the board panel, the
// sign-in overlay and the video advert show. A test lends a service through Board::Use or
// Ads::Use, or writes a promotion file, then taps controls and runs time on until the effect is
// due. Both setters take a plain pointer to an object on the test's stack, so null has to be put
// back afterwards. Addresses the panel opens land in a list of the fixture, and no browser starts.
std::string TextOf(const engine::gui::Control* control);

// The game's content with the promotion configured as given.
class Promotion {
  public:
    // The scratch folder goes in front of the default roots, so its promotion.json is the one
    // found while other content still comes from the usual places. Create the object before
    // NewRun(), so that the scene loaded there meets it.
    Promotion(const ScratchDir& dir, const std::string& json) : _root(dir / "assets") {
        std::filesystem::create_directories(_root + "/services");
        std::ofstream(_root + "/services/promotion.json") << json;
        std::vector<std::filesystem::path> roots = engine::resources::DefaultSearchRoots();
        roots.insert(roots.begin(), _root);
        engine::resources::SetSearchRoots(std::move(roots));
    }
    ~Promotion() { engine::resources::SetSearchRoots(engine::resources::DefaultSearchRoots()); }

  private:
    std::string _root;
};

class GamesScreens : public MenuSceneTest {
  protected:
    // Each address is recorded and reported as opened. The lambda holds this, so the destructor
    // has to take it out of the static before the fixture goes.
    GamesScreens() {
        AdPanel::showing = false;
        AdPanel::openUrl = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
    }
    ~GamesScreens() override {
        AdPanel::openUrl = nullptr;
        AdPanel::showing = false;
        Board::Use(nullptr);
    }
    // A new run of the game on the same data: the settings read again, nothing shown yet.
    void NewRun() {
        // Clearing this flag and reading the settings back are all that tells a new run from a
        // plain second LoadMenu.
        AdPanel::showing = false;
        ASSERT_TRUE(Settings::Load().ok());
        LoadMenu(0.5f);
    }
    bool PanelShown() const { return AdPanel::active && AdPanel::active->isVisible(); }

    std::vector<std::string> opened;
};

TEST_F(GamesScreens, ThePromotionShowsOncePerRunUpToItsLimitOverRuns) {
    Promotion promotion(dir, R"({"store_url": "https://store.example/app", "show_limit": 2})");
    NewRun();
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(stage().modal(), AdPanel::active->window());
    EXPECT_EQ(Settings::current->bannerShowCount, 1);
    Tap(AdPanel::active->GetControl("btn_skip"));
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(stage().modal(), nullptr);
    // The menu scene again in the same run: not again.
    LoadMenu(0.5f);
    EXPECT_FALSE(PanelShown());

    NewRun();
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Settings::current->bannerShowCount, 2);
    Tap(AdPanel::active->GetControl("btn_play"));
    EXPECT_FALSE(PanelShown());
    // The whole list is compared, so this also proves that the skip of the first run opened
    // nothing.
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/app"});

    // The limit reached, and kept in the settings file.
    NewRun();
    EXPECT_FALSE(PanelShown());
    // The count stops at 2: a run that shows nothing must not count.
    EXPECT_EQ(Settings::current->bannerShowCount, 2);
}

TEST_F(GamesScreens, APromotionAddressThatIsNotHttpsIsNeverOpened) {
    // A local file, a bare path, a space inside, plain http, and https with no host after it: each
    // breaks a different part of the rule.
    for (const char* url : {"file:///etc/passwd", "/usr/bin/xterm", "https://a.example/x y",
                            "http://a.example/", "https://"}) {
        EXPECT_FALSE(engine::platform::IsWebAddress(url)) << url;
    }
    EXPECT_TRUE(engine::platform::IsWebAddress("https://store.example/app?id=1"));
    // The fault list belongs to the whole process and may hold earlier entries, so only its growth
    // by one is checked.
    const size_t faultsBefore = engine::content::Faults().size();
    Promotion promotion(dir, R"({"store_url": "javascript:run", "show_limit": 5})");
    NewRun();
    ASSERT_TRUE(PanelShown());
    Tap(AdPanel::active->GetControl("btn_play"));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(engine::content::Faults().size(), faultsBefore + 1);
}

TEST_F(GamesScreens, ThePanelsButtonsSlideInLookPressedAndOpenTheBoardsOfTheCode) {
    LocalGamesService local(dir / "games.db", false);
    Board::Use(&local);
    // Signed in as the run's first home screen would have, whichever test ran first.
    Board::Login();
    // Short enough that both buttons are still waiting outside at x 50; their resting place is x
    // 0.
    LoadMenu(0.2f);
    BaseGUIMenu* panel = Screen("Board");
    ASSERT_TRUE(panel->isVisible());
    engine::gui::Control* scores = panel->GetControl("btn_leaderBoard");
    engine::gui::Control* cups = panel->GetControl("btn_achievements");
    // Each waits its delay outside, then comes in past its place and back.
    EXPECT_EQ(scores->location.x, 50);
    EXPECT_EQ(cups->location.x, 50);
    // About 1.4 s after the load the first button is on its way and the second still waits, so
    // their delays differ.
    RunFor(1.2f);
    EXPECT_LT(scores->location.x, 50);
    EXPECT_EQ(cups->location.x, 50);
    RunFor(3);
    EXPECT_EQ(scores->location.x, 0);
    EXPECT_EQ(cups->location.x, 0);

    // Pressed, the button stands out to the left until released.
    const engine::gui::Rect bounds = scores->worldBounds();
    // Bounds are in stage units and pointer events in pixels, so the button's centre is scaled
    // before use.
    const glm::vec2 at = (bounds.min + bounds.max) * 0.5f * stage().pixelScale();
    input.AtFrame(engine::Time::frameCount() + 1, engine::InputEvent::PointerMove(at));
    input.AtFrame(engine::Time::frameCount() + 1, engine::InputEvent::PointerDown(at));
    RunFor(2 * kDt);
    EXPECT_EQ(scores->location.x, -25);
    input.AtFrame(engine::Time::frameCount() + 1, engine::InputEvent::PointerUp(at));
    RunFor(2);
    EXPECT_EQ(scores->location.x, 0);
    // The home screen's code is empty: every board.
    EXPECT_TRUE(Screen("Menu_Skorlar")->isVisible());
    EXPECT_FALSE(panel->isVisible());

    // Shown for a league, the same button opens the league's board.
    Board::ShowPanel("TSL");
    RunFor(3);
    Tap(scores);
    RunFor(2);
    EXPECT_TRUE(Screen("Menu_Skor")->isVisible());
    EXPECT_EQ(Screen("Menu_Skor")->titleText, "Turkish League");
}

TEST_F(GamesScreens, APanelButtonSignsInWithTheOverlayAndSaysWhenItFails) {
    // The second argument makes the sign-in of this service fail.
    LocalGamesService offline(dir / "games.db", true);
    Board::Use(&offline);
    LoadMenu(0.5f);
    Board::ShowPanel("");
    RunFor(3);
    Tap(Screen("Board")->GetControl("btn_leaderBoard"));
    EXPECT_TRUE(Loading::isOpen());
    EXPECT_FALSE(Dialog::isOpen());
    // The overlay fades in over a second, then holds for its time.
    RunFor(1 + Board::kSigningInSeconds + 0.2f);
    EXPECT_FALSE(Loading::isOpen());
    ASSERT_TRUE(Dialog::isOpen());
    EXPECT_EQ(TextOf(Screen("Dialog")->GetControl("msg")), "Sign-in error!");
    EXPECT_FALSE(Screen("Menu_Skorlar")->isVisible());
}

TEST_F(GamesScreens, APostWhileSignedOutSignsInSilentlyAndFailsSilently) {
    LocalGamesService offline(dir / "games.db", true);
    Board::Use(&offline);
    LoadMenu(0.5f);
    bool posted = false;
    // The callback is for a post that went through, so it must not run here.
    Board::PostScore("SL", 10, [&] { posted = true; });
    RunFor(2);
    EXPECT_FALSE(posted);
    EXPECT_FALSE(Loading::isOpen());
    EXPECT_FALSE(Dialog::isOpen());
}

TEST_F(GamesScreens, TheLeaguesBoardOpensFromItsHubCodeAndUnavailableRecordsAreSaid) {
    LocalGamesService local(dir / "games.db", false);
    Board::Use(&local);
    LoadMenu(0.5f);
    Board::PostScore("SL", 42);
    Board::ShowLeaderboard("SL");
    RunFor(1.5f);
    BaseGUIMenu* board = Screen("Menu_Skor");
    ASSERT_TRUE(board->isVisible());
    EXPECT_EQ(TextOf(board->GetControl("info")), "Your rank: 1 of 1");

    // The records gone from under the service: the view says so, nothing stops.
    LocalGamesService broken(dir / "file/games.db", false);
    // A plain file now stands where the path needs a folder, so no database can be opened or
    // created at file/games.db.
    std::ofstream(dir / "file") << "x";
    Board::Use(&broken);
    Board::ShowLeaderboard("SL");
    RunFor(1 + Board::kSigningInSeconds + 1.5f);
    ASSERT_TRUE(board->isVisible());
    EXPECT_EQ(TextOf(board->GetControl("info")), GamesViews::kUnavailable);
    EXPECT_TRUE(static_cast<GamesView*>(board)->grid->rows().empty());
}

TEST_F(GamesScreens, ASilentFirstSignInThatFailsShowsOnlyTheChoicesAndSigningInSaysWhy) {
    LocalGamesService offline(dir / "games.db", true);
    Board::Use(&offline);
    LoadMenu(0.5f);
    Menu_Login& login = *Menu_Login::current;
    // The silent sign-in: the choices stay hidden while it runs and appear once it has failed.
    login.LoginStart();
    EXPECT_FALSE(login.panel->visible);
    RunFor(3);
    EXPECT_TRUE(login.isVisible());
    EXPECT_TRUE(login.panel->visible);
    EXPECT_FALSE(Dialog::isOpen());
    EXPECT_FALSE(Loading::isOpen());

    // Here the player asked, so the same failure gets a message, and the choices stay for another
    // try.
    Tap(login.btn_1);
    RunFor(3);
    ASSERT_TRUE(Dialog::isOpen());
    EXPECT_EQ(TextOf(Screen("Dialog")->GetControl("msg")), "Sign-in error!");
    EXPECT_TRUE(login.isVisible());
    EXPECT_TRUE(login.panel->visible);
}

TEST_F(GamesScreens, TheStandInAdvertEndsFinishedAfterItsTimeOrSkippedWhenClicked) {
    TestAds ads;
    Ads::Use(&ads);
    LoadMenu(0.5f);
    std::vector<AdsResult> heard;
    auto hear = [&](AdsResult result) { heard.push_back(result); };

    Ads::ShowVideo(AdsZone::video, hear);
    ASSERT_NE(stage().modal(), nullptr);
    EXPECT_EQ(TextOf(stage().modal()->Find("zone")), "video");
    // Half a second short of the end nothing may be reported; the next second carries it half a
    // second past.
    RunFor(TestAds::kSeconds - 0.5f);
    EXPECT_TRUE(heard.empty());
    RunFor(1);
    EXPECT_EQ(heard, std::vector<AdsResult>{AdsResult::finished});
    EXPECT_EQ(stage().modal(), nullptr);

    Ads::ShowVideo(AdsZone::rewardedVideo, hear);
    ASSERT_NE(stage().modal(), nullptr);
    Tap(stage().modal()->Find("card"));
    // Longer than the whole advert, so a skipped one that still ran out its time would show as a
    // third result.
    RunFor(TestAds::kSeconds + 1);
    EXPECT_EQ(heard, (std::vector<AdsResult>{AdsResult::finished, AdsResult::skipped}));
    EXPECT_EQ(stage().modal(), nullptr);
    // The fixture's destructor does not reset Ads, so the advert service on this stack is taken
    // back here.
    Ads::Use(nullptr);
}

std::string TextOf(const engine::gui::Control* control) {
    // The cast gives null both for a missing control and for one that is no label, and either
    // yields an empty text.
    auto* label = dynamic_cast<const engine::gui::Label*>(control);
    return label ? label->text() : std::string();
}

}  // namespace
}  // namespace menu_scene_test
