// The match start screen: kits, the model shooters and the stadium two seconds after it shows.
#include "modes/freekick/menu_mac_baslat.h"

#include <algorithm>
#include <set>

#include "engine/animation/animator.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/model_viewer.h"
#include "engine/render/renderable.h"
#include "match/base_player_controller.h"
#include "screen_fixture.h"

namespace screen_test {
namespace {

class MatchStartScreen : public ScreenTest {
  protected:
    // The default initializer of screen has run before this body, so it cannot wipe the pointer
    // that the scene builder stores.
    MatchStartScreen() {
        SetUpMatch();
        LoadScene([this](engine::Scene& scene, engine::gui::Stage& s) {
            screen = AddMatchStartScreen(scene, s);
        });
    }

    Menu_MacBaslat* screen = nullptr;
};

// Colours are compared between the first kits: red against red puts the away side in kit 2, red
// against white leaves it in kit 1. The home side wears kit 1 in all three cases.
TEST_F(MatchStartScreen, TheAwayTeamChangesKitOnlyWhenTheFirstKitsClash) {
    struct Case {
        UniformColor home, away;
        int awayKit;
    };
    for (const Case c : {Case{UniformColor::red, UniformColor::red, 2},
                         Case{UniformColor::red, UniformColor::white, 1},
                         Case{UniformColor::black, UniformColor::black, 2}}) {
        Game::match->team1->forma1_renk = c.home;
        Game::match->team2->forma1_renk = c.away;
        // Both sides start on kit 2, so a 1 afterwards shows that SelectUniforms wrote it and did
        // not merely leave an old value.
        Game::match->team1->activeUniform = 2;
        Game::match->team2->activeUniform = 2;
        screen->SelectUniforms();
        EXPECT_EQ(Game::match->team1->activeUniform, 1);
        EXPECT_EQ(Game::match->team2->activeUniform, c.awayKit);
    }
}

// The six ace players are the keeper at index 0 and five shooters behind him, so the searches
// below start at begin() + 1.
TEST_F(MatchStartScreen, TheModelIsAlwaysOneOfTheFiveShootersNeverTheKeeper) {
    const std::vector<PlayerPtr> home = User.GetAcePlayers();
    const std::vector<PlayerPtr> away = Rival.GetAcePlayers();
    ASSERT_EQ(home.size(), 6u);
    std::set<int> seen;
    // The shooter is drawn at random, so one draw proves little. Forty rounds make a stray keeper
    // likely to show, and with an even draw make two or fewer different shooters practically
    // impossible.
    for (int i = 0; i < 40; ++i) {
        screen->CreateModelPlayer(Game::match->team1);
        screen->CreateModelPlayer(Game::match->team2);
        ASSERT_NE(screen->player1(), nullptr);
        ASSERT_NE(screen->player2(), nullptr);
        const PlayerPtr& p1 = screen->player1()->data;
        const PlayerPtr& p2 = screen->player2()->data;
        EXPECT_NE(p1, home[0]);
        EXPECT_NE(p2, away[0]);
        EXPECT_NE(std::find(home.begin() + 1, home.end(), p1), home.end());
        EXPECT_NE(std::find(away.begin() + 1, away.end(), p2), away.end());
        EXPECT_FALSE(screen->player1()->isGkPlayer());
        seen.insert(p1->data->id);
    }
    EXPECT_GT(seen.size(), 2u) << "a random shooter each time";
    loop->RunFrame();
    // Only the last models are left, each alone on the viewer layer of its own viewer.
    EXPECT_EQ(screen->model1->target(), &screen->player1()->object());
    EXPECT_EQ(screen->model2->target(), &screen->player2()->object());
    // The viewer's camera and the layer go together: a renderable left on another layer would
    // break the rule that a model belongs to the viewer alone, so the whole tree under the target
    // is checked.
    for (auto* viewer : {screen->model1, screen->model2}) {
        EXPECT_EQ(viewer->camera()->farClipPlane, 10);
        for (auto* r : viewer->target()->GetComponentsInChildren<engine::Renderable>())
            EXPECT_EQ(r->layer, engine::gui::ModelViewer::kLayer);
    }
    EXPECT_EQ(screen->player1()->position2d(), glm::vec2(-2, 0));
    EXPECT_EQ(screen->player2()->position2d(), glm::vec2(2, 0));
    EXPECT_EQ(screen->player1()->mAnimator->GetCurrentStateName(), "m_start");
    // Eighty models have been created by now, two in each round. Counting the scene roots that
    // carry a controller shows that the replaced ones are gone.
    int models = 0;
    for (engine::Object* root : engine::Scenes::Get("screen test")->roots())
        models += root->GetComponent<BasePlayerController>() != nullptr;
    EXPECT_EQ(models, 2);
}

// Lit stars are opaque gold; unlit ones are faint.
bool StarLit(const engine::TextureRef& row, int star) {
    const engine::Image& image = row->image();
    // The row is five equal cells, and this is the centre of one: in an image 500 wide, star 0 is
    // read at x = 50 and star 4 at x = 450. The + 3 below picks the alpha byte of the RGBA pixel.
    const int x = image.width * (2 * star + 1) / 10, y = image.height / 2;
    return image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4 + 3] > 200;
}

// Both teams get the same strength, so a difference between the two rows can come only from the
// mirroring.
TEST_F(MatchStartScreen, TheHomeStarsFillFromTheLeftTheAwayStarsMirrorThem) {
    // 65 lights two stars of five.
    Game::match->team1->guc = 65;
    Game::match->team2->guc = 65;
    Menu_MacBaslat::StartMatch(nullptr);
    // The frame limit turns a screen that does not appear into a failed assertion instead of an
    // endless loop.
    for (int frame = 0; frame < 200 && !screen->isVisible(); ++frame) loop->RunFrame();
    ASSERT_TRUE(screen->isVisible());
    struct Side {
        const char* control;
        bool lit[5];
    };
    // Stars are numbered from the left in both rows, so two lit stars are 0 and 1 at home but 3
    // and 4 away.
    for (const Side& side : {Side{"guc1", {true, true, false, false, false}},
                             Side{"guc2", {false, false, false, true, true}}}) {
        SCOPED_TRACE(side.control);
        const auto* stars = static_cast<engine::gui::Image*>(screen->GetControl(side.control));
        ASSERT_NE(stars->image.texture, nullptr);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(StarLit(stars->image.texture, i), side.lit[i]) << i;
    }
}

// Two delays are pinned from both sides: the callback comes between 1.0 and 1.2 s after
// StartMatch, and the stadium loads between 1.9 and 2.1 s after the screen is seen to be visible.
TEST_F(MatchStartScreen, StartMatchShowsBothTeamsAndLoadsTheStadiumTwoSecondsLater) {
    // Scene and weather start on values other than the expected ones, so the checks at the end
    // show that the screen flow set them.
    Game::scene = "game2";
    Game::weather = Weather::snow;
    int calls = 0;
    Menu_MacBaslat::StartMatch([&] { ++calls; });
    RunFor(1.0f);
    EXPECT_EQ(calls, 0) << "the loading overlay is still fading in";
    RunFor(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Menu::activeMenu(), screen);
    for (int frame = 0; frame < 50 && !screen->isVisible(); ++frame) loop->RunFrame();
    ASSERT_TRUE(screen->isVisible()) << "after the frame's fade";

    auto text = [this](const char* name) {
        // The casts in both helpers are unchecked, so a name passed here must belong to a control
        // of that type.
        return static_cast<engine::gui::Label*>(screen->GetControl(name))->text();
    };
    auto image = [this](const char* name) {
        return static_cast<engine::gui::Image*>(screen->GetControl(name))->image.texture;
    };
    EXPECT_EQ(text("ad1"), Game::match->team1->ad);
    EXPECT_EQ(text("ad2"), Game::match->team2->ad);
    EXPECT_EQ(image("logo1"), Game::match->team1->logo());
    ASSERT_NE(screen->player1(), nullptr);
    ASSERT_NE(screen->model1->view()->target, nullptr);

    RunFor(1.9f);
    EXPECT_EQ(stadiumLoads, 0);
    // The callback must not run again while the screen waits.
    EXPECT_EQ(calls, 1);
    RunFor(0.2f);
    EXPECT_EQ(stadiumLoads, 1);
    EXPECT_EQ(Game::scene, "game1");
    EXPECT_EQ(Game::weather, Weather::clear);
}

}  // namespace
}  // namespace screen_test
