/*
 * Checks rays and swept spheres, asked of the whole physics world or of a single collider. The
 * fixture puts a trigger in front of a solid wall on the same line, over the pitch, so a cast
 * along x tells whether triggers are skipped and whether the closest hit wins. No test here calls
 * Step, so the casts have to work from the poses and switches as the test left them.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace engine::test {
namespace {

class Raycasts : public PhysicsTest {
  protected:
    Raycasts() {
        Pitch();
        // The near face is at 5 - 0.5 = 4.5, and the target's below is at 2 - 0.1 = 1.9.
        wall = Box("wall", {5, 1, 0}, {1, 2, 2});
        target = Box("target", {2, 1, 0}, {0.2f, 0.2f, 0.2f});
        target->isTrigger = true;
    }
    BoxCollider* wall;
    BoxCollider* target;
};

TEST_F(Raycasts, WorldCastsFindTheClosestColliderAtItsDistance) {
    struct Case {
        const char* label;
        Ray ray;
        float radius;  // 0: a ray
        float maxDistance;
        bool hitTriggers;
        const char* expected;  // null: no hit
        float distance;
    };
    // A sphere stops its radius earlier than a ray: 4.5 - 0.13 = 4.37. The ray down to the pitch
    // has a direction of length 2 but expects a distance of 2 from a height of 2, so distances are
    // in metres and not in multiples of the direction.
    const Case cases[] = {
        {"to the wall", {{0, 1, 0}, {1, 0, 0}}, 0, 100, false, "wall", 4.5f},
        {"the trigger when asked", {{0, 1, 0}, {1, 0, 0}}, 0, 100, true, "target", 1.9f},
        {"short of the wall", {{0, 1, 0}, {1, 0, 0}}, 0, 4, false, nullptr, 0},
        {"down to the pitch", {{0, 2, 3}, {0, -2, 0}}, 0, 10, false, "Terrain", 2},
        {"over everything", {{0, 3, 0}, {1, 0, 0}}, 0, 100, false, nullptr, 0},
        {"a ball's width to the wall", {{0, 1, 0}, {1, 0, 0}}, 0.13f, 100, false, "wall", 4.37f},
        {"a ball's width to the pitch",
         {{0, 2, 3}, {0, -1, 0}},
         0.13f,
         10,
         false,
         "Terrain",
         1.87f},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found =
            c.radius > 0 ? world().SphereCast(c.ray, c.radius, c.maxDistance, hit, c.hitTriggers)
                         : world().Raycast(c.ray, c.maxDistance, hit, c.hitTriggers);
        ASSERT_EQ(found, c.expected != nullptr) << c.label;
        // On a miss the hit holds nothing to compare.
        if (!found) continue;
        EXPECT_EQ(hit.collider->name(), c.expected) << c.label;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.label;
        EXPECT_LT(glm::dot(hit.normal, c.ray.direction), 0) << c.label;
    }
}

TEST_F(Raycasts, CastsSeeCollidersWhereGameCodeLeftThem) {
    RaycastHit hit;
    const Ray ray{{0, 1, 0}, {1, 0, 0}};
    wall->transform().SetPosition({8, 1, 0});
    ASSERT_TRUE(world().Raycast(ray, 100, hit));
    // The wall's near face is now at 8 - 0.5 = 7.5, and the trigger at 1.9 is passed over because
    // triggers were not asked for.
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    wall->enabled = false;
    // With the wall off nothing solid is left: the ray runs level, one metre above the pitch.
    EXPECT_FALSE(world().Raycast(ray, 100, hit));
}

TEST_F(Raycasts, AColliderTestsTheRayAgainstItselfOnly) {
    const TestBall ball = Ball({0, 1, 4});
    RaycastHit hit;
    ASSERT_TRUE(ball.collider->Raycast({{-3, 1, 4}, {1, 0, 0}}, 10, hit));
    EXPECT_NEAR(hit.distance, 3 - settings.radius, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
    EXPECT_EQ(hit.collider, ball.collider);
    // The wall stands in this ray's way, but only the ball is asked.
    EXPECT_FALSE(ball.collider->Raycast({{0, 1, 0}, {1, 0, 0}}, 10, hit));
    EXPECT_TRUE(wall->Raycast({{0, 1, 0}, {1, 0, 0}}, 10, hit));
    // The near face at 4.5 lies beyond the limit of 4.
    EXPECT_FALSE(wall->Raycast({{0, 1, 0}, {1, 0, 0}}, 4, hit));
    EXPECT_FALSE(ball.collider->Raycast({{-3, 1, 4}, {0, 0, 0}}, 10, hit)) << "no direction";
}

}  // namespace
}  // namespace engine::test
