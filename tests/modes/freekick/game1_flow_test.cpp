// Whole matches through the match controller, headless in the stadium, with a user who never
// touches the screen: the sides' turns, the forfeits of the turn timer, the end after five each,
// and a seeded match that the decoration's draws leave alone.
#include "modes/freekick/game1.h"

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/data_file.h"
#include "core/settings.h"
#include "engine/audio/audio_source.h"
#include "engine/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/time.h"
#include "match/ball.h"
#include "match/geom_random.h"
#include "match/gk_controller.h"
#include "match/player_controller.h"
#include "math/cosmetic_random.h"
#include "modes/freekick/menu_mac_sonu.h"
#include "modes/freekick/menu_oyun.h"
#include "modes/freekick/menu_oyun_modu.h"
#include "modes/freekick/menu_paused.h"
#include "stadium/crowd.h"
#include "stadium/stadium_fixture.h"
#include "ui/framework/grid_controller.h"
#include "ui/framework/grid_row.h"
#include "ui/framework/scene_pass.h"

namespace stadium_test {
namespace {

// Runs matches frame by frame through the match controller and reads the outcome from the teams,
// the current shooter and the screens. StartMatch comes first in each test, since it loads the
// stadium and sets up the first turn; after that, time passes only through RunFor or single
// frames. Game, PlayerController, the screens and Settings are reached through static pointers, so
// what a test changes there it has to put back. The later tests compare runs of the same seed,
// which works because the logic and the decoration draw from separate random streams.
struct Turn {
    const Team* side;
    int shooter;  // index in the side
};

class MatchFlow : public StadiumTest {
  protected:
    // Plays until the match ends (or time runs out), noting each turn as it is set up; calls
    // eachTenth, when given, every tenth of a second.
    std::vector<Turn> PlayOut(float seconds, const std::function<void()>& eachTenth = {}) {
        std::vector<Turn> turns;
        const PlayerController* last = nullptr;
        for (float t = 0; t < seconds && !game->isGameEnd; t += 0.1f) {
            if (eachTenth) eachTenth();
            const PlayerController* now = PlayerController::current;
            // A turn is noted when the shooter differs from the one seen a tenth of a second
            // before. The same shooter seen again within his turn adds nothing, and a gap with no
            // shooter is not a turn.
            if (now && now != last) {
                const auto& players = now->team->players;
                turns.push_back({now->team, int(std::find(players.begin(), players.end(), now) -
                                                players.begin())});
            }
            // Remembered even when null, so that a shooter who returns after a gap counts as a new
            // turn.
            last = now;
            RunFor(0.1f);
        }
        return turns;
    }
};

TEST_F(MatchFlow, TheSidesTakeFiveTurnsEachInTurnAndAFriendlyEndsThere) {
    for (const bool userIsHome : {true, false}) {
        SCOPED_TRACE(userIsHome ? "user at home" : "user away");
        StartMatch(GameMode::penalty, userIsHome);
        const Team* home = Game::homeTeam.get();
        const Team* away = Game::awayTeam.get();
        EXPECT_EQ(game->shooter, userIsHome ? Shooter::human : Shooter::pc)
            << "the home side shoots first";

        // 200 seconds is only a limit; the loop stops as soon as the match ends.
        const std::vector<Turn> turns = PlayOut(200);
        ASSERT_TRUE(game->isGameEnd) << "after " << turns.size() << " turns";
        ASSERT_EQ(turns.size(), 10u);
        for (size_t i = 0; i < turns.size(); ++i) {
            EXPECT_EQ(turns[i].side, i % 2 == 0 ? home : away) << "turn " << i;
            // Both sides go through their players in order. Turn 7, for example, is the away
            // side's fourth, taken by the player at index 7 / 2 = 3.
            EXPECT_EQ(turns[i].shooter, int(i / 2)) << "turn " << i;
        }
        EXPECT_EQ(home->shotCount, 5);
        EXPECT_EQ(away->shotCount, 5);
        // The user never shot: his side's five turns ran out and count as shots, none scored.
        EXPECT_EQ(Game::myTeam->score, 0);
        for (const PlayerController* shooter : Game::myTeam->players) {
            EXPECT_EQ(shooter->shot, 1);
            EXPECT_EQ(shooter->score, 0);
        }
        ASSERT_NE(Menu_MacSonu::current, nullptr);
        EXPECT_TRUE(Menu_MacSonu::current->isVisible());
        EXPECT_FALSE(Menu_Oyun::current->isVisible());
        EXPECT_FALSE(Menu_Oyun::current->timerIsActive());
        // No win for the user, no confetti; the crowd's end sound.
        EXPECT_EQ(StadiumController::current->confetti1(), nullptr);
        EXPECT_EQ(StadiumController::current->GetComponent<engine::AudioSource>()->playingClip(),
                  StadiumController::current->clipEnd);

        // Nothing more happens once it is over.
        RunFor(10);
        EXPECT_EQ(home->shotCount, 5);
        EXPECT_EQ(away->shotCount, 5);
    }
}

TEST_F(MatchFlow, AUserTurnRunsOutAtItsTimeFromTheEndOfTheCoverAndCountsAsAShot) {
    struct Case {
        GameMode mode;
        float turnTime;
    };
    for (const Case& c :
         {Case{GameMode::penalty, 8}, Case{GameMode::freeKick, 8}, Case{GameMode::dribbling, 10}}) {
        SCOPED_TRACE(int(c.mode));
        StartMatch(c.mode);
        PlayerController* shooter = PlayerController::current;
        ASSERT_EQ(shooter->team, Game::myTeam.get());
        // The turn is set up under the cover; its time runs once the play is in sight.
        ASSERT_TRUE(ScenePass::isCovering());
        // The limit of 100 frames keeps a cover that never lifts from hanging the test; the
        // assertion after the loop reports it.
        for (int i = 0; i < 100 && ScenePass::isCovering(); ++i) loop->RunFrame();
        ASSERT_FALSE(ScenePass::isCovering());
        // The timer may already have lost the one frame in which the cover ended; the small extra
        // is for rounding.
        EXPECT_NEAR(Menu_Oyun::current->timerTime(), c.turnTime, kDt + 1e-4f) << "all but a frame";
        // Stops 0.2 s short of the end, and the 0.4 s run below goes 0.2 s past it. For a turn of
        // 8 s the looks are at 7.8 and 8.2.
        RunFor(c.turnTime - 0.2f);
        EXPECT_EQ(Game::myTeam->shotCount, 0);
        EXPECT_TRUE(Menu_Oyun::current->timerIsActive());
        RunFor(0.4f);
        EXPECT_EQ(Game::myTeam->shotCount, 1);
        EXPECT_EQ(shooter->shot, 1);
        EXPECT_EQ(game->state, ShotState::none);
        EXPECT_FALSE(Menu_Oyun::current->timerIsActive());
        EXPECT_EQ(PlayerController::current, shooter) << "until the screen is covered";
        // Time enough for the screen to be covered and the rival's turn to be set up beneath it.
        RunFor(1.1f);
        ASSERT_NE(PlayerController::current, nullptr);
        EXPECT_EQ(PlayerController::current->team, Game::rivalTeam.get());
        EXPECT_EQ(Game::myTeam->shotCount, 1) << "counted once";
    }
}

// Where the window is drawn among the stage's: later is on top.
size_t DrawOrder(const engine::gui::Stage& stage, const BaseGUIMenu* screen) {
    const auto& windows = stage.windows();
    for (size_t i = 0; i < windows.size(); ++i) {
        if (windows[i].get() == screen->window()) return i;
    }
    // One past the last index means that the window is not on the stage.
    return windows.size();
}

TEST_F(MatchFlow, TheCoverHidesThePlayButNoScreenTheUserActsOn) {
    StartMatch(GameMode::penalty);
    ASSERT_TRUE(ScenePass::isCovering()) << "the first turn's cover is still fading";
    const size_t cover = DrawOrder(stage, ScenePass::current);
    // Proves that the cover was found, as DrawOrder returns the number of windows when it was not.
    ASSERT_LT(cover, stage.windows().size());
    for (const BaseGUIMenu* screen : std::initializer_list<const BaseGUIMenu*>{
             Menu_Oyun::current, Menu_Paused::current, Menu_MacSonu::current}) {
        ASSERT_NE(screen, nullptr);
        EXPECT_GT(DrawOrder(stage, screen), cover) << screen->name();
    }

    // Paused under a cover, the pause panel is on top and answers.
    Menu_Oyun::current->Pause_Click();
    RunFor(0.1f);
    engine::gui::Control* resume = Menu_Paused::current->btn_continue;
    // Presses the middle of the button, as a finger would. The hit must land on the button itself
    // and not on the cover, which still lies over the play.
    EXPECT_EQ(stage.HitTest((resume->worldBounds().min + resume->worldBounds().max) * 0.5f),
              resume);
    EXPECT_GT(DrawOrder(stage, Menu_Paused::current), DrawOrder(stage, ScenePass::current));
}

// Gives each test settings of its own, so that whether the hint shows does not depend on what an
// earlier test left, and a goal that turns it off does not reach later tests.
class ShotHint : public MatchFlow {
  protected:
    ShotHint() { Settings::current = std::make_shared<Settings>(); }
    ~ShotHint() override { Settings::current = saved; }

