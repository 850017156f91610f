// The mode screen: what each set piece is worth on each difficulty, and the start of the match in
// the chosen mode behind the scene cover.
#include "modes/freekick/menu_oyun_modu.h"

#include <memory>
#include <string>

#include "core/settings.h"
#include "hud_fixture.h"
#include "modes/freekick/score.h"
#include "ui/framework/gui_node.h"
#include "ui/framework/scene_pass.h"

namespace hud_test {
namespace {

// Notes each start of the match with the mode it was given and how covered the screen was.
class StartRecorder : public Game {
  public:
    // How often the match was started; the tests compare it before and after the cover closes to
    // catch an early or a repeated start.
    int starts = 0;
    GameMode startedMode = GameMode::none;
    // Starts at -1, which no start can record: an uncovered start gives 0 and a fully covered one
    // gives 1.
    float coverAlpha = -1;

    // Records only and does not call the base version. The cover's alpha is read at the moment of
    // the call, since the cover fades away afterwards; a missing or hidden cover counts as 0.
    void StartGame() override {
        ++starts;
        startedMode = mode;
        const Control* cover = ScenePass::current ? ScenePass::current->control() : nullptr;
        coverAlpha = cover && cover->visible ? cover->alpha : 0;
    }
};

class ModeScreen : public HudTest {
  protected:
    // Settings::current is shared by the whole program, so the settings found at construction are
    // put back for whatever test runs next.
    ~ModeScreen() override { Settings::current = saved; }

    void Build(engine::Scene& scene) override {
        HudTest::Build(scene);
        engine::Object* game = scene.CreateObject("game");
        recorder = game->AddComponent<StartRecorder>();
        screen = AddModeScreen(scene, stage);
        CreateWindowObject(scene, stage, "ui/scene_pass")->AddComponent<ScenePass>();
    }

    // Installs a fresh Settings object instead of editing the current one, because saved points to
    // that same object and would change with it.
    void PlayAt(GameLevel level) {
        Settings::current = std::make_shared<Settings>();
        Settings::current->gameLevel = level;
    }

    std::shared_ptr<Settings> saved = Settings::current;
    StartRecorder* recorder = nullptr;
    Menu_OyunModu* screen = nullptr;
};

TEST_F(ModeScreen, EachButtonShowsWhatASaveAndAGoalAreWorthOnTheDifficulty) {
    struct Case {
        GameLevel level;
        // Index i belongs to the controls numbered i + 1, so on easy "xp def 1" reads 3 and "xp
        // off 3" reads 3, while on hard "xp off 3" reads 5.
        int def[3], off[3];  // penalties, free kicks, dribbling
    };
    for (const Case& c : {Case{GameLevel::easy, {3, 2, 1}, {1, 2, 3}},
                          Case{GameLevel::hard, {4, 3, 1}, {2, 3, 5}}}) {
        SCOPED_TRACE(c.level == GameLevel::easy ? "easy" : "hard");
        // The level has to be in place before Show, as the texts are read straight afterwards with
        // no frame run in between.
        PlayAt(c.level);
        screen->Show();
        for (int i = 0; i < 3; ++i) {
            const std::string id = std::to_string(i + 1);
            EXPECT_EQ(Text(screen->GetControl("xp def " + id), "text"),
                      "Def. XP : " + std::to_string(c.def[i]));
            EXPECT_EQ(Text(screen->GetControl("xp off " + id), "text"),
                      "Off. XP : " + std::to_string(c.off[i]));
        }
        // Closed so that the next difficulty is checked on a new opening of the screen, with the
        // easy texts still in its labels.
        screen->Close();
    }
}

TEST_F(ModeScreen, TheIntroLeadsHereAndTheMatchWaitsForAButton) {
    Control* panel = screen->GetControl("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(screen->isVisible());
    RunFor(kIntroTime);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(hud->isVisible());
    EXPECT_LT(panel->alpha, 1) << "the panel fades in";
    RunFor(2.5f);
    EXPECT_EQ(panel->alpha, 1);
    // Another five seconds pass without a press, to show that the screen has no timeout that
    // starts a match by itself.
    RunFor(5);
    EXPECT_EQ(recorder->starts, 0);
    EXPECT_TRUE(screen->isVisible());
}

TEST_F(ModeScreen, AButtonSetsItsModeAndStartsTheMatchOnceBehindTheCover) {
    PlayAt(GameLevel::easy);
    RunFor(kIntroTime + 2.5f);
    ASSERT_TRUE(screen->isVisible());
    struct Case {
        Control* button;
        GameMode mode;
    };
    // The number of starts expected so far. It is raised only after the cover has had time to
    // close, so the rounds go 0 to 1, 1 to 2 and 2 to 3.
    int starts = 0;
    for (const Case& c :
         {Case{screen->btn_1, GameMode::penalty}, Case{screen->btn_2, GameMode::freeKick},
          Case{screen->btn_3, GameMode::dribbling}}) {
        SCOPED_TRACE(int(c.mode));
        // The first round uses the screen the intro opened. Later rounds find it closed by the
        // previous press, so they show it again and wait for its panel to fade in.
        if (!screen->isVisible()) {
            screen->Show();
            RunFor(2.5f);
        }
        Tap(c.button);
        EXPECT_EQ(Game::mode, c.mode);
        // The mode's XP must already be set when the press is handled, before the match starts.
        // The expected value comes from BuildScore, so this test does not depend on the table
        // itself.
        EXPECT_EQ(Score::GetScore(ScoreType::offensive),
                  Score::BuildScore(GameLevel::easy, c.mode, ScoreType::offensive));
        EXPECT_EQ(Score::GetScore(ScoreType::defensive),
                  Score::BuildScore(GameLevel::easy, c.mode, ScoreType::defensive));
        EXPECT_FALSE(screen->isVisible());
        EXPECT_TRUE(hud->isVisible());
        EXPECT_EQ(recorder->starts, starts) << "not before the screen is covered";
        RunFor(1.5f);
        EXPECT_EQ(recorder->starts, ++starts);
        EXPECT_EQ(recorder->startedMode, c.mode);
        EXPECT_FLOAT_EQ(recorder->coverAlpha, 1);
        // Long enough for the cover to fade out, and for a second start to show up if the press
        // had caused one.
        RunFor(3);
        EXPECT_EQ(recorder->starts, starts) << "once a press";
        EXPECT_FALSE(ScenePass::current->isVisible()) << "the cover goes away";
        EXPECT_TRUE(hud->pnl_scoreBoard->visible) << "the HUD's start ran";
    }
}

}  // namespace
}  // namespace hud_test
