// Cost of the physics in one 60 Hz frame (three fixed steps): a set piece with one ball in
// play, two keepers and ten field players animating their box colliders, the goal frame and
// the net's rigid parts; and a fast ball through a row of thin trigger targets.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/plane_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene.h"
#include "match/ball_physics.h"

namespace {

using engine::BoxCollider;
using engine::Object;

// A body whose parts swing about the root; the keepers' parts are solid, the field players'
// are triggers, as the players use them.
Object* Player(engine::Scene& scene, const glm::vec3& at, int parts, bool triggers) {
    Object* root = scene.CreateObject("player");
    root->transform().SetPosition(at);
    for (int i = 0; i < parts; ++i) {
        Object* part = scene.CreateObject("part" + std::to_string(i), root);
        part->transform().SetLocalPosition({0.2f * std::sin(i), 0.15f + 0.17f * i, 0});
        auto* box = part->AddComponent<BoxCollider>();
        box->size = {0.12f, 0.2f, 0.12f};
        box->isTrigger = triggers;
    }
    return root;
}

BoxCollider* Frame(engine::Scene& scene, const std::string& name, const glm::vec3& at,
                   const glm::vec3& size, const engine::PhysicsMaterial& material) {
    Object* object = scene.CreateObject(name);
    object->transform().SetPosition(at);
    auto* box = object->AddComponent<BoxCollider>();
    box->size = size;
    box->material = material;
    return box;
}

void Animate(const std::vector<Object*>& players, float t) {
    for (size_t p = 0; p < players.size(); ++p) {
        const float phase = t * 3 + static_cast<float>(p);
        Object* root = players[p];
        root->transform().SetEulerAngles({0, 20 * std::sin(phase), 0});
        for (Object* part : root->children()) {
            glm::vec3 local = part->transform().localPosition();
            local.x = 0.25f * std::sin(phase + local.y * 4);
            part->transform().SetLocalPosition(local);
        }
    }
}

// The pitch and a ball with the game's ball settings.
Object* PitchAndBall(engine::Scene& scene, const BallPhysics& settings) {
    scene.CreateObject("Terrain")->AddComponent<engine::PlaneCollider>()->material = settings.grass;
    Object* ball = scene.CreateObject("ball");
    auto* collider = ball->AddComponent<engine::SphereCollider>();
    settings.ApplyTo(*ball->AddComponent<engine::Rigidbody>(), *collider);
    return ball;
}

void BM_SetPieceFrame(benchmark::State& state) {
    const BallPhysics settings;
    engine::Physics physics;
    engine::Scene scene("bench");
    Object* ball = PitchAndBall(scene, settings);
    auto* ballBody = ball->GetComponent<engine::Rigidbody>();

    // The goal on x = 55: posts, bar, and the net's back, sides and roof.
    Frame(scene, "collider01", {55, 1.22f, -3.72f}, {0.12f, 2.44f, 0.12f}, settings.post);
    Frame(scene, "collider02", {55, 1.22f, 3.72f}, {0.12f, 2.44f, 0.12f}, settings.post);
    Frame(scene, "collider03", {55, 2.44f, 0}, {0.12f, 0.12f, 7.56f}, settings.post);
    // Named as content/scenes/goal.json names the net: back, left and right side, roof.
    Frame(scene, "collider04", {57, 1.2f, 0}, {0.05f, 2.4f, 7.5f}, settings.net);
    Frame(scene, "collider05", {56, 1.2f, -3.75f}, {2, 2.4f, 0.05f}, settings.net);
    Frame(scene, "collider06", {56, 1.2f, 3.75f}, {2, 2.4f, 0.05f}, settings.net);
    Frame(scene, "collider07", {56, 2.45f, 0}, {2, 0.05f, 7.5f}, settings.net);

    std::vector<Object*> players;
    players.push_back(Player(scene, {54.4f, 0, 0}, 10, false));
    players.push_back(Player(scene, {-54.4f, 0, 0}, 10, false));
    for (int i = 0; i < 10; ++i) {
        players.push_back(Player(scene, {40 - 3.0f * i, 0, -4 + 0.8f * i}, 8, true));
    }

    float t = 0;
    int frame = 0;
    for (auto _ : state) {
        // A new shot at goal every two seconds, through the players.
        if (frame++ % 120 == 0) {
            ball->transform().SetPosition({30, settings.radius, 0});
            ballBody->SetVelocity({26, 4, 1.5f * std::sin(t)});
        }
        Animate(players, t);
        for (int step = 0; step < 3; ++step) {
            physics.Step(0.02f);
            benchmark::DoNotOptimize(physics.TakeEvents());
        }
        t += 1.0f / 60;
    }
}
BENCHMARK(BM_SetPieceFrame)->Unit(benchmark::kMicrosecond);

// The target challenge: a 30 m/s ball through a row of 20 thin targets, each crossed within a
// step, so every step sweeps the ball.
void BM_FastBallThinTriggers(benchmark::State& state) {
    const BallPhysics settings;
    engine::Physics physics;
    engine::Scene scene("bench");
    Object* ball = PitchAndBall(scene, settings);
    auto* ballBody = ball->GetComponent<engine::Rigidbody>();
    ballBody->useGravity = false;
    for (int i = 0; i < 20; ++i) {
        Object* target = scene.CreateObject("target" + std::to_string(i));
        target->transform().SetPosition({2.0f + i, 1, 0});
        auto* box = target->AddComponent<BoxCollider>();
        box->size = {0.05f, 2, 2};
        box->isTrigger = true;
    }

    int frame = 0;
    size_t entries = 0;
    for (auto _ : state) {
        if (frame++ % 15 == 0) {
            ball->transform().SetPosition({0, 1, 0});
            ballBody->SetVelocity({30, 0, 0});
        }
        for (int step = 0; step < 3; ++step) {
            physics.Step(0.02f);
            entries += physics.TakeEvents().size();
        }
    }
    state.counters["events/frame"] =
        benchmark::Counter(static_cast<double>(entries), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FastBallThinTriggers)->Unit(benchmark::kMicrosecond);

}  // namespace
