// The challenge's flow on the shipped scene and levels: which balls count, how a level ends
// (passed early, on the clock, game over), a retry, the adverts between levels and the best
// result the end screen keeps.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/gui/label.h"
#include "engine/physics/collider.h"
#include "match/gk_controller.h"
#include "match/goal.h"
#include "modes/challenge/block_controller.h"
#include "modes/challenge/challenge_fixture.h"
#include "modes/challenge/menu_end_game.h"
#include "modes/challenge/menu_end_level.h"
#include "modes/challenge/menu_oyun2.h"
#include "modes/freekick/menu_paused.h"
#include "services/ads.h"

namespace challenge_test {
namespace {

// Plays the challenge through its real scene, controller and screens, and reads the outcome from
// the current Level, the screens' labels and the stored best. Most tests start the challenge, wait
// for a ball at rest, then shoot or set the level's counters by hand to bring an ending close. The
// order matters: a shot needs a resting ball, and WaitForBall accepts none while the game is
// paused, as it is behind an end screen. The level, the target and obstacle lists and the screens
// are static, so they are fetched again after a load or a level change.
std::string TextOf(const engine::gui::Control* control) {
    const auto* label = dynamic_cast<const engine::gui::Label*>(control);
    return label ? label->text() : "";
}

bool Shown(const BaseGUIMenu* screen) {
    return screen && screen->isVisible();
}

TEST_F(ChallengeTest, TheShippedSceneHasSpotsForEveryTargetAndObstacleWhereABallCanReachThem) {
    StartChallenge();
    // A set is six targets, and an obstacle level stands six obstacles, each on a spot of its own,
    // so fewer than six spots could not hold them.
    ASSERT_GE(challenge->targetSpots().size(), 6u);
    ASSERT_GE(challenge->blockSpots().size(), 6u);
    const Goal* goal = Goal::current;
    for (const engine::Transform* spot : challenge->targetSpots()) {
        const glm::vec3 p = spot->position();
        SCOPED_TRACE(::testing::Message() << p.x << " " << p.y << " " << p.z);
        // The goal's centre is a point on the ground plane: its y is the world's z, its x the
        // world's x.
        EXPECT_LT(std::abs(p.z - goal->center.y), Pitch::kPostZ) << "between the posts";
        EXPECT_GT(p.y, Ball::radius);
        EXPECT_LT(p.y, Pitch::kShotBarHeight) << "under the bar";
        EXPECT_NEAR(p.x, goal->center.x, 0.5f) << "on the goal line";
    }
    for (const engine::Transform* spot : challenge->blockSpots()) {
        const glm::vec3 p = spot->position();
        EXPECT_LT(p.x, goal->center.x - 2) << "in front of the goal";
        EXPECT_GT(p.x, goal->center.x - 12) << "short of the nearest shooting spot";
    }
}

TEST_F(ChallengeTest, ABallThatHitsATargetIsKeptAndAMissUsesOneUp) {
    StartChallenge();
    Level* level = Level::current;
    ASSERT_EQ(level->num, 1);
    TargetController* target = StandingTarget();
    ASSERT_NE(target, nullptr);
    ShootAt(target->position());
    PlayOut();
    // The ball may take another target behind or beside the one aimed at.
    EXPECT_GE(level->targetCount, 1);
    // A target is worth at least one point, so the score cannot fall below the number of targets
    // hit.
    EXPECT_GE(level->score, level->targetCount);
    EXPECT_EQ(level->ballCount, level->ballLimit) << "a hit does not use up a ball";
    EXPECT_EQ(TextOf(Menu_Oyun2::current->c_score->Find("text")),
              std::to_string(level->score) + " P");

    ASSERT_TRUE(WaitForBall());
    Miss();
    PlayOut();
    EXPECT_EQ(level->ballCount, level->ballLimit - 1);
    EXPECT_EQ(TextOf(Menu_Oyun2::current->c_ball->Find("text")),
              std::to_string(level->ballLimit - 1) + " / " + std::to_string(level->ballLimit));
    // Hit and miss both count as shots; only the miss took a ball.
    EXPECT_EQ(level->shotCount, 2);
}

TEST_F(ChallengeTest, OnlyABallInPlayThatNoPlayerTouchedTakesATarget) {
    StartChallenge();
    TargetController* target = StandingTarget();
    ASSERT_NE(target, nullptr);
    Ball* ball = Game::ball();
    struct Case {
        bool active, touchedByPlayer, counts;
    };
    // The case that counts comes last, because the two before it need the count still at 0 and the
    // target not yet taken.
    for (const Case c :
         {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
        ball->isActive = c.active;
        ball->playerCollision = c.touchedByPlayer;
        target->Hit(*ball);
        EXPECT_EQ(Level::current->targetCount, c.counts ? 1 : 0)
            << "active " << c.active << ", touched " << c.touchedByPlayer;
    }
}

TEST_F(ChallengeTest, TheSixthHitOfASetPutsUpAFreshSet) {
    StartChallenge();
    Ball* ball = Game::ball();
    // A copy, since the hits change TargetController::objects and the sixth fills it with new
    // targets while the loop below is still running.
    const std::vector<TargetController*> first = TargetController::objects;
    ASSERT_EQ(first.size(), 6u);
    for (TargetController* target : first) target->Hit(*ball);
    EXPECT_EQ(Level::current->targetCount, 6);
    // A full set is worth 10 points: three targets of one point, two of two and one of three.
    EXPECT_EQ(Level::current->score, 3 * 1 + 2 * 2 + 1 * 3);
    ASSERT_EQ(TargetController::objects.size(), 6u);
    // A target that has been hit is marked isDestroy, so one left over from the old set would show
    // up here.
    for (TargetController* target : TargetController::objects) EXPECT_FALSE(target->isDestroy);
}

TEST_F(ChallengeTest, RunningOutOfBallsPassesAtOnceWithTheQuotaMetAndIsGameOverWithout) {
    for (const bool quotaMet : {true, false}) {
        SCOPED_TRACE(quotaMet ? "quota met" : "quota not met");
        StartChallenge();
        Level* level = Level::current;
        // One ball left makes the next miss the last. The counter is set by hand, which spares the
        // test playing out the whole supply.
        level->ballCount = 1;
        // One target short is the closest a level can come to its quota and still be lost.
        level->targetCount = quotaMet ? level->targetLimit : level->targetLimit - 1;
        Miss();
        PlayOut();
        EXPECT_GT(Menu_Oyun2::current->remainingTime(), 30) << "long before the clock ends";
        EXPECT_EQ(Shown(Menu_EndLevel::current), quotaMet);
        EXPECT_EQ(Shown(Menu_EndGame::current), !quotaMet);
        EXPECT_TRUE(Game::isPause());
        if (!quotaMet) {
            EXPECT_EQ(TextOf(Menu_EndGame::current->title->Find("text")), "Game Over");
            EXPECT_TRUE(Menu_EndGame::current->btn_again->visible);
            EXPECT_FALSE(Menu_EndGame::current->btn_restart->visible);
        }
        // The end screen leaves the game paused, and the second pass would wait in vain for its
        // first ball if it stayed so.
        Game::Resume();
    }
}

TEST_F(ChallengeTest, TheClockEndingShortOfTheQuotaIsGameOverWithBallsLeft) {
    StartChallenge();
    const Level* level = Level::current;
    // One second beyond the level's own time, with no shot taken, so that only the clock can have
    // ended it.
    RunFor(level->time + 1);
    EXPECT_TRUE(Shown(Menu_EndGame::current));
    EXPECT_FALSE(Shown(Menu_EndLevel::current));
    EXPECT_EQ(level->ballCount, level->ballLimit);
}

TEST_F(ChallengeTest, AgainAfterGameOverReplaysTheLevelFromTheScoreItWasEnteredWith) {
    StartChallenge();
    Level* first = Level::current;
    // The first level is passed by hand with 20 points, the score the second must be entered with
    // and later return to.
    first->targetCount = first->targetLimit;
    first->score = 20;
    // Called directly in place of waiting for the clock; with the quota met it leads to the
    // end-of-level screen.
    challenge->OnFullTime();
    ASSERT_TRUE(Shown(Menu_EndLevel::current));
    Menu_EndLevel::current->Next_Click();
    ASSERT_TRUE(WaitForBall());
    Level* second = Level::current;
    ASSERT_EQ(second->num, 2);
    EXPECT_EQ(second->score, 20);

    TargetController* target = StandingTarget();
    ASSERT_NE(target, nullptr);
    // Scores something in the second level, so that the retry has points to take back.
    target->Hit(*Game::ball());
    ASSERT_GT(second->score, 20);
    second->ballCount = 1;
    ASSERT_TRUE(WaitForBall());
    Miss();
    PlayOut();
    ASSERT_TRUE(Shown(Menu_EndGame::current));

    Menu_EndGame::current->Again_Click();
    ASSERT_TRUE(WaitForBall());
    // A retry reuses the same Level object and resets its counters, so a pointer held from before
    // stays good.
    EXPECT_EQ(Level::current, second);
    EXPECT_EQ(second->score, 20);
    EXPECT_EQ(second->ballCount, second->ballLimit);
    EXPECT_EQ(second->targetCount, 0);
    EXPECT_EQ(TextOf(Menu_Oyun2::current->c_score->Find("text")), "20 P");
    EXPECT_EQ(TextOf(Menu_Oyun2::current->txt_level), "Lev 2 / 10");
}

// Holds each advert until the test ends it, noting the zone and the level then current.
class HeldAds : public AdsService {
  public:
    struct Asked {
        AdsZone zone;
        int level;
    };
    // Every request in order, so that a test can check both how many adverts were asked for and
    // when.
    std::vector<Asked> asked;
    // The game's continuation, held here until End; nothing that waits for the advert goes on
    // before it is called.
    AdsCallback pending;

    // Always ready, so that an advert is never passed over for want of one to show.
    bool IsReady(AdsZone) override { return true; }
    void Show(AdsZone zone, AdsCallback done) override {
        // Level 0 stands for no level being current; real levels are numbered from 1.
        asked.push_back({zone, Level::current ? Level::current->num : 0});
        pending = std::move(done);
    }
    void End() {
        // The callback is taken out and pending emptied before the call. A second End then does
        // nothing, and an advert asked for from inside the callback is not wiped out afterwards.
        AdsCallback done = std::move(pending);
        pending = nullptr;
        if (done) done(AdsResult::finished);
    }
};

TEST_F(ChallengeTest, AnAdvertComesAfterTheThirdLevelAndBeforeARetryOfAPassedLevel) {
    HeldAds ads;
    Ads::Use(&ads);
    StartChallenge();
    for (int passed = 1; passed <= 3; ++passed) {
        Level::current->targetCount = Level::current->targetLimit;
        challenge->OnFullTime();
        ASSERT_TRUE(Shown(Menu_EndLevel::current)) << "level " << passed;
        Menu_EndLevel::current->Next_Click();
        // After the third level no ball is awaited: Next_Click has asked for an advert, and the
        // fourth level starts only when that ends.
        if (passed < 3) {
            EXPECT_TRUE(ads.asked.empty()) << "no advert after level " << passed;
            ASSERT_TRUE(WaitForBall());
        }
    }
    ASSERT_EQ(ads.asked.size(), 1u);
    EXPECT_EQ(ads.asked[0].zone, AdsZone::video);
    EXPECT_EQ(ads.asked[0].level, 3);
    // Two seconds of running frames give the next level time to start, were it not held back.
    RunFor(2);
    EXPECT_EQ(Level::current->num, 3) << "the next level waits for the advert";
    ads.End();
    ASSERT_TRUE(WaitForBall());
    EXPECT_EQ(Level::current->num, 4);

    // The fourth level is passed too, since the advert before a retry belongs to the end-of-level
    // screen, where the level has already been won.
    Level::current->targetCount = Level::current->targetLimit;
    challenge->OnFullTime();
    ASSERT_TRUE(Shown(Menu_EndLevel::current));
    Menu_EndLevel::current->Again_Click();
    ASSERT_EQ(ads.asked.size(), 2u);
    EXPECT_EQ(ads.asked[1].zone, AdsZone::rewardedVideo);
    EXPECT_TRUE(Shown(Menu_EndLevel::current)) << "the retry waits for the advert";
    ads.End();
    ASSERT_TRUE(WaitForBall());
    EXPECT_EQ(Level::current->num, 4);
    EXPECT_EQ(Level::current->targetCount, 0);
    // The service is a local of this test, so the pointer to it must be given up before it goes
    // out of scope.
    Ads::Use(nullptr);
}

TEST_F(ChallengeTest, TheGameOverScreenShowsTheBestBeforeAndAfterThisScore) {
    // The best to beat is in place before the challenge starts: 3 points at level 1, which the 7
    // points below replace.
    HSGameData::current = std::make_shared<HSGameData>();
    HSGameData::current->score = 3;
    HSGameData::current->level = 1;
    StartChallenge();
    Level* level = Level::current;
    level->score = 7;
    level->ballCount = 1;
    Miss();
    PlayOut();
    ASSERT_TRUE(Shown(Menu_EndGame::current));
    EXPECT_EQ(TextOf(Menu_EndGame::current->score), "Score : 7 P");
    // The old score has to be read before the new one is saved; the other way round both labels
    // would show 7.
    EXPECT_EQ(TextOf(Menu_EndGame::current->old_score), "Old Score : 3 P");
    EXPECT_EQ(TextOf(Menu_EndGame::current->best_score), "Best Score : 7 P");
    // Dropping the object in memory makes the check below read what Load brings back, not what the
    // end screen changed.
    HSGameData::current = nullptr;
    HSGameData::Load();
    EXPECT_EQ(HSGameData::current->score, 7) << "kept in game_hs";
}

TEST_F(ChallengeTest, KeeperLevelsPutTheKeeperOnHisLineFacingThePitchAndHandHimEachShot) {
    StartChallenge();
    EXPECT_EQ(GkController::current, nullptr) << "level 1 has no keeper";
    // Jumps straight to a level with a keeper; the running scene sets itself up for it, without
    // another load.
    Level::SetLevel(5);
    ASSERT_TRUE(WaitForBall());
    GkController* keeper = GkController::current;
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper, challenge->keeper());
    const Goal* goal = Goal::current;
    EXPECT_LT(glm::distance(keeper->position2d(), goal->gkPoint), 0.3f);
    // For unit vectors a dot product above 0.9 means within about 26 degrees of straight out from
    // the goal.
    EXPECT_GT(glm::dot(keeper->lookDirection2d(), goal->direction), 0.9f);
    EXPECT_FALSE(keeper->isReady());
    // Even a shot far wide is handed to the keeper, so being ready does not depend on where the
    // ball is going.
    Miss();
    RunFor(0.1f);
    EXPECT_TRUE(keeper->isReady()) << "the keeper has been handed the shot";
}

TEST_F(ChallengeTest, ObstacleLevelsStandSixObstaclesOnSpotsOfTheirOwnThatAShotKnocksOut) {
    StartChallenge();
    EXPECT_TRUE(BlockController::objects.empty()) << "level 1 has no obstacles";
    Level::SetLevel(3);
    ASSERT_TRUE(WaitForBall());
    // A copy of the list, which shrinks once an obstacle is knocked out.
    const std::vector<BlockController*> blocks = BlockController::objects;
    ASSERT_EQ(blocks.size(), 6u);
    std::set<const engine::Object*> spots;
    // Each obstacle hangs under its spot, so six different parents mean that no two share one.
    for (const BlockController* block : blocks) spots.insert(block->object().parent());
    EXPECT_EQ(spots.size(), 6u);
    int models = 0;
    // The comparison adds 0 or 1, which counts the obstacles of the model type: one among the six.
    for (const BlockController* block : blocks) models += block->type == BlockType::model;
    EXPECT_EQ(models, 1);

    BlockController* block = blocks.front();
    ShootAt(block->position() + glm::vec3(0, 0.2f, 0));
    RunFor(0.8f);
    // A knocked obstacle first goes inactive and stays in the list for a moment. This is the last
    // look at the pointer, because the object is destroyed during the next run.
    EXPECT_FALSE(block->isActive) << "knocked out by the ball";
    RunFor(1.2f);
    EXPECT_EQ(BlockController::objects.size(), 5u) << "and gone a second later";
}

TEST_F(ChallengeTest, TheBackKeyPausesAndLeavingFromThePauseKeepsANewBest) {
    StartChallenge();
    Level::current->score = 9;
    const int64_t next = engine::Time::frameCount() + 1;
    // Input is queued by frame number: the key goes down in the next frame and up in the one
    // after, as a short press would.
    input.AtFrame(next, engine::InputEvent::KeyDown(engine::Key::Escape));
    input.AtFrame(next + 1, engine::InputEvent::KeyUp(engine::Key::Escape));
    RunFor(0.1f);
    ASSERT_TRUE(Shown(Menu_Paused::current));
    EXPECT_TRUE(Game::isPause());
    EXPECT_FALSE(Shown(Menu_Oyun2::current));
    const float left = Menu_Oyun2::current->remainingTime();
    RunFor(1);
    // Compared exactly, since a stopped clock loses not even a rounding error.
    EXPECT_EQ(Menu_Oyun2::current->remainingTime(), left) << "the clock stops with the game";

    Menu_Paused::current->Exit_Click();
    HSGameData::current = nullptr;
    HSGameData::Load();
    EXPECT_EQ(HSGameData::current->score, 9);
    EXPECT_EQ(HSGameData::current->level, 1);
}

}  // namespace
}  // namespace challenge_test
