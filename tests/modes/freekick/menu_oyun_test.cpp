/*
 * Runs the match HUD frame by frame with queued input and checks what its controls, teams and
 * timers look like afterwards. The fixture begins in the intro; tests of play call StartMatch
 * first, which moves the HUD on to the given mode. Much of the state is shared through statics
 * such as Game, Score, and the current keeper and shooter, so the tests set these before asking
 * the HUD to refresh. Changes that fade or blink are checked after RunFor has moved time on, while
 * direct results are checked at once.
 */
#include "modes/freekick/menu_oyun.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/players/dress_player.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/resources.h"
#include "hud_fixture.h"
#include "match/area.h"
#include "match/gk_controller.h"
#include "match/player_controller.h"
#include "modes/freekick/score.h"
#include "ui/framework/text_case.h"

namespace hud_test {
namespace {

// An exact match, unlike the two below, since an unused light has one fixed colour. At 200/255,
// about 0.78, its green and red parts are too high for IsRed or IsGreen, so no light can pass two
// of these checks.
bool IsGrey(const glm::vec4& c) {
    return c == glm::vec4(200 / 255.f, 200 / 255.f, 200 / 255.f, 1);
}
bool IsRed(const glm::vec4& c) {
    return c.r > 0.6f && c.g < 0.4f && c.b < 0.4f;
}
bool IsGreen(const glm::vec4& c) {
    return c.g > 0.6f && c.r < 0.4f && c.b < 0.4f;
}

// Calls no StartMatch, because the intro is the state the fixture leaves the HUD in.
TEST_F(HudTest, IntroShowsTheMatchWithEverythingElseHiddenThenCloses) {
    EXPECT_TRUE(hud->isVisible());
    EXPECT_EQ(Text(hud->pnl_match, "title"), "Friendly Match");
    EXPECT_EQ(Text(hud->pnl_match, "ad1"), Game::match->team1->ad);
    EXPECT_EQ(Text(hud->pnl_match, "ad2"), Game::match->team2->ad);
    EXPECT_EQ(ImageOf(Find(hud->pnl_match, "logo1")), Game::match->team1->logo());
    EXPECT_EQ(Text(hud->pnl_scoreBoard, "team1"), Game::match->team1->kisa_ad);
    EXPECT_EQ(Text(hud->pnl_scoreBoard, "team2"), Game::match->team2->kisa_ad);
    EXPECT_EQ(ImageOf(Find(hud->pnl_player2, "logo")), Game::match->team2->logo());
    EXPECT_TRUE(hud->pnl_match->visible);
    // ASSERT_NE comes before the visibility check so that a control missing from the layout ends
    // the test instead of being dereferenced.
    for (const Control* hidden : {hud->totalXP, hud->gainXP, hud->img_infoText, hud->btn_LControl,
                                  hud->btn_RControl, hud->pnl_scoreBoard, hud->pnl_player1,
                                  hud->pnl_player2, hud->pnl_timer, hud->btn_pause}) {
        ASSERT_NE(hidden, nullptr);
        EXPECT_FALSE(hidden->visible) << hidden->name;
    }
    // The two waits bracket the closing: the HUD is still up at 3 s and gone by 5.5 s.
    RunFor(3);
    EXPECT_TRUE(hud->isVisible()) << "fade in and hold";
    RunFor(2.5f);
    EXPECT_FALSE(hud->isVisible());
    EXPECT_FALSE(hud->pnl_match->visible);
}

TEST_F(HudTest, StartGameShowsTheBoardAndGivesTheControlsTheModesImages) {
    struct Case {
        GameMode mode;
        engine::TextureRef left, right;
    };
    // The modes are started one after another on the same HUD, so each start must replace the
    // icons left by the one before. Free kicks use the same image on both sides.
    for (const Case& c : {Case{GameMode::penalty, hud->img_handL, hud->img_handR},
                          Case{GameMode::freeKick, hud->img_up, hud->img_up},
                          Case{GameMode::dribbling, hud->img_left, hud->img_right}}) {
        // Without this, an image that failed to load would compare equal to an icon that was never
        // set, both being null.
        ASSERT_NE(c.left, nullptr);
        StartMatch(c.mode);
        EXPECT_EQ(ImageOf(Find(hud->btn_LControl, "icon")), c.left);
        EXPECT_EQ(ImageOf(Find(hud->btn_RControl, "icon")), c.right);
    }
    for (const Control* shown :
         {hud->pnl_scoreBoard, hud->pnl_player1, hud->pnl_player2, hud->btn_pause}) {
        EXPECT_TRUE(shown->visible) << shown->name;
    }
    RunFor(2);
    EXPECT_TRUE(hud->totalXP->visible);
    EXPECT_EQ(Text(hud->totalXP, "text"), "XP 0");
    EXPECT_FALSE(hud->btn_LControl->visible) << "shown only for the rival's shots";
}

TEST_F(HudTest, CreateTeamsSeatsTheUserOnHisSideKeeperFirstThenFiveShooters) {
    // The first sides' bodies stay in the scene; so must the sides they point to.
    const std::vector<std::shared_ptr<Team>> firstSides = {Game::homeTeam, Game::awayTeam};
    // The first round checks the teams the fixture created; the second swaps the squads and has
    // the HUD build them again.
    for (const bool userAtHome : {true, false}) {
        SCOPED_TRACE(userAtHome ? "user at home" : "user away");
        if (!userAtHome) {
            // Only the squads are swapped, not the match. homeTeam and awayTeam therefore keep
            // team1 and team2, while myTeam and rivalTeam change places: the user now holds team2
            // and must end up on the away side.
            User.SetupTeam(Game::match->team2, nullptr);
            Rival.SetupTeam(Game::match->team1);
            hud->CreateTeams();
        }
        ASSERT_NE(Game::homeTeam, nullptr);
        EXPECT_EQ(Game::homeTeam->data, Game::match->team1);
        EXPECT_EQ(Game::awayTeam->data, Game::match->team2);
        EXPECT_EQ(Game::homeTeam->rivalTeam, Game::awayTeam.get());
        EXPECT_EQ(Game::awayTeam->rivalTeam, Game::homeTeam.get());
        EXPECT_EQ(Game::myTeam, userAtHome ? Game::homeTeam : Game::awayTeam);
        EXPECT_EQ(Game::rivalTeam, userAtHome ? Game::awayTeam : Game::homeTeam);

        struct Side {
            const Team* team;
            const SquadHolder& squad;
        };
        for (const Side& side :
             {Side{Game::myTeam.get(), User}, Side{Game::rivalTeam.get(), Rival}}) {
            const Team* team = side.team;
            // The six aces come in a fixed order: the first is the keeper and the rest are the
            // shooters. So players[0] must be aces[1] and players[4] must be aces[5].
            const std::vector<PlayerPtr> aces = side.squad.GetAcePlayers();
            ASSERT_EQ(aces.size(), 6u);
            ASSERT_NE(team->gkPlayer, nullptr);
            EXPECT_EQ(team->gkPlayer->data, aces[0]);
            EXPECT_EQ(team->gkPlayer->team, team);
            ASSERT_NE(team->gkPlayer->mAnimator, nullptr);
            EXPECT_EQ(team->gkPlayer->mAnimator->controller(), hud->gkAC);
            ASSERT_EQ(team->players.size(), 5u);
            for (size_t i = 0; i < 5; ++i) {
                const PlayerController* shooter = team->players[i];
                EXPECT_EQ(shooter->data, aces[i + 1]);
                EXPECT_EQ(shooter->team, team);
                ASSERT_NE(shooter->mAnimator, nullptr);
                EXPECT_EQ(shooter->mAnimator->controller(), hud->pAC);
            }
        }
    }
    // If both were the same controller, or both null, the checks above could not tell a keeper's
    // animator from a shooter's.
    EXPECT_NE(hud->gkAC, hud->pAC);
}

TEST_F(HudTest, KeepersWearTheirJerseyAndGlovesFieldPlayersTheTeamsKit) {
    const engine::TextureRef plain = engine::resources::LoadTexture(Players::kPlainKitTexture);
    for (const Team* team : {Game::homeTeam.get(), Game::awayTeam.get()}) {
        SCOPED_TRACE(team->data->ad);
        const bool home = team == Game::homeTeam.get();
        const GkController* keeper = team->gkPlayer;
        ASSERT_NE(keeper, nullptr);
        EXPECT_TRUE(keeper->isGkPlayer());
        EXPECT_EQ(keeper->transform().localScale(), glm::vec3(1));
        const engine::Material* jersey = keeper->GetMat("uniform");
        ASSERT_NE(jersey, nullptr);
        EXPECT_EQ(jersey->mainTexture, plain);
        // Either of the home or away side's two jersey colours is accepted, because the test does
        // not fix which one the keeper gets.
        EXPECT_TRUE(jersey->color == Players::KeeperJerseyColor(home, true) ||
                    jersey->color == Players::KeeperJerseyColor(home, false));
        EXPECT_EQ(keeper->GetMat("hand")->color, Players::kGloveColor);

        // Kit 1 is expected only when activeUniform is 1; any other value means the second kit.
        const engine::TextureRef kit = team->data->activeUniform == 1
                                           ? team->data->uniform1Texture()
                                           : team->data->uniform2Texture();
        for (const PlayerController* shooter : team->players) {
            EXPECT_FALSE(shooter->isGkPlayer());
            EXPECT_EQ(shooter->transform().localScale(), glm::vec3(0.9f));
            EXPECT_EQ(shooter->GetMat("uniform")->mainTexture, kit);
            // A shooter has no gloves, so his hands must have the colour of his own skin, whatever
            // that is.
            EXPECT_EQ(shooter->GetMat("hand")->color, shooter->GetMat("skin")->color);
        }
    }
}

TEST_F(HudTest, ScoreBoardLightsEachShooterAndLeavesThemInSuddenDeath) {
    StartMatch(GameMode::penalty);
    Team& home = *Game::homeTeam;
    Team& away = *Game::awayTeam;
    // Each light is judged by its shooter's own shot and score, not by the team totals. Here the
    // home side has one goal and one miss, giving green, red and three greys, and the away side's
    // one miss gives red.
    home.players[0]->shot = 1;
    home.players[0]->score = 1;
    home.players[1]->shot = 1;
    home.shotCount = 2;
    home.score = 1;
    away.players[0]->shot = 1;
    away.shotCount = 1;
    hud->UpdateScoreBoard();
    // The lights in a row are named "g0" to "g4", in the order of the team's players.
    auto light = [&](Control* row, int i) {
        std::string name = "g";
        name += std::to_string(i);
        return Find(row, name)->color;
    };
    EXPECT_TRUE(IsGreen(light(hud->pnl_goals1, 0)));
    EXPECT_TRUE(IsRed(light(hud->pnl_goals1, 1)));
    for (int i = 2; i < 5; ++i) EXPECT_TRUE(IsGrey(light(hud->pnl_goals1, i))) << i;
    EXPECT_TRUE(IsRed(light(hud->pnl_goals2, 0)));
    EXPECT_EQ(Text(hud->pnl_scoreBoard, "score"), "1 - 0");

    // Sudden death: the home side has taken its sixth shot, the first shooter again.
    home.players[1]->score = 1;
    // The two sides stand on either side of the limit. With six shots the home row is no longer
    // redrawn, so the goal just given to its second shooter leaves that light red. With five shots
    // the away row still is, so its first light turns from red to green. The score text follows
    // both sides regardless.
    home.shotCount = 6;
    home.score = 4;
    away.players[0]->score = 1;
    away.shotCount = 5;
    away.score = 3;
    hud->UpdateScoreBoard();
    EXPECT_TRUE(IsRed(light(hud->pnl_goals1, 1))) << "home lights stay as after five";
    EXPECT_TRUE(IsGreen(light(hud->pnl_goals2, 0)));
    EXPECT_EQ(Text(hud->pnl_scoreBoard, "score"), "4 - 3");
}

TEST_F(HudTest, PlayerPanelsPutTheHomeSideLeftAndColourTheShooter) {
    StartMatch(GameMode::penalty);
    Team& home = *Game::homeTeam;
    Team& away = *Game::awayTeam;
    // Takes the base controller so that it serves keepers and shooters alike. The panels show
    // names in capitals, so the expected name is converted the same way.
    auto nameOf = [](const BasePlayerController* p) { return UpperText(p->data->shortName()); };
    auto name = [&](Control* panel) { return Find(panel, "name"); };
    // Yellow marks the user's shooter, orange the rival's, and white whichever keeper faces him.
    const glm::vec4 yellow{1, 0.92f, 0.016f, 1}, orange{1, 90 / 255.f, 0, 1}, white{1};

    // The user's home shooter against the away keeper.
    GkController::SetCurrent(away.gkPlayer);
    // The panels read the current keeper and the current shooter, so both must be set before the
    // update, and they must come from opposite teams.
    PlayerController::SetCurrent(home.players[2]);
    hud->UpdatePlayerPanels();
    EXPECT_EQ(Text(hud->pnl_player1, "name"), nameOf(home.players[2]));
    EXPECT_EQ(name(hud->pnl_player1)->color, yellow);
    EXPECT_EQ(Text(hud->pnl_player2, "name"), nameOf(away.gkPlayer));
    // The bar is twice guc wide and always 5 high in these checks, so a guc of 70 would give 140
    // by 5.
    EXPECT_EQ(name(hud->pnl_player2)->color, white);
    EXPECT_EQ(Find(hud->pnl_player1, "bar")->size,
              glm::vec2(2.0f * float(home.players[2]->data->data->guc), 5));

    // The rival's shooter against the user's keeper.
    GkController::SetCurrent(home.gkPlayer);
    PlayerController::SetCurrent(away.players[0]);
    hud->UpdatePlayerPanels();
    EXPECT_EQ(Text(hud->pnl_player1, "name"), nameOf(home.gkPlayer));
    EXPECT_EQ(name(hud->pnl_player1)->color, white);
    EXPECT_EQ(Text(hud->pnl_player2, "name"), nameOf(away.players[0]));
    EXPECT_EQ(name(hud->pnl_player2)->color, orange);
    EXPECT_EQ(Find(hud->pnl_player1, "bar")->size,
              glm::vec2(2.0f * float(home.gkPlayer->data->data->guc), 5));
}

TEST_F(HudTest, TimerCountsDownTurnsRedFreezesWhenPausedAndExpiresOnce) {
    StartMatch(GameMode::penalty);
    int expired = 0;
    // The callback counts instead of setting a flag, so that a timer expiring twice would be
    // noticed.
    hud->StartTimer(5, [&] { ++expired; });
    Control* value = Find(hud->pnl_timer, "value");
    Control* panel = Find(hud->pnl_timer, "bg");
    EXPECT_TRUE(hud->pnl_timer->visible);
    EXPECT_TRUE(hud->timerIsActive());
    EXPECT_EQ(Text(hud->pnl_timer, "value"), "5");
    EXPECT_EQ(value->color, glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(panel->color, glm::vec4(1, 1, 1, 180 / 255.f));

    // The number is the time left rounded down. After 0.9 s there are 4.1 s left, shown as 4 and
    // still black; 0.2 s later 3.9 s are left, shown as 3, and the panel has turned red.
    RunFor(0.9f);
    EXPECT_EQ(Text(hud->pnl_timer, "value"), "4");
    EXPECT_EQ(value->color, glm::vec4(0, 0, 0, 1)) << "4.1 s left";
    RunFor(0.2f);
    EXPECT_EQ(Text(hud->pnl_timer, "value"), "3");
    EXPECT_EQ(value->color, glm::vec4(1));
    EXPECT_EQ(panel->color, glm::vec4(1, 0, 0, 180 / 255.f));

    const float left = hud->timerTime();
    Game::Pause();
    RunFor(2);
    // Compared exactly, since a paused timer must not lose even one frame's time.
    EXPECT_EQ(hud->timerTime(), left);
    Game::Resume();

    // Leaves about half a second, which shows as 0 although the timer is still running. The next
    // 0.6 s passes the end by about 0.1 s, enough to allow for whole frames.
    RunFor(left - 0.5f);
    EXPECT_EQ(Text(hud->pnl_timer, "value"), "0") << "the last second";
    EXPECT_EQ(expired, 0);
    RunFor(0.6f);
    EXPECT_EQ(expired, 1);
    EXPECT_FALSE(hud->timerIsActive());
    // After expiry the time is -1, which tells a finished timer from one that is in its last
    // second and shows 0.
    EXPECT_EQ(hud->timerTime(), -1);
    RunFor(1);
    EXPECT_EQ(expired, 1);
    EXPECT_TRUE(hud->pnl_timer->visible) << "a stopped timer stays up";

    // Started again it is black on white again; stopped it keeps its number and calls nobody.
    hud->StartTimer(2, [&] { ++expired; });
    EXPECT_EQ(value->color, glm::vec4(0, 0, 0, 1));
    RunFor(0.5f);
    hud->StopTimer();
    // Stopped with 1.5 s left, shown as 1. Waiting 3 s goes well past the moment it would have
    // expired.
    RunFor(3);
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(Text(hud->pnl_timer, "value"), "1");
}

TEST_F(HudTest, XpAddsUpAndTheBadgeShowsTheGain) {
    // Sets what a save and a goal are worth. On hard, a dribbling goal gives 5 XP and a save gives
    // 1.
    Score::Initialize(GameLevel::hard, GameMode::dribbling);
    StartMatch(GameMode::dribbling);
    // Guards points[4] below. The badge for n XP is points[n - 1], so 5 XP needs at least five
    // images.
    ASSERT_GE(hud->points.size(), 5u);

    hud->AddScore(ScoreType::offensive);
    EXPECT_EQ(hud->offScore, 5) << "a hard dribbling goal";
    EXPECT_EQ(hud->totScore, 5);
    EXPECT_EQ(ImageOf(hud->gainXP), hud->points[4]);
    EXPECT_TRUE(hud->gainXP->visible);
    const float height = hud->gainXP->size.y;
    // The y axis points down on a screen 720 high, so the badge begins one badge height above the
    // bottom edge and its y falls as it rises.
    EXPECT_EQ(hud->gainXP->location.y, 720 - height) << "rises from the bottom";
    // The totals change at once, but the text is read a few frames later, when the badge must also
    // have moved.
    RunFor(0.3f);
    EXPECT_EQ(Text(hud->totalXP, "text"), "XP 5");
    EXPECT_LT(hud->gainXP->location.y, 720 - height);

    // Added while the first badge is still on its way up, so the new gain must take over the
    // image, and the total grows to 5 + 1 = 6.
    hud->AddScore(ScoreType::defensive);
    EXPECT_EQ(hud->defScore, 1);
    EXPECT_EQ(hud->offScore, 5);
    EXPECT_EQ(hud->totScore, 6);
    EXPECT_EQ(ImageOf(hud->gainXP), hud->points[0]);
    RunFor(0.3f);
    EXPECT_EQ(Text(hud->totalXP, "text"), "XP 6");
    RunFor(6);
    EXPECT_FALSE(hud->gainXP->visible);
    // The journey ends one badge height below the top edge, mirroring where it began.
    EXPECT_EQ(hud->gainXP->location.y, height);

    // A mode without XP credits nothing and shows no badge.
    Score::Initialize(GameLevel::hard, GameMode::shootout);
    hud->AddScore(ScoreType::offensive);
    RunFor(0.5f);
    EXPECT_EQ(hud->totScore, 6);
    EXPECT_FALSE(hud->gainXP->visible);
}

TEST_F(HudTest, GoalBannerBlinksThirteenTimesThenHides) {
    StartMatch(GameMode::penalty);
    hud->ShowGoal();
    Control* banner = hud->img_infoText;
    EXPECT_TRUE(banner->visible);
    EXPECT_EQ(ImageOf(banner), hud->icon_goal);
    int toggles = 0, frames = 0;
    glm::vec4 last = banner->color;
    // The limit of 300 frames makes a banner that never hides fail the checks below instead of
    // looping for ever.
    for (; frames < 300 && banner->visible; ++frames) {
        loop->RunFrame();
        // A blink is any change of colour from one frame to the next. Only the banner's colour is
        // compared, so a change of alpha would not count.
        if (banner->color != last) ++toggles;
        last = banner->color;
    }
    EXPECT_EQ(toggles, 13);
    EXPECT_FALSE(banner->visible);
    // Once the banner hides, no scheduled call may be left behind to act on it later.
    EXPECT_EQ(hud->triggerCount(), 0);
    // Each blink rounds to whole frames, so it may come a frame short of 0.35 s.
    EXPECT_NEAR(float(frames) * kDt, 13 * 0.35f, 13 * kDt);
}

TEST_F(HudTest, ExtraTimeBannerFadesInHoldsAndOutOverABlinkingGoal) {
    StartMatch(GameMode::penalty);
    hud->ShowGoal();
    // One second into the goal's blinking, which lasts about 13 x 0.35 = 4.55 s, so most of its
    // changes are still to come when the next banner takes over the same control.
    RunFor(1);
    hud->ShowExtraTime();
    Control* banner = hud->img_infoText;
    EXPECT_EQ(ImageOf(banner), hud->icon_extraTime);
    // The goal may have left the control in its other blink colour, so showing the new banner has
    // to restore white.
    EXPECT_EQ(banner->color, glm::vec4(1));
    // Samples the three stages: at 2.1 s the banner is fully shown, at 4.1 s it is fading out, and
    // at 6.1 s it is hidden.
    RunFor(2.1f);
    EXPECT_TRUE(banner->visible);
    EXPECT_EQ(banner->alpha, 1);
    EXPECT_EQ(banner->color, glm::vec4(1)) << "the goal's blink has stopped";
    RunFor(2);
    EXPECT_TRUE(banner->visible);
    EXPECT_LT(banner->alpha, 1);
    RunFor(2);
    EXPECT_FALSE(banner->visible);
}

TEST_F(HudTest, APressOrAHeldSlideChoosesTheKeepersSideAPassingMouseDoesNot) {
    StartMatch(GameMode::penalty);
    // The gestures differ in whether the pointer is down and where it went down. Only those with
    // the pointer down on the button at some moment choose a side.
    enum class Gesture { pass, rest, tap, pressWhereResting, slideHeld };
    struct Case {
        const char* what;
        Gesture gesture;
        bool chooses;
    };
    const Case cases[] = {
        {"a mouse passing over", Gesture::pass, false},
        {"a mouse resting on it", Gesture::rest, false},
        {"a tap on it", Gesture::tap, true},
        {"a press where the mouse rests", Gesture::pressWhereResting, true},
        {"a finger sliding onto it", Gesture::slideHeld, true},
    };
    // A point clear of both buttons, where the pointer waits between cases and where the held
    // slide begins.
    const glm::vec2 away{640, 400};
    for (const Case& c : cases) {
        // Pairs each button with the goal area it must select, so every gesture is tried on both
        // sides.
        for (const auto& [press, side] : {std::pair{hud->btn_LControl, &Area::goalLeft},
                                          std::pair{hud->btn_RControl, &Area::goalRight}}) {
            SCOPED_TRACE(std::string(c.what) + (press == hud->btn_LControl ? " left" : " right"));
            // The case before may have left the mouse resting on a button, so it is moved off
            // before the controls are shown again.
            MoveTo(away);
            GkController* keeper = Game::myTeam->gkPlayer;
            // Clears the previous choice; otherwise a gesture that does nothing would seem to have
            // chosen a side.
            keeper->SelectArea(nullptr);
            GkController::SetCurrent(keeper);
            hud->ShowControls(true);
            // The controls fade in, so the gesture waits until they are fully in place.
            RunFor(2);
            ASSERT_TRUE(press->visible);
            const glm::vec2 on = CentreOf(press);
            // Input is queued by absolute frame number. The current frame has already run, so the
            // first one that can receive an event is the next.
            const int64_t next = engine::Time::frameCount() + 1;
            switch (c.gesture) {
                case Gesture::pass:
                    input.AtFrame(next, engine::InputEvent::PointerMove(on));
                    input.AtFrame(next + 1, engine::InputEvent::PointerMove(away));
                    break;
                case Gesture::rest:
                    input.AtFrame(next, engine::InputEvent::PointerMove(on));
                    break;
                case Gesture::tap:
                    test_support::QueueTap(input, stage, *press);
                    break;
                case Gesture::pressWhereResting:
                    input.AtFrame(next, engine::InputEvent::PointerMove(on));
                    // Five frames of rest come first, so the press arrives on a button the mouse
                    // had already entered, with no new entry to trigger the choice.
                    input.AtFrame(next + 5, engine::InputEvent::PointerDown(on));
                    input.AtFrame(next + 6, engine::InputEvent::PointerUp(on));
                    break;
                case Gesture::slideHeld:
                    // The finger goes down away from the button and reaches it by way of the
                    // halfway point, so the choice must come from sliding on while held, not from
                    // a press on the button.
                    input.AtFrame(next, engine::InputEvent::PointerDown(away));
                    input.AtFrame(next + 1, engine::InputEvent::PointerMove((away + on) * 0.5f));
                    input.AtFrame(next + 2, engine::InputEvent::PointerMove(on));
                    input.AtFrame(next + 3, engine::InputEvent::PointerUp(on));
                    break;
            }
            // Long enough for the longest queue, which ends at next + 6, to be played and its
            // result to show.
            RunFor(0.3f);
            EXPECT_EQ(keeper->selectedArea(), c.chooses ? side : nullptr);
            // Choosing one side hides both buttons, so the keeper cannot be given a second area
            // for the same shot.
            EXPECT_EQ(hud->btn_LControl->visible, !c.chooses) << "the controls go once chosen";
            EXPECT_EQ(hud->btn_RControl->visible, !c.chooses);
            hud->ShowControls(false);
        }
    }
}

TEST_F(HudTest, ControlsHiddenWhileFadingInStayHidden) {
    StartMatch(GameMode::penalty);
    hud->ShowControls(true);
    RunFor(0.5f);
    hud->ShowControls(false);
    // The 2 s is the wait used elsewhere for the controls to appear, so a fade left running would
    // have shown them again by now.
    RunFor(2);
    EXPECT_FALSE(hud->btn_LControl->visible);
    EXPECT_FALSE(hud->btn_RControl->visible);
}

TEST_F(HudTest, PauseFreezesTheGameUntilContinue) {
    StartMatch(GameMode::penalty);
    Tap(hud->btn_pause);
    ASSERT_NE(Menu_Paused::current, nullptr);
    EXPECT_FALSE(hud->isVisible());
    EXPECT_TRUE(Menu_Paused::current->isVisible());
    EXPECT_TRUE(Game::isPause());
    Control* panel = Menu_Paused::current->GetControl("panel");
    EXPECT_LT(panel->alpha, 0.5f);
    // The panel has to finish its fade while the game is paused, so the fade cannot depend on the
    // match clock, which stands still.
    RunFor(2.1f);
    EXPECT_EQ(panel->alpha, 1);

    Tap(Menu_Paused::current->btn_continue);
    EXPECT_FALSE(Menu_Paused::current->isVisible());
    EXPECT_TRUE(hud->isVisible());
    EXPECT_FALSE(Game::isPause());
}

TEST_F(HudTest, EscapePausesDuringPlayAndContinuesOnThePauseScreen) {
    auto pressEscape = [this] {
        const int64_t frame = engine::Time::frameCount() + 1;
        input.AtFrame(frame, engine::InputEvent::KeyDown(engine::Key::Escape));
        input.AtFrame(frame + 1, engine::InputEvent::KeyUp(engine::Key::Escape));
        // The key goes down in the first frame and up in the second; the third lets the result
        // settle before the checks.
        RunFor(3 * kDt);
    };
    ASSERT_NE(Menu_Paused::current, nullptr);
    pressEscape();
    EXPECT_FALSE(Menu_Paused::current->isVisible()) << "the intro has no pause";
    EXPECT_FALSE(Game::isPause());

    StartMatch(GameMode::penalty);
    // The second round shows that a full open and close leaves nothing behind that would block or
    // double the next press. Both the HUD and the pause screen react to the same key, so one press
    // must not be handled by both.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        pressEscape();
        EXPECT_TRUE(Menu_Paused::current->isVisible()) << "one press opens, and only opens";
        EXPECT_FALSE(hud->isVisible());
        EXPECT_TRUE(Game::isPause());
        pressEscape();
        EXPECT_FALSE(Menu_Paused::current->isVisible());
        EXPECT_TRUE(hud->isVisible()) << "one press closes, and only closes";
        EXPECT_FALSE(Game::isPause());
    }
}

TEST_F(HudTest, LosingTheFocusPausesAMatchInPlayAndOnlyThen) {
    auto loseFocus = [this] {
        input.AtFrame(engine::Time::frameCount() + 1, engine::InputEvent::FocusLost());
        RunFor(3 * kDt);
    };
    ASSERT_NE(Menu_Paused::current, nullptr);
    loseFocus();
    EXPECT_FALSE(Menu_Paused::current->isVisible()) << "the intro has no pause";

    StartMatch(GameMode::penalty);
    loseFocus();
    EXPECT_TRUE(Menu_Paused::current->isVisible());
    EXPECT_FALSE(hud->isVisible());
    EXPECT_TRUE(Game::isPause());
    const float paused = engine::Time::time();
    // The focus is lost a second time with the pause screen already open. Unlike Escape, this must
    // not toggle it, and the clock must read exactly the same after the frames in between.
    loseFocus();
    EXPECT_TRUE(Menu_Paused::current->isVisible()) << "looking away again does not continue";
    EXPECT_EQ(engine::Time::time(), paused) << "the match stands still";
    Tap(Menu_Paused::current->btn_continue);
    EXPECT_TRUE(hud->isVisible());
    EXPECT_FALSE(Game::isPause());
}

TEST_F(HudTest, ExitLeavesForTheMenuScene) {
    // Static so that the scene builder, a lambda without captures, can set it.
    static bool menuBuilt = false;
    engine::Scenes::Register("menu", [](engine::Scene&) { menuBuilt = true; });
    StartMatch(GameMode::penalty);
    Tap(hud->btn_pause);
    Tap(Menu_Paused::current->btn_exit);
    // The real menu scene is replaced by an empty one that only notes it was built, so the test
    // needs none of the menu's content.
    EXPECT_TRUE(menuBuilt);
    EXPECT_EQ(engine::Scenes::Get("hud test"), nullptr);
    // Leaving also has to clear the static pointers to the old scene's screens, or the next scene
    // would find screens that no longer exist.
    EXPECT_EQ(Menu_Oyun::current, nullptr);
    EXPECT_EQ(Menu_Paused::current, nullptr);
    EXPECT_EQ(MatchHud::current, nullptr);
}

}  // namespace
}  // namespace hud_test
