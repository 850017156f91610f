/*
 * Gives physics tests a scene and a Physics object whose time moves on only when the test calls
 * Step. The builders add objects with their colliders and materials to the scene, and a test may
 * go on changing them through the returned pointers. Step gathers the contact events of its steps
 * into one list, which grows until the test clears it.
 */
#pragma once
// A scene of its own with the real physics stepped by hand, and builders for the pitch, the
// ball and boxes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/plane_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene.h"
#include "match/ball_physics.h"

namespace engine::test {

// Plain pointers to parts of one ball in the scene; nothing here deletes them, and they are of use
// only as long as the scene lives.
struct TestBall {
    Object* object = nullptr;
    Rigidbody* body = nullptr;
    SphereCollider* collider = nullptr;

    // Reads the transform anew at each call, so it gives the pose after the latest step.
    glm::vec3 position() const { return object->transform().position(); }
};

class PhysicsTest : public ::testing::Test {
  protected:
    static constexpr float kStep = 0.02f;

    Object* Pitch() {
        Object* ground = scene.CreateObject("Terrain");
        ground->AddComponent<PlaneCollider>()->material = settings.grass;
        return ground;
    }

    TestBall Ball(const glm::vec3& position, const glm::vec3& velocity = glm::vec3(0)) {
        TestBall ball;
        ball.object = scene.CreateObject("ball");
        ball.object->transform().SetPosition(position);
        ball.collider = ball.object->AddComponent<SphereCollider>();
        ball.body = ball.object->AddComponent<Rigidbody>();
        // The settings go on before the velocity, so the speed asked for is the last thing written
        // to the body.
        settings.ApplyTo(*ball.body, *ball.collider);
        ball.body->SetVelocity(velocity);
        return ball;
    }

    BoxCollider* Box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                     const PhysicsMaterial& material = {}) {
        Object* object = scene.CreateObject(name);
        object->transform().SetPosition(position);
        auto* box = object->AddComponent<BoxCollider>();
        box->size = size;
        box->material = material;
        return box;
    }

    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            physics.Step(kStep);
            // Events are taken after each step, so the list keeps them in the order of the steps.
            for (ContactEvent& event : physics.TakeEvents()) events.push_back(std::move(event));
        }
    }

    // The result of Find is dereferenced unchecked, so call this after the scene has been given
    // its colliders.
    PhysicsWorld& world() { return *PhysicsWorld::Find(scene); }

    BallPhysics settings;
    Physics physics;
    // Declared after physics and so destroyed before it: the scene's objects go while the physics
    // still exists.
    Scene scene{"physics"};
    std::vector<ContactEvent> events;
};

}  // namespace engine::test
