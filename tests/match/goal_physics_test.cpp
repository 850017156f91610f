// The goal stopping real shots: the net's colliders hold the ball inside, the frame sends it
// back with its own name, and the cloth bulges where it was hit.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "goal_fixture.h"

namespace goal_test {
namespace {

// Signed distance of p beyond the inner face of a net collider (positive: behind it).
float BeyondFace(const GoalCollider& collider, const glm::vec3& p, const glm::vec3& outward) {
    const glm::vec3 normal = engine::EulerToQuat(collider.rotation) * outward;
    const glm::vec3 face =
        collider.center - normal * glm::dot(glm::abs(outward), collider.size) * 0.5f;
    return glm::dot(p - face, normal);
}

struct Face {
    const char* name;
    glm::vec3 outward;  // in the collider's own axes
};
const Face kNetFaces[] = {{"collider04", {1, 0, 0}},
                          {"collider05", {0, 0, -1}},
                          {"collider06", {0, 0, 1}},
                          {"collider07", {0, 1, 0}}};

TEST_F(GoalTest, FastShotsEndInsideTheNet) {
    const glm::vec3 targets[] = {{55, 1.2f, 0}, {55, 0.3f, 2.8f}, {55, 1.8f, -2.0f}, {55, 0.2f, 0}};
    for (const glm::vec3& target : targets) {
        const std::string label =
            "shot at (" + std::to_string(target.y) + ", " + std::to_string(target.z) + ")";
        Shoot(kPenaltySpot, target, 30);
        for (int frame = 0; frame < 200; ++frame) {
            loop->RunFrame();
            // Beyond the goal line the faces' planes mean nothing.
            if (ball->position().x < 55.1f) continue;
            for (const Face& face : kNetFaces) {
                const GoalCollider* collider = layout.Find(face.name);
                ASSERT_NE(collider, nullptr);
                ASSERT_LT(BeyondFace(*collider, ball->position(), face.outward), 0)
                    << label << ": the ball went through " << face.name << " at frame " << frame;
            }
        }
        // The net kills the shot: the ball drops at the goal, at most three metres out
        // where the sloping back and the grass bounce it.
        const glm::vec3 p = ball->position();
        EXPECT_GT(p.x, 52) << label;
        EXPECT_LT(std::abs(p.z), 3.75f) << label;
        EXPECT_LT(glm::length(ball->velocity()), 2.5f) << label;
        goal->ResetCloth();
    }
}

struct FrameShot {
    const char* collider;
    glm::vec3 from;
    float speed;
};

TEST_F(GoalTest, ShotsAtTheFrameRingAndComeBack) {
    const FrameShot shots[] = {{"collider01", {53.5f, 1, -3.75f}, 20},
                               {"collider02", {53.5f, 1, 3.75f}, 20},
                               {"collider03", {53.5f, 2.5f, 0}, 20},
                               {"collider02", {50, 1, 3.75f}, 30}};
    for (const FrameShot& shot : shots) {
        const std::string label = std::string(shot.collider) + " at " + std::to_string(shot.speed);
        Kick(shot.from, {shot.speed, 0, 0});
        Run(10);
        EXPECT_EQ(contacts->names, std::vector<std::string>{shot.collider}) << label;
        EXPECT_TRUE(ball->mAudio->isPlaying()) << label;
        EXPECT_EQ(ball->mAudio->playingClip(), ball->clipPole) << label;
        EXPECT_LT(ball->velocity().x, 0) << label << ": the ball was not sent back";
        EXPECT_LE(ball->speed(), 10.01f) << label;
    }
}

TEST_F(GoalTest, NetBulgesWhereHitAndPinsHold) {
    const glm::vec3 target(55, 1.2f, 1.0f);
    Shoot(kPenaltySpot, target, 25);
    // The back's outward normal, and where the shot meets the back's rest plane.
    const glm::vec3 out = glm::normalize(glm::vec3(2.47f, 1, 0));
    const Meshes::NetGrid& back = Net().back;
    float deepest = 0;
    glm::vec3 deepestAt(0);
    for (int frame = 0; frame < 40; ++frame) {
        loop->RunFrame();
        for (int row = 1; row + 1 < back.rows; ++row) {
            for (int column = 1; column + 1 < back.columns; ++column) {
                const int i = int(back.At(row, column));
                const float behind = glm::dot(cloth().position(i) - cloth().restPosition(i), out);
                if (behind > deepest) {
                    deepest = behind;
                    deepestAt = cloth().restPosition(i);
                }
            }
        }
    }
    EXPECT_GT(deepest, 0.1f) << "the net did not bulge";
    EXPECT_LT(std::abs(deepestAt.z - target.z), 1.0f) << "bulged away from the hit";
    for (const uint32_t p : Net().pinned) {
        EXPECT_EQ(cloth().position(int(p)), cloth().restPosition(int(p)));
    }
    goal->ResetCloth();
    for (int i = 0; i < cloth().pointCount(); ++i) {
        ASSERT_EQ(cloth().position(i), cloth().restPosition(i));
    }
}

TEST_F(GoalTest, RepeatedHitsNeverBlowTheNetUp) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-3.4f, 3.4f), up(0.2f, 2.2f), speed(5, 35);
    const float reach = cloth().settings.maxReach + 1e-4f;
    for (const bool continuous : {true, false}) {
        goal->SetCollisionMode(continuous);
        for (int shot = 0; shot < 12; ++shot) {
            Shoot(kPenaltySpot, {55, up(random), across(random)}, speed(random));
            for (int frame = 0; frame < 60; ++frame) {
                loop->RunFrame();
                for (int i = 0; i < cloth().pointCount(); i += 3) {
                    ASSERT_LE(glm::distance(cloth().position(i), cloth().restPosition(i)), reach);
                }
            }
        }
    }
}

}  // namespace
}  // namespace goal_test