    const engine::gui::Control* hint() const { return Menu_Oyun::current->pnl_hint; }

    // Runs until the turn of the given side has been set up.
    void PlayUntilTurnOf(const Team* side) {
        for (int i = 0; i < 1000 && !game->isGameEnd; ++i) {
            loop->RunFrame();
            const PlayerController* p = PlayerController::current;
            // The state is none while a penalty or free kick waits for its shot. A dribble starts
            // in the begin state, so this wait does not suit that mode.
            if (p && p->team == side && game->state == ShotState::none) return;
        }
        // FAIL leaves only this helper; the test that called it still runs on.
        FAIL() << "no turn of that side";
    }

    // Initialized before the constructor's body runs, so it holds the earlier settings even though
    // the body replaces them.
    std::shared_ptr<Settings> saved = Settings::current;
};

TEST_F(ShotHint, ShowsInTheUsersTurnsClearOfTheBallAndTheHudControls) {
    for (const GameMode mode : {GameMode::penalty, GameMode::freeKick}) {
        SCOPED_TRACE(int(mode));
        StartMatch(mode);
        ASSERT_EQ(game->shooter, Shooter::human);
        ASSERT_NE(hint(), nullptr);
        EXPECT_TRUE(hint()->visible);
        // Positions the controls now, so that the bounds read next are up to date.
        stage.Layout();
        const engine::gui::Rect bounds = hint()->worldBounds();
        const glm::vec3 ball =
            engine::Camera::main()->WorldToScreenPoint(Ball::current->position());
        // The camera gives screen pixels and the bounds are in stage units, hence the division by
        // the pixel scale.
        EXPECT_FALSE(bounds.Contains(glm::vec2(ball) / stage.pixelScale())) << "the ball";
        for (const engine::gui::Control* other :
             {Menu_Oyun::current->btn_pause, Menu_Oyun::current->pnl_timer,
              Menu_Oyun::current->pnl_scoreBoard}) {
            EXPECT_FALSE(bounds.Overlaps(other->worldBounds())) << other->name;
        }

        PlayUntilTurnOf(Game::rivalTeam.get());
        EXPECT_FALSE(hint()->visible) << "the rival's turn";
        PlayUntilTurnOf(Game::myTeam.get());
        EXPECT_TRUE(hint()->visible) << "no goal yet";
    }
}

TEST_F(ShotHint, TheUsersFirstGoalPutsItAwayForGood) {
    StartMatch(GameMode::penalty);
    ASSERT_TRUE(hint()->visible);
    // The user's shot goes in.
    game->state = ShotState::shooting;
    // The goal is staged: the state says a shot is under way, the ball is released to the physics
    // and placed inside the goal, and the next frame must take it for a goal.
    Ball::current->SetKinematic(false);
    Ball::current->SetPosition({55.6f, 1, 0});
    loop->RunFrame();
    ASSERT_EQ(game->state, ShotState::goal);
    EXPECT_FALSE(hint()->visible);
    EXPECT_FALSE(Settings::current->show_shotTutorial);
    // Read back from the file, because the hint has to stay away in later runs of the game too.
    const auto stored = DataFile::LoadClass<Settings>("settings");
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->show_shotTutorial);

