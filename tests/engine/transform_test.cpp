/*
 * Checks how a transform combines position, rotation and scale, alone and under a parent, and how
 * it reads and writes Euler angles and turns to face a point. Forward is +z, right is +x and up is
 * +y when nothing is turned, and a positive quarter turn about y takes forward to +x. The nested
 * tests share a parent that is moved, turned and scaled at once, so leaving out any one of the
 * three gives a wrong world position. Results are compared within a tolerance, since they pass
 * through float trigonometry.
 */
#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/scene.h"

namespace engine::test {
namespace {

// Measures the length of the difference, so one tolerance covers the three components together.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(glm::length(actual - expected), 0, tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

// Same rotation, whichever sign the quaternion has.
void ExpectSameRotation(const glm::quat& a, const glm::quat& b) {
    // For unit quaternions q and -q are the same rotation and their dot product is -1, hence the
    // absolute value.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1, 1e-5f);
}

// The parent takes a child's local (x, y, z) to world (10 + 2z, 2y, -5 - 2x): scale first, then
// the turn, then the offset.
class Transforms : public ::testing::Test {
  protected:
    Transforms() {
        parent = scene.CreateObject("parent");
        parent->transform().SetLocalPosition({10, 0, -5});
        parent->transform().SetLocalEulerAngles({0, 90, 0});
        parent->transform().SetLocalScale({2, 2, 2});
        child = scene.CreateObject("child", parent);
    }

    Scene scene{"transforms"};
    Object* parent;
    Object* child;
};

TEST_F(Transforms, ChildWorldPoseFollowsTheParent) {
    child->transform().SetLocalPosition({0, 0, 1});
    // Forward of a parent turned 90 degrees is +x; scaled by 2.
    ExpectNear(child->transform().position(), {12, 0, -5});
    // Directions keep unit length although the parent scales by 2.
    ExpectNear(child->transform().forward(), {1, 0, 0});

    // Setting a world position solves for the local one: 4 above the parent, divided by its scale
    // of 2, is 2.
    child->transform().SetPosition({10, 4, -5});
    ExpectNear(child->transform().localPosition(), {0, 2, 0});

    const glm::quat world = glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0));
    child->transform().SetRotation(world);
    ExpectSameRotation(child->transform().rotation(), world);
}

TEST_F(Transforms, PointsRoundTripThroughWorldAndBack) {
    // Turned about all three axes, so an inverse that undoes the steps in the wrong order does not
    // return to the start.
    child->transform().SetLocalPosition({1, 2, 3});
    child->transform().SetLocalEulerAngles({20, -40, 75});
    for (const glm::vec3 local : {glm::vec3(0), glm::vec3(1, 0, 0), glm::vec3(-3, 7, 0.5f)}) {
        const glm::vec3 world = child->transform().TransformPoint(local);
        ExpectNear(child->transform().InverseTransformPoint(world), local);
        const glm::vec3 direction = child->transform().TransformDirection(local);
        ExpectNear(child->transform().InverseTransformDirection(direction), local);
    }
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseUnlessAsked) {
    child->transform().SetLocalPosition({0, 0, 1});
    const glm::vec3 world = child->transform().position();
    // By default the local values are recomputed to hold the world pose. Passing false below keeps
    // the local values instead, so the former world position (12, 0, -5) becomes the local one
    // under the parent.
    child->SetParent(nullptr);
    ExpectNear(child->transform().position(), world);
    child->SetParent(parent, false);
    ExpectNear(child->transform().localPosition(), world);
}

struct EulerCase {
    glm::vec3 set;
    glm::vec3 expectedForward;
    glm::vec3 expectedRight;
};

class EulerDegrees : public ::testing::TestWithParam<EulerCase> {};

// Forward and right together fix the whole rotation. The read-back compares rotations and not
// angles, because at straight up or down different angle triples describe the same turn.
TEST_P(EulerDegrees, TurnZThenXThenY) {
    Scene scene("euler");
    Transform& t = scene.CreateObject("o")->transform();
    t.SetEulerAngles(GetParam().set);
    ExpectNear(t.forward(), GetParam().expectedForward);
    ExpectNear(t.right(), GetParam().expectedRight);
    // Reading the angles back and setting them again gives the same rotation.
    const glm::quat before = t.rotation();
    const glm::vec3 read = t.eulerAngles();
    for (float a : {read.x, read.y, read.z}) {
        EXPECT_GE(a, 0);
        EXPECT_LT(a, 360);
    }
    t.SetEulerAngles(read);
    ExpectSameRotation(t.rotation(), before);
}

// The mixed cases tell the orders apart. For {0, 90, 90}, z first takes right to +y and the y turn
// leaves it there; y first would end with right at -z. The 450 case must equal 90.
INSTANTIATE_TEST_SUITE_P(
    Angles, EulerDegrees,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}},
                      EulerCase{{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
                      EulerCase{{0, -90, 0}, {-1, 0, 0}, {0, 0, 1}},
                      EulerCase{{90, 0, 0}, {0, -1, 0}, {1, 0, 0}},    // straight down
                      EulerCase{{-90, 0, 0}, {0, 1, 0}, {1, 0, 0}},    // straight up
                      EulerCase{{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},    // z before y
                      EulerCase{{90, 90, 0}, {0, -1, 0}, {0, 0, -1}},  // x before y
                      EulerCase{{0, 450, 0}, {1, 0, 0}, {0, 0, -1}}));

TEST(EulerRead, KnownAnglesComeBackInRange) {
    Scene scene("euler");
    Transform& t = scene.CreateObject("o")->transform();
    t.SetEulerAngles({30, 45, 60});
    ExpectNear(t.eulerAngles(), {30, 45, 60}, 1e-3f);
    // Negative angles come back a full turn higher: -30 as 330 and -90 as 270.
    t.SetEulerAngles({-30, -90, 0});
    ExpectNear(t.eulerAngles(), {330, 270, 0}, 1e-3f);
}

TEST(LookAt, FacesTheTargetAndStaysUpright) {
    Scene scene("look");
    Transform& t = scene.CreateObject("o")->transform();
    t.SetPosition({1, 2, 3});
    t.LookAt({5, 2, 3});
    ExpectNear(t.forward(), {1, 0, 0});
    ExpectNear(t.up(), {0, 1, 0});
    t.LookAt({1, 2, 3});  // its own position: no change
    ExpectNear(t.forward(), {1, 0, 0});
    // The view direction is parallel to worldUp here, so the two alone do not fix a right axis;
    // the check below asks that right and up still be perpendicular.
    t.LookAt({1, 10, 3});  // straight up along worldUp: still a valid rotation
    ExpectNear(t.forward(), {0, 1, 0});
    EXPECT_NEAR(glm::dot(t.right(), t.up()), 0, 1e-5f);
}

}  // namespace
}  // namespace engine::test
