// Picking points on planes through the main camera, and ray tests against one collider.
#include <gtest/gtest.h>

#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/scene.h"
#include "match/geom.h"
#include "match/trans.h"

TEST(ScreenToPlanePoint, CentreOfTheScreenLooksAtTheGround) {
    glm::vec3 point(1.0f);
    EXPECT_FALSE(Geom::ScreenToPlanePoint({640, 360}, {0, 1, 0}, {0, 0, 0}, point));
    EXPECT_EQ(point, glm::vec3(0.0f));  // no camera yet

    engine::Camera::SetScreenSize({1280, 720});
    engine::Scene scene("picking");
    engine::Object* eye = scene.CreateObject("Main Camera");
    eye->AddComponent<engine::Camera>();
    eye->transform().SetPosition({2, 10, 3});
    eye->transform().LookAt({2, 0, 3}, {0, 0, 1});
    ASSERT_TRUE(Geom::ScreenToPlanePoint({640, 360}, {0, 1, 0}, {0, 0, 0}, point));
    EXPECT_NEAR(point.x, 2.0f, 1e-3);
    EXPECT_NEAR(point.y, 0.0f, 1e-3);
    EXPECT_NEAR(point.z, 3.0f, 1e-3);
    // A plane above the camera is behind the ray.
    EXPECT_FALSE(Geom::ScreenToPlanePoint({640, 360}, {0, 1, 0}, {0, 20, 0}, point));
    // A vertical plane the ray runs along is never met.
    EXPECT_FALSE(Geom::ScreenToPlanePoint({640, 360}, {1, 0, 0}, {2, 0, 0}, point));
}

TEST(Trans, RaycastColliderHitsOnlyWithinReach) {
    engine::Scene scene("rays");
    engine::Object* ball = scene.CreateObject("ball");
    ball->transform().SetPosition({0, 0, 5});
    auto* sphere = ball->AddComponent<engine::SphereCollider>();
    sphere->radius = 0.5f;
    glm::vec3 point;
    engine::Ray ray{{0, 0, 0}, {0, 0, 1}};
    ASSERT_TRUE(Trans::RaycastCollider(ray, *sphere, 10.0f, point));
    EXPECT_NEAR(point.z, 4.5f, 1e-3);
    EXPECT_FALSE(Trans::RaycastCollider(ray, *sphere, 3.0f, point));
    EXPECT_EQ(point, glm::vec3(0.0f));
}