    // A full round later it is the user's turn again, the moment at which the hint would come
    // back.
    PlayUntilTurnOf(Game::rivalTeam.get());
    PlayUntilTurnOf(Game::myTeam.get());
    EXPECT_FALSE(hint()->visible);
}

bool AreaIsRed(const Game1& game) {
    const auto lines = game.dribblingArea->owner().GetComponentsInChildren<engine::LineRenderer>();
    EXPECT_FALSE(lines.empty());
    // The first line's colour stands for the whole outline. An area without lines records a
    // failure and counts as not red, so that front() is never called on an empty list.
    return !lines.empty() && lines.front()->color == glm::vec4(1, 0, 0, 1);
}

TEST_F(MatchFlow, ADribbleLeavingTheAreaForfeitsTheTurnOnlyOnceTheBallWasTouched) {
    StartMatch(GameMode::dribbling);
    ASSERT_EQ(game->shooter, Shooter::human);
    ASSERT_EQ(game->state, ShotState::begin);
    ASSERT_NE(game->dribblingArea, nullptr);
    EXPECT_FALSE(AreaIsRed(*game));
    // Keeps the ball's own height and moves it only along the ground.
    const glm::vec3 outside{20, Ball::current->position().y, 0};
    // Makes sure that the point really lies outside, or the checks below would prove nothing.
    ASSERT_FALSE(game->dribblingAreaPolygon().In(outside));

    Ball::current->SetPosition(outside);
    RunFor(0.2f);
    EXPECT_EQ(Game::myTeam->shotCount, 0) << "not touched yet";
    EXPECT_EQ(game->state, ShotState::begin);

    // Reports the touch straight to the controller. The ball is already outside, so the very next
    // frame must forfeit the turn.
    game->OnTouchStart(BallTouchAction::touch);
    loop->RunFrame();
    EXPECT_EQ(Game::myTeam->shotCount, 1);
    EXPECT_EQ(game->state, ShotState::none);
    EXPECT_TRUE(AreaIsRed(*game));
    RunFor(1.1f);
    EXPECT_EQ(PlayerController::current->team, Game::rivalTeam.get());
    EXPECT_EQ(Game::myTeam->shotCount, 1) << "counted once";
    EXPECT_FALSE(AreaIsRed(*game)) << "the next turn's area";
}

// What a pause must hold still, and what must go on from the same place after it.
struct MatchMoment {
    glm::vec3 ball, shooter, keeper, camera;
    float timer;
    int homeGoals, awayGoals, shots;
    ShotState state;

