#pragma once
// A pitch and the physical goal at x = +55 in a scene run by the real loop and physics, and the
// match ball made from its template, whose skin the net feels.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/meshes/goal_net.h"
#include "content/sounds/register.h"
#include "engine/app_loop.h"
#include "engine/audio/audio_source.h"
#include "engine/cloth/cloth.h"
#include "engine/physics/physics.h"
#include "engine/physics/plane_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "match/ball.h"
#include "match/ball_physics.h"
#include "match/geom.h"
#include "match/goal_setup.h"

namespace goal_test {

constexpr glm::vec3 kPenaltySpot{44, 0.13f, 0};

// Notes the names of what the ball touches.
class ContactLog : public engine::Component {
  public:
    std::vector<std::string> names;

  protected:
    void OnCollisionEnter(const engine::Collision& collision) override {
        names.push_back(collision.otherName);
    }
};

class GoalTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        Sounds::RegisterSoundGenerators();
        RegisterBallTemplate();
    }

    GoalTest() {
        Ball::ClearRegistry();
        engine::LoopSettings settings;
        settings.fixedFrameDelta = engine::Time::fixedDeltaTime();
        loop = std::make_unique<engine::AppLoop>(settings);
        loop->SetPhysics(&physics);
        layout = LoadGoalLayout().value_or(GoalLayout{});
        engine::Scenes::Register("goal test", [this](engine::Scene& scene) {
            scene.CreateObject("Terrain")->AddComponent<engine::PlaneCollider>()->material =
                ballPhysics.grass;
            goal = AddGoalPhysics(*scene.CreateObject("goal"), Net(), layout);
            ball = Ball::Create(scene, 1, false);
            contacts = ball->AddComponent<ContactLog>();
        });
        engine::Scenes::Load("goal test");
        loop->RunFrame();
        // Now that the goal is up, the net feels the current ball.
        Ball::SetCurrent(ball);
        ball->SetPosition(kPenaltySpot);
    }

    static const Meshes::GoalNetMesh& Net() {
        static const Meshes::GoalNetMesh net = Meshes::GoalNet(Meshes::goal::kClothNetCell);
        return net;
    }

    void Kick(const glm::vec3& from, const glm::vec3& velocity) {
        ball->SetKinematic(true);
        ball->SetPosition(from);
        loop->RunFrame();
        ball->Shot(Geom::Normalize(velocity), glm::length(velocity), false, false);
        ball->mAudio->Stop();
        contacts->names.clear();
    }
    // Straight at the target from the spot at the speed, aimed a little high for the drop.
    void Shoot(const glm::vec3& from, const glm::vec3& target, float speed) {
        const glm::vec3 d = glm::normalize(target - from);
        const float flight = glm::distance(target, from) / speed;
        Kick(from, d * speed + glm::vec3(0, 0.5f * 9.81f * flight, 0));
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) loop->RunFrame();
    }

    engine::Cloth& cloth() const { return *goal->netCloth; }

    BallPhysics ballPhysics;
    engine::Physics physics;
    std::unique_ptr<engine::AppLoop> loop;
    GoalLayout layout;
    Goal* goal = nullptr;
    Ball* ball = nullptr;
    ContactLog* contacts = nullptr;
};

}  // namespace goal_test
