// The cloth sleeps once still and wakes when a sphere comes near.

#include <gtest/gtest.h>

#include <array>

#include "content/meshes/goal_net.h"
#include "engine/cloth/cloth.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine_fixture.h"

namespace {

constexpr float kStep = 0.02f;

class ClothSleepTest : public ::testing::Test {
  protected:
    void SetUp() override {
        cloth = scene.CreateObject("net")->AddComponent<engine::Cloth>();
        cloth->Build(*net.mesh, net.pinned);
        engine::Object* ballObject = scene.CreateObject("ball");
        ball = ballObject->AddComponent<engine::SphereCollider>();
        ball->radius = 0.15f;
        ball->enabled = false;
        ballObject->transform().SetPosition({0, 10, 0});
        const std::array spheres = {ball};
        cloth->SetSpheres(spheres);
    }
    void Run(int steps) {
        for (int i = 0; i < steps; ++i) cloth->Simulate(kStep);
    }

    engine::Scene scene{"cloth test"};
    Meshes::GoalNetMesh net = Meshes::GoalNet(Meshes::goal::kClothNetCell);
    engine::Cloth* cloth = nullptr;
    engine::SphereCollider* ball = nullptr;
};

TEST_F(ClothSleepTest, SettlesThenSleepsWithoutMoving) {
    EXPECT_FALSE(cloth->asleep());
    Run(500);
    ASSERT_TRUE(cloth->asleep());
    const glm::vec3 before = cloth->position(cloth->pointCount() / 2);
    Run(10);
    EXPECT_EQ(cloth->position(cloth->pointCount() / 2), before);
}

TEST_F(ClothSleepTest, WakesForANearSphereAndBulges) {
    Run(500);
    ASSERT_TRUE(cloth->asleep());
    const int middle = int(net.back.At(net.back.rows / 2, net.back.columns / 2));
    const glm::vec3 settled = cloth->position(middle);
    // Into the back from inside the goal.
    ball->transform().SetPosition(settled - glm::vec3(0.3f, 0, 0));
    Run(1);
    ball->transform().SetPosition(settled + glm::vec3(0.1f, 0, 0));
    Run(1);
    EXPECT_FALSE(cloth->asleep());
    EXPECT_GT(glm::distance(cloth->position(middle), settled), 0.05f);
    for (const uint32_t p : net.pinned) {
        EXPECT_EQ(cloth->position(int(p)), cloth->restPosition(int(p)));
    }
    // The drawn mesh has the moved points, with normals made from them, not the rest shape's.
    const engine::Mesh& drawn = *cloth->mesh();
    engine::Mesh remade;
    remade.SetVertices(drawn.vertices());
    remade.SetIndices(drawn.indices());
    remade.RecalculateNormals();
    EXPECT_EQ(drawn.vertices()[size_t(middle)].position, cloth->position(middle));
    EXPECT_GT(glm::distance(drawn.vertices()[size_t(middle)].normal,
                            net.mesh->vertices()[size_t(middle)].normal),
              1e-3f);
    for (size_t i = 0; i < remade.vertices().size(); ++i) {
        ASSERT_EQ(drawn.vertices()[i].normal, remade.vertices()[i].normal) << "vertex " << i;
    }
}

TEST_F(ClothSleepTest, ChangedSettingsAndResetWake) {
    Run(500);
    ASSERT_TRUE(cloth->asleep());
    cloth->settings.gravity = {0, -5, 0};
    Run(1);
    EXPECT_FALSE(cloth->asleep());
    Run(500);
    ASSERT_TRUE(cloth->asleep());
    cloth->Reset();
    EXPECT_FALSE(cloth->asleep());
    EXPECT_EQ(cloth->position(0), cloth->restPosition(0));
}

// After a reset the cloth replays its first settle: step for step what a new one does, and
// it simulates again from where a sphere comes near.
TEST_F(ClothSleepTest, ASettleAfterAResetMatchesTheFirst) {
    engine::Cloth* fresh = scene.CreateObject("fresh net")->AddComponent<engine::Cloth>();
    fresh->Build(*net.mesh, net.pinned);
    const std::array spheres = {ball};
    fresh->SetSpheres(spheres);
    Run(500);
    ASSERT_TRUE(cloth->asleep());
    cloth->Reset();
    const int middle = int(net.back.At(net.back.rows / 2, net.back.columns / 2));
    for (int step = 0; step < 300; ++step) {
        if (step == 120) ball->transform().SetPosition(cloth->position(middle));
        cloth->Simulate(kStep);
        fresh->Simulate(kStep);
        for (int i = 0; i < cloth->pointCount(); ++i) {
            ASSERT_EQ(cloth->position(i), fresh->position(i)) << "point " << i << ", step " << step;
        }
        ASSERT_EQ(cloth->asleep(), fresh->asleep()) << "step " << step;
    }
}

// The loop's steps are put off until the cloth or its mesh is read; what is read is what
// stepping at once leaves, through moving spheres, changed settings and a reset.
class QueuedClothTest : public engine::test::LoopTest {};

TEST_F(QueuedClothTest, ReadsMatchAClothSteppedAtOnce) {
    const Meshes::GoalNetMesh net = Meshes::GoalNet(Meshes::goal::kClothNetCell);
    engine::Cloth *queued = nullptr, *direct = nullptr;
    engine::SphereCollider* ball = nullptr;
    LoadBuilt("nets", [&](engine::Scene& s) {
        ball = s.CreateObject("ball")->AddComponent<engine::SphereCollider>();
        ball->radius = 0.15f;
        ball->enabled = false;
        const std::array spheres = {ball};
        for (engine::Cloth** cloth : {&queued, &direct}) {
            *cloth = s.CreateObject("net")->AddComponent<engine::Cloth>();
            (*cloth)->Build(*net.mesh, net.pinned);
            (*cloth)->SetSpheres(spheres);
        }
        direct->enabled = false;  // stepped by hand only
    });
    loop->RunFrame();
    queued->Reset();
    direct->Reset();
    const int middle = int(net.back.At(net.back.rows / 2, net.back.columns / 2));
    const glm::vec3 target = queued->restPosition(middle);
    auto expectSame = [&](int frame) {
        ASSERT_EQ(queued->asleep(), direct->asleep()) << "frame " << frame;
        const auto& drawn = queued->mesh()->vertices();
        const auto& expected = direct->mesh()->vertices();
        for (int i = 0; i < queued->pointCount(); ++i) {
            ASSERT_EQ(queued->position(i), direct->position(i))
                << "point " << i << ", frame " << frame;
            ASSERT_EQ(drawn[size_t(i)].position, expected[size_t(i)].position) << "point " << i;
            ASSERT_EQ(drawn[size_t(i)].normal, expected[size_t(i)].normal) << "point " << i;
        }
    };
    for (int frame = 0; frame < 400; ++frame) {
        // Through the back twice, once with the sweep off and once under other gravity.
        const float t = float(frame % 200) / 20.0f;
        ball->transform().SetPosition(target + glm::vec3(t - 1.0f, 0, 0));
        if (frame == 150) {
            for (engine::Cloth* c : {queued, direct}) c->continuousCollision = false;
        }
        if (frame == 230) {
            for (engine::Cloth* c : {queued, direct}) c->settings.gravity = {0, -4, 0};
        }
        if (frame == 300) {
            queued->Reset();
            direct->Reset();
        }
        loop->RunFrame();
        direct->Simulate(engine::Time::fixedDeltaTime());
        // Read now and then: the steps between run on the read.
        if (frame % 97 == 0 || frame == 399) expectSame(frame);
    }
}

}  // namespace