    // Reads the current shooter and the keeper without checking for null, so it may be called only
    // while a turn is set up.
    static MatchMoment Take() {
        const Game* game = Game::current;
        return {Game::ball()->position(),
                PlayerController::current->transform().position(),
                Game::goalkeeper()->transform().position(),
                engine::Camera::main()->transform().position(),
                Menu_Oyun::current->timerTime(),
                Game::homeTeam->score,
                Game::awayTeam->score,
                Game::homeTeam->shotCount + Game::awayTeam->shotCount,
                game->state};
    }
    // Compared without tolerance: both runs start from the same seed and take the same frames, so
    // the numbers must match to the last bit, and a margin would hide a drift.
    void ExpectSame(const MatchMoment& o) const {
        EXPECT_EQ(ball, o.ball);
        EXPECT_EQ(shooter, o.shooter);
        EXPECT_EQ(keeper, o.keeper);
        EXPECT_EQ(camera, o.camera);
        EXPECT_EQ(timer, o.timer);
        EXPECT_EQ(homeGoals, o.homeGoals);
        EXPECT_EQ(awayGoals, o.awayGoals);
        EXPECT_EQ(shots, o.shots);
        EXPECT_EQ(state, o.state);
    }
};

TEST_F(MatchFlow, APauseHoldsTheMatchStillAndContinueGoesOnFromThere) {
    struct Case {
        GameMode mode;
        bool userIsHome;  // away: the computer shoots first
        float pauseAt;    // seconds into the first turn
    };
    // The computer's run-up, its strike and the ball's flight; the user's own turn timer.
    for (const Case& c :
         {Case{GameMode::penalty, false, 0.4f}, Case{GameMode::penalty, false, 1.5f},
          Case{GameMode::freeKick, false, 2.2f}, Case{GameMode::penalty, true, 2}}) {
        SCOPED_TRACE(testing::Message()
                     << int(c.mode) << (c.userIsHome ? " home " : " away ") << c.pauseAt);
        // How long the match is played on after the chosen moment, with and without the pause.
        constexpr float kAfter = 1.5f;
        // The same turn without a pause, as it stands a little after the moment.
        Geom::Seed(21);
        StartMatch(c.mode, c.userIsHome);
        RunFor(c.pauseAt + kAfter);
        // The yardstick: for a pause at 0.4 s, this is the turn 1.9 s after its start.
        const MatchMoment unpaused = MatchMoment::Take();

        // The same seed again, so that the second run draws the same shot and the same dive as the
        // first.
        Geom::Seed(21);
        StartMatch(c.mode, c.userIsHome);
        RunFor(c.pauseAt);
        const MatchMoment paused = MatchMoment::Take();
        Menu_Oyun::current->Pause_Click();
        ASSERT_TRUE(Game::isPause());
        // Far longer than the stretch compared afterwards, so that anything still moving under the
        // pause would have gone visibly astray.
        RunFor(6);
        MatchMoment::Take().ExpectSame(paused);
        Menu_Paused::current->Continue_Click();
        RunFor(kAfter);
        // Again 1.9 s of play in the first case. The six paused seconds must leave no trace, in
        // the timer either.
        MatchMoment::Take().ExpectSame(unpaused);
    }
}

TEST_F(MatchFlow, TheBallStaysUnderAFingerThatHoldsItWhileTheCameraGlidesIn) {
    for (const GameMode mode : {GameMode::penalty, GameMode::freeKick}) {
        SCOPED_TRACE(int(mode));
        StartMatch(mode);
        ASSERT_EQ(game->shooter, Shooter::human);
        const engine::Camera* eye = engine::Camera::main();
        const auto ballOnScreen = [eye] {
            return glm::vec2(eye->WorldToScreenPoint(Game::ball()->position()));
        };
        // Left alone, the camera is still on its way in.
        const glm::vec2 before = ballOnScreen();
        RunFor(0.3f);
        // Shows that the camera does move the ball across the screen by more than two pixels,
        // since otherwise holding it still would be no feat.
        EXPECT_GT(glm::distance(ballOnScreen(), before), 2.0f);

        // Queued for the next frame, at the place where the ball is drawn now.
        input.AtFrame(engine::Time::frameCount() + 1,
                      engine::InputEvent::PointerDown(ballOnScreen()));
        RunFor(0.02f);
        // Measured once the press has taken effect; the ball must stay here while the camera goes
        // on.
        const glm::vec2 pressed = ballOnScreen();
        RunFor(1.5f);
        EXPECT_LT(glm::distance(ballOnScreen(), pressed), 0.5f);
        // Lets go, so that the next mode does not start with a finger still down.
        input.AtFrame(engine::Time::frameCount() + 1, engine::InputEvent::PointerUp(pressed));
        RunFor(0.1f);
    }
}

TEST_F(MatchFlow, TheEndScreenCountsAKeepersSavesOutOfTheShotsStruckAtHim) {
    StartMatch(GameMode::penalty);
    // The user's turn runs out: no shot at the rival's keeper. Then the rival shoots.
    for (int i = 0; i < 1000 && Game::awayTeam->shotCount == 0; ++i) loop->RunFrame();
    // The user's forfeited turn counts as a shot of his side although no ball was struck, which is
    // what makes the two rows below differ.
    ASSERT_EQ(Game::homeTeam->shotCount, 1);
    ASSERT_EQ(Game::awayTeam->shotCount, 1);
    game->DoGameEnd();
    RunFor(0.1f);
    const Menu_MacSonu* end = Menu_MacSonu::current;
    ASSERT_TRUE(end->isVisible());
    const int homeSaves = Game::homeTeam->gkPlayer->saved;
    // The home keeper faced the rival's one shot, so his saves are out of 1. The away keeper's row
    // says 0 / 0 even though the home side has a shot count of 1.
    EXPECT_EQ(end->grid1->rows().front()->value("kurtaris"), std::to_string(homeSaves) + " / 1");
    EXPECT_EQ(end->grid2->rows().front()->value("kurtaris"), "0 / 0") << "faced no shot";
}

TEST_F(MatchFlow, DeveloperKeysWorkOnlyInARunStartedWithTheDevFlag) {
    StartMatch(GameMode::penalty);
    // Goes through the input queue, as a real key press does, and leaves a tenth of a second for
    // the game to act on it.
    auto press = [this](engine::Key key) {
        const int64_t frame = engine::Time::frameCount() + 1;
        input.AtFrame(frame, engine::InputEvent::KeyDown(key));
        input.AtFrame(frame + 1, engine::InputEvent::KeyUp(key));
        RunFor(0.1f);
    };
    ASSERT_FALSE(App::developerKeys()) << "a player's game";
    const PlayerController* shooter = PlayerController::current;
    for (const engine::Key key : {engine::Key::R, engine::Key::S, engine::Key::X}) {
        SCOPED_TRACE(int(key));
        press(key);
        EXPECT_EQ(PlayerController::current, shooter) << "R would set the turn up again";
        EXPECT_EQ(game->state, ShotState::none) << "S would shoot";
        EXPECT_FALSE(game->isGameEnd) << "X would end the match";
    }

    // The same keys must work now, which shows that it was the flag that held them back and not
    // the way the test presses them.
    App::SetDeveloperKeys(true);
    press(engine::Key::S);
    EXPECT_NE(game->state, ShotState::none);
    press(engine::Key::X);
    EXPECT_TRUE(game->isGameEnd);
    EXPECT_TRUE(Menu_MacSonu::current->isVisible());
    // The flag is static and would otherwise stay on for the tests that follow.
    App::SetDeveloperKeys(false);
}

TEST_F(MatchFlow, ReplayPlaysTheSameMatchAgainFromItsStart) {
    StartMatch(GameMode::penalty);
    // Held here so that the match found after the reload can be compared by identity, not by its
    // teams.
    const DataMatchPtr match = Game::match;
    // Long enough for the user's turn of 8 s to run out after the cover, so that the replay has a
    // shot count to clear.
    RunFor(9.2f);
    ASSERT_EQ(Game::homeTeam->shotCount, 1);
    game->DoGameEnd();
    ASSERT_TRUE(Menu_MacSonu::current->isVisible());

    Menu_MacSonu::current->Again_Click();
    // The scene is being loaded again, so the menu's pointer may be null for some frames and is
    // tested before it is used.
    for (int i = 0; i < 500 && !(Menu_OyunModu::current && Menu_OyunModu::current->isVisible());
         ++i) {
        loop->RunFrame();
    }
    ASSERT_TRUE(Menu_OyunModu::current && Menu_OyunModu::current->isVisible())
        << "the stadium, the intro and the mode choice again";
    // The controller from before went with the old scene, so the fixture's pointer has to be
    // fetched anew.
    game = dynamic_cast<Game1*>(Game::current);
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->isGameEnd);
    EXPECT_EQ(Game::match, match);
    EXPECT_EQ(match->durum, 0) << "nothing recorded";
    // Another mode than the first time, which shows that the choice is really open again.
    Menu_OyunModu::current->SetGameModeAndStart(GameMode::freeKick);
    RunFor(1.1f);
    EXPECT_EQ(Game::homeTeam->shotCount, 0);
    EXPECT_EQ(Game::awayTeam->shotCount, 0);
    ASSERT_NE(PlayerController::current, nullptr);
    EXPECT_EQ(PlayerController::current, Game::homeTeam->players.front());
    EXPECT_EQ(game->shooter, Shooter::human);
    EXPECT_EQ(Game::mode, GameMode::freeKick);
}

