#pragma once
// The target challenge as the game plays it: the stadium with "game2" and its screens on top,
// headless, with physics, through the starting banner to the first ball at rest. Shots are
// handed to the controller as a finished swipe would hand them.

#include <memory>

#include "competition/hs_game_data.h"
#include "match/ball.h"
#include "modes/challenge/game2.h"
#include "modes/challenge/game2_scene.h"
#include "modes/challenge/level.h"
#include "modes/challenge/target_controller.h"
#include "stadium/stadium_fixture.h"

namespace challenge_test {

class ChallengeTest : public stadium_test::StadiumTest {
  protected:
    ChallengeTest() {
        engine::Scenes::Register(kGame2SceneName, [this](engine::Scene& scene) {
            engine::Object* host = scene.CreateObject("gui");
            host->AddComponent<GuiHost>(stage);
            host->AddComponent<JQ>();
            BuildGame2Scene(scene, stage);
            CreateWindowObject(scene, stage, "ui/scene_pass")->AddComponent<ScenePass>();
            CreateWindowObject(scene, stage, "ui/dialog")->AddComponent<Dialog>();
            CreateWindowObject(scene, stage, "ui/loading")->AddComponent<Loading>();
        });
        HSGameData::current = nullptr;
    }
    ~ChallengeTest() override { HSGameData::current = nullptr; }

    void StartChallenge() {
        Game::mode = GameMode::shootout;
        Game::matchMode = MatchMode::hs;
        LoadStadium(kGame2SceneName);
        challenge = dynamic_cast<Game2*>(Game::current);
        ASSERT_NE(challenge, nullptr);
        ASSERT_TRUE(WaitForBall()) << "the first ball comes to rest in front of the camera";
    }

    // Until the next ball rests, ready to be swiped; false after the time.
    bool WaitForBall(float seconds = 10) {
        for (float t = 0; t < seconds; t += kDt) {
            if (Level::current && !Game::isPause() && !challenge->isGameEnd &&
                challenge->state == ShotState::none && challenge->PointerIsShowing(Pointer::ball))
                return true;
            loop->RunFrame();
        }
        return false;
    }

    // A target that has come up; null when none does in time.
    TargetController* StandingTarget() {
        for (float t = 0; t < 2; t += kDt) {
            for (TargetController* target : TargetController::objects) {
                if (target->mCollider && target->mCollider->enabled) return target;
            }
            loop->RunFrame();
        }
        return nullptr;
    }

    void ShootAt(const glm::vec3& point) {
        Ball* ball = Game::ball();
        ASSERT_NE(ball, nullptr);
        challenge->DoShooting(
            challenge->CreateShootoutInfo({}, ball->position(), point, challenge->maxShotSpeed));
    }
    // Wide of the goal and out of play: no target can be hit.
    void Miss() { ShootAt({Pitch::kGoalLineX, 1, 12}); }
    // The shot is played out and the next ball comes (or the level ends).
    void PlayOut() { RunFor(1.2f); }

    Game2* challenge = nullptr;
};

}  // namespace challenge_test
