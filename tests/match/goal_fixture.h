#pragma once
// A pitch and the physical goal at x = +55 in a scene run by the real loop and physics, and a
// ball with the contact rules and a skin sphere for the net to feel.

#include <gtest/gtest.h>

#include <memory>

#include "content/meshes/goal_net.h"
#include "engine/app_loop.h"
#include "engine/cloth/cloth.h"
#include "engine/physics/ball_physics.h"
#include "engine/physics/physics.h"
#include "engine/physics/plane_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "match/ball_contact.h"
#include "match/goal_setup.h"

namespace goal_test {

// A little bigger than the ball, so the net shows the ball's print rather than cutting it.
constexpr float kSkinRadius = 0.15f;
constexpr glm::vec3 kPenaltySpot{44, 0.13f, 0};

struct TestBall {
    engine::Object* object = nullptr;
    engine::Rigidbody* body = nullptr;
    BallContactRules* rules = nullptr;
    engine::SphereCollider* skin = nullptr;

    glm::vec3 position() const { return object->transform().position(); }
};

class GoalTest : public ::testing::Test {
  protected:
    GoalTest() {
        engine::LoopSettings settings;
        settings.fixedFrameDelta = engine::Time::fixedDeltaTime();
        loop = std::make_unique<engine::AppLoop>(settings);
        loop->SetPhysics(&physics);
        layout = LoadGoalLayout().value_or(GoalLayout{});
        engine::Scenes::Register("goal test", [this](engine::Scene& scene) {
            scene.CreateObject("Terrain")->AddComponent<engine::PlaneCollider>()->material =
                ballPhysics.grass;
            goal = AddGoalPhysics(*scene.CreateObject("goal"), Net(), layout);
            ball = MakeBall(scene);
            goal->DefineBall(ball.skin);
        });
        engine::Scenes::Load("goal test");
        loop->RunFrame();
    }

    static const Meshes::GoalNetMesh& Net() {
        static const Meshes::GoalNetMesh net = Meshes::GoalNet(Meshes::goal::kClothNetCell);
        return net;
    }

    TestBall MakeBall(engine::Scene& scene) {
        TestBall b;
        b.object = scene.CreateObject("ball");
        b.object->transform().SetPosition(kPenaltySpot);
        auto* collider = b.object->AddComponent<engine::SphereCollider>();
        b.body = b.object->AddComponent<engine::Rigidbody>();
        ballPhysics.ApplyTo(*b.body, *collider);
        b.body->isKinematic = true;
        b.rules = b.object->AddComponent<BallContactRules>();
        engine::Object* skin = scene.CreateObject("skin", b.object);
        b.skin = skin->AddComponent<engine::SphereCollider>();
        b.skin->radius = kSkinRadius;
        b.skin->enabled = false;
        return b;
    }

    void Kick(const glm::vec3& from, const glm::vec3& velocity) {
        ball.body->isKinematic = true;
        ball.object->transform().SetPosition(from);
        loop->RunFrame();
        ball.body->isKinematic = false;
        ball.body->SetVelocity(velocity);
        ball.body->SetAngularVelocity(glm::vec3(0));
        ball.rules->lastCollider.clear();
        ball.rules->poleSounds = 0;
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

    engine::BallPhysics ballPhysics;
    engine::Physics physics;
    std::unique_ptr<engine::AppLoop> loop;
    GoalLayout layout;
    Goal* goal = nullptr;
    TestBall ball;
};

}  // namespace goal_test
