// Screen points and rays: what a tap hits and where a world point shows, without GL.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/object.h"
#include "engine/render/camera.h"
#include "engine/scene.h"

namespace engine::test {
namespace {

struct Pose {
    glm::vec3 position;
    glm::vec3 target;
    float fieldOfView;
    glm::ivec2 targetSize;  // 0: the screen
};

class CameraProjection : public ::testing::TestWithParam<Pose> {
  protected:
    void SetUp() override {
        Camera::SetScreenSize({1280, 720});
        Object* object = scene.CreateObject("camera");
        object->transform().SetPosition(GetParam().position);
        object->transform().LookAt(GetParam().target);
        camera = object->AddComponent<Camera>();
        camera->fieldOfView = GetParam().fieldOfView;
        if (GetParam().targetSize.x > 0) {
            camera->targetTexture = std::make_shared<RenderTarget>(GetParam().targetSize);
        }
    }

    Scene scene{"camera test"};
    Camera* camera = nullptr;
};

TEST_P(CameraProjection, ScreenPointAndRayAgree) {
    const Transform& t = camera->transform();
    const glm::vec2 size(camera->pixelSize());
    for (glm::vec3 offset : {glm::vec3(0, 0, 5), glm::vec3(1.5f, -0.7f, 9), glm::vec3(-2, 1, 20)}) {
        const glm::vec3 world = t.TransformPoint(offset);
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(screen.z, offset.z, 1e-3f);
        const Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
        const glm::vec3 toPoint = world - ray.origin;
        const float along = glm::dot(toPoint, ray.direction);
        EXPECT_GT(along, 0);
        EXPECT_LT(glm::length(toPoint - ray.direction * along), 1e-3f * offset.z);
        // Points right of and above the line of sight are right of and above the centre.
        if (offset.x != 0) {
            EXPECT_EQ(screen.x > size.x / 2, offset.x > 0);
        }
        if (offset.y != 0) {
            EXPECT_EQ(screen.y<size.y / 2, offset.y> 0);
        }
    }
    const Ray centre = camera->ScreenPointToRay(size / 2.0f);
    EXPECT_GT(glm::dot(centre.direction, t.forward()), 0.9999f);
    EXPECT_NEAR(glm::distance(centre.origin, t.position()), camera->nearClipPlane, 1e-3f);
    EXPECT_LT(camera->WorldToScreenPoint(t.TransformPoint({0, 0, -3})).z, 0) << "behind";
}

INSTANTIATE_TEST_SUITE_P(Poses, CameraProjection,
                         ::testing::Values(Pose{{0, 0, 0}, {0, 0, 1}, 60, {0, 0}},
                                           Pose{{3, 4, -5}, {0, 1, 2}, 30, {0, 0}},
                                           Pose{{-1, 10, 2}, {0, 0, 20}, 90, {200, 100}},
                                           Pose{{0, 1.7f, 0}, {-8, 1.7f, 0}, 45, {64, 256}}));

TEST(Camera, AspectFollowsItsTarget) {
    Scene scene("camera test");
    Camera::SetScreenSize({1280, 720});
    auto* camera = scene.CreateObject("camera")->AddComponent<Camera>();
    EXPECT_FLOAT_EQ(camera->aspect(), 1280.0f / 720.0f);
    camera->targetTexture = std::make_shared<RenderTarget>(glm::ivec2(300, 600));
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
    // The field of view is vertical: the top edge of the picture is half of it above forward.
    const Ray top = camera->ScreenPointToRay({150, 0});
    EXPECT_NEAR(glm::degrees(std::asin(top.direction.y)), camera->fieldOfView / 2, 1e-3f);
}

// A view framed on a 16:9 screen: narrower screens keep its width and see more above and below
// it, wider ones keep its height.
TEST(Camera, ANarrowerScreenThanTheDesignKeepsTheDesignedWidth) {
    Scene scene("camera test");
    auto* camera = scene.CreateObject("camera")->AddComponent<Camera>();
    camera->fieldOfView = 20;
    camera->designAspect = 16.0f / 9.0f;
    const float designHalfWidth =
        glm::degrees(std::atan(std::tan(glm::radians(10.0f)) * camera->designAspect));
    for (const glm::ivec2 size :
         {glm::ivec2(1280, 720), {960, 720}, {720, 1280}, {405, 720}, {2560, 720}}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        Camera::SetScreenSize(size);
        const Ray right = camera->ScreenPointToRay({float(size.x), size.y / 2.0f});
        const Ray top = camera->ScreenPointToRay({size.x / 2.0f, 0});
        const float halfWidth =
            glm::degrees(std::atan2(std::abs(right.direction.x), right.direction.z));
        const float halfHeight = glm::degrees(std::asin(top.direction.y));
        if (camera->aspect() < camera->designAspect) {
            EXPECT_NEAR(halfWidth, designHalfWidth, 1e-3f);
            EXPECT_GT(halfHeight, 10.01f);
        } else {
            EXPECT_NEAR(halfHeight, 10, 1e-3f);
            EXPECT_GE(halfWidth, designHalfWidth - 1e-3f);
        }
        EXPECT_NEAR(camera->verticalFieldOfView(), 2 * halfHeight, 1e-3f);
    }
    // A wide overview opens no further than a right angle on a tall screen.
    Camera::SetScreenSize({720, 1280});
    camera->fieldOfView = 60;
    EXPECT_FLOAT_EQ(camera->verticalFieldOfView(), 90);
    camera->fieldOfView = 100;
    EXPECT_FLOAT_EQ(camera->verticalFieldOfView(), 100);
    Camera::SetScreenSize({1280, 720});
}

}  // namespace
}  // namespace engine::test
