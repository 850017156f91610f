/*
 * Simulates paper pieces on the CPU and draws them through one instanced mesh renderer. Start
 * gives each piece its random motion and colour, then Update moves the pieces and rewrites their
 * instance matrices. The piece list and the instance list share length and order, so index i means
 * the same piece in both. Pieces that have shrunk to nothing are still updated, since ending the
 * burst is left to another component.
 */
#include "stadium/confetti_burst.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/instanced_mesh_renderer.h"
#include "engine/render/mesh_builders.h"
#include "engine/time.h"
#include "math/cosmetic_random.h"

namespace {

constexpr float kGravity = 9.81f;
constexpr float kDrag = 1.4f;
constexpr glm::vec3 kPieceSize{0.07f, 0.045f, 1};

const std::array<glm::vec4, 7> kColours = {{
    {1.0f, 0.84f, 0.2f, 1},
    {0.97f, 0.97f, 0.97f, 1},
    {0.92f, 0.16f, 0.2f, 1},
    {0.16f, 0.4f, 0.95f, 1},
    {0.2f, 0.8f, 0.35f, 1},
    {0.98f, 0.45f, 0.75f, 1},
    {0.72f, 0.94f, 0.23f, 1},
}};

engine::MaterialRef Paper() {
    static const engine::MaterialRef paper = [] {
        auto material = std::make_shared<engine::Material>("confetti");
        material->doubleSided = true;
        return material;
    }();
    return paper;
}

}  // namespace

void ConfettiBurst::Start() {
    static const engine::MeshRef quad = engine::meshes::Quad();
    _renderer = AddComponent<engine::InstancedMeshRenderer>(quad, Paper());
    _renderer->castShadows = false;
    std::mt19937 random(uint32_t(Cosmetic::Randomize(0, 1 << 30)));
    std::uniform_real_distribution<float> unit(0, 1);
    auto between = [&](float a, float b) { return a + (b - a) * unit(random); };
    _pieces.resize(size_t(std::max(pieces, 0)));
    std::vector<engine::Instance>& instances = _renderer->EditInstances();
    instances.resize(_pieces.size());
    for (size_t i = 0; i < _pieces.size(); ++i) {
        Piece& p = _pieces[i];
        // Up and a little towards the pitch (-x), fanned out along the goal line.
        p.velocity = {between(-3.2f, 0.8f), between(7, 12), between(-2.6f, 2.6f)};
        // The small offset keeps a draw of exactly zero, which has no direction, from being
        // normalized.
        p.axis = glm::normalize(glm::vec3(between(-1, 1), between(-1, 1), between(-1, 1)) +
                                glm::vec3(0.01f));
        p.angle = between(0, 6.283f);
        p.spin = between(4, 11) * (unit(random) < 0.5f ? -1.0f : 1.0f);
        p.fall = between(0.7f, 1.4f);
        p.phase = between(0, 6.283f);
        instances[i].color = kColours[random() % kColours.size()];
    }
    // Gives the instances their matrices at once instead of leaving them unset until the next
    // Update.
    Update();
}

void ConfettiBurst::Update() {
    if (!_renderer) return;
    const float dt = engine::Time::deltaTime();
    _age += dt;
    // With the default times, an age of 6.1 s gives 1 - 0.6 / 1.2 = 0.5, so half size. The floor
    // of 0.01 avoids dividing by a vanishTime of zero.
    const float shrink =
        std::clamp(1 - (_age - settleTime) / std::max(vanishTime, 0.01f), 0.0f, 1.0f);
    // The exponential makes the slowing independent of the frame rate: over one second a velocity
    // keeps about a quarter, however many steps it took.
    const float drag = std::exp(-kDrag * dt);
    // Positions are relative to the object, so world height zero lies at minus its own height; the
    // 0.005 holds settled paper just above the grass.
    const float ground = -transform().position().y + 0.005f;
    std::vector<engine::Instance>& instances = _renderer->EditInstances();
    for (size_t i = 0; i < _pieces.size(); ++i) {
        Piece& p = _pieces[i];
        // A settled piece sits exactly at ground, fails this test and is never moved again.
        if (p.position.y > ground) {
            p.velocity.y -= kGravity * dt;
            p.velocity *= drag;
            if (p.velocity.y < -p.fall) {
                // Paper falls no faster than this, swaying as it goes.
                p.velocity.y = -p.fall;
                const float sway = _age * 2.6f + p.phase;
                p.position += glm::vec3(std::cos(sway), 0, std::sin(sway)) * (0.6f * dt);
            }
            p.position += p.velocity * dt;
            p.angle += p.spin * dt;
            if (p.position.y <= ground) {
                p.position.y = ground;
                // Lies flat: the quad's face turned up.
                p.axis = {1, 0, 0};
                p.angle = 1.5708f;
            }
        }
        glm::mat4 m = glm::translate(glm::mat4(1), p.position);
        m = glm::rotate(m, p.angle, p.axis);
        instances[i].transform = glm::scale(m, kPieceSize * shrink);
    }
    _renderer->InstancesChanged();
}