// What a seeded match leaves behind: the ball every tenth of a second, the score, and where the
// logic stream has got to.
struct SeededOutcome {
    std::vector<std::array<float, 3>> ball;
    int homeGoals = 0, awayGoals = 0;
    // One more number drawn after the end. Two streams that have given out the same count of
    // numbers give the same next one, so a single extra draw anywhere in the match would show
    // here.
    int nextLogicDraw = 0;
};

TEST_F(MatchFlow, ASeededMatchIsTheSameWhateverTheDecorationDraws) {
    struct Case {
        const char* name;
        GraphicLevel graphics;  // low: the crowd stands still and draws nothing
        uint32_t cosmeticSeed;  // another crowd: other figures, another count of them
        bool halfTheSections;   // a smaller crowd
        int drawsEachTenth;     // from the cosmetic stream, as more decoration would
    };
    const std::shared_ptr<Settings> saved = Settings::current;
    // The outcome of the first case, which all the later ones are measured against.
    std::optional<SeededOutcome> first;
    size_t shippedCrowd = 0;
    // Each case after the first changes one thing only, so that a difference points to its cause.
    for (const Case& c : {Case{"as shipped", GraphicLevel::high, 1, false, 0},
                          Case{"low graphics", GraphicLevel::low, 1, false, 0},
                          Case{"another crowd", GraphicLevel::high, 2, false, 0},
                          Case{"a smaller crowd", GraphicLevel::high, 1, true, 0},
                          Case{"more decoration", GraphicLevel::high, 1, false, 5}}) {
        SCOPED_TRACE(c.name);
        Settings::current = std::make_shared<Settings>();
        Settings::current->graphicLevel = c.graphics;
        // The stadium's builder is replaced for this pass, so that the crowd can be thinned as the
        // scene is built.
        engine::Scenes::Register(kStadiumSceneName, [&c](engine::Scene& scene) {
            BuildStadiumScene(scene);
            if (!c.halfTheSections) return;
            // Before they fill, on the first frame.
            bool drop = false;
            for (engine::Object* root : scene.roots()) {
                // The flag flips only at roots that carry a crowd, because the right side of the
                // condition is not evaluated for others. The first, third and fifth sections go;
                // the second and fourth stay.
                if (root->GetComponent<Crowd>() && (drop = !drop)) engine::Destroy(root);
            }
        });
        // Both streams are seeded before the match starts, so that the draws made while it is set
        // up are repeated too.
        Geom::Seed(2024);
        Cosmetic::Seed(c.cosmeticSeed);
        StartMatch(GameMode::freeKick);
        if (!first) shippedCrowd = Crowd::spectators().size();
        if (c.halfTheSections) {
            // Confirms that the crowd really shrank. About half is left, and the bound of three
            // quarters allows for sections of unequal size.
            EXPECT_LT(Crowd::spectators().size(), shippedCrowd * 3 / 4);
        }
        SeededOutcome outcome;
        PlayOut(200, [&] {
            for (int i = 0; i < c.drawsEachTenth; ++i) Cosmetic::Randomize(0, 1000);
            // A moment without a ball is recorded as the origin, so that each sample still stands
            // for the same tenth of a second.
            const glm::vec3 p = Ball::current ? Ball::current->position() : glm::vec3(0);
            outcome.ball.push_back({p.x, p.y, p.z});
        });
        ASSERT_TRUE(game->isGameEnd);
        outcome.homeGoals = Game::homeTeam->score;
        outcome.awayGoals = Game::awayTeam->score;
        // The wide range makes it very unlikely that two streams at different places give the same
        // number by chance.
        outcome.nextLogicDraw = Geom::Randomize(0, 1 << 30);
        if (!first) {
            first = outcome;
            continue;
        }
        // Must come before std::mismatch, which is given no end for the second list and would read
        // beyond it if that were shorter.
        ASSERT_EQ(outcome.ball.size(), first->ball.size()) << "the match took as long";
        const auto differs =
            std::mismatch(outcome.ball.begin(), outcome.ball.end(), first->ball.begin()).first;
        // With no difference the iterator stands at the end. Otherwise its index times 0.1 is the
        // time of the first one: sample 37 means 3.7 s into the match.
        EXPECT_TRUE(differs == outcome.ball.end())
            << "the ball went elsewhere after " << (differs - outcome.ball.begin()) * 0.1f << " s";
        EXPECT_EQ(outcome.homeGoals, first->homeGoals);
        EXPECT_EQ(outcome.awayGoals, first->awayGoals);
        EXPECT_EQ(outcome.nextLogicDraw, first->nextLogicDraw) << "as many logic draws";
    }
    Settings::current = saved;
}

}  // namespace
}  // namespace stadium_test
