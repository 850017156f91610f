#pragma once
// A small position-based cloth: every vertex of a mesh is a point moved by Verlet steps,
// held to its neighbours along the triangles' edges (and, softer, across each pair of
// triangles so it resists folding), pinned vertices stay where they rest. Registered spheres
// push the points out of their way and hand them part of their own velocity, so a net bulges
// behind a ball and swings back. The cloth steps at each fixed step and draws into a mesh of
// its own, in its object's frame. The fixed steps' work is put off until something reads the
// cloth or its mesh (a renderer drawing it, a position asked for): a headless run never pays
// for a net nobody sees, and every reader finds what stepping at once would have left.
//
// The cloth only touches the spheres it is given; it takes no part in the rigid-body world.
// A sphere is read even while its collider is disabled for physics. Spheres are held by
// pointer: replace them before their object goes.

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/render/mesh.h"

namespace engine {

class SphereCollider;

struct ClothSettings {
    // Solver passes per step while awake; fold links are solved on every other pass.
    int iterations = 12;
    glm::vec3 gravity{0, -9.81f, 0};
    // Edges rest at this share of their built length: a net strung tight on its frame hangs
    // far less than a loose one.
    float tension = 0.97f;
    // Share of each point's velocity lost per step.
    float damping = 0.03f;
    // How far each pass closes the gap of a fold constraint, 0 to 1 (edges close fully).
    float bendStiffness = 0.2f;
    // Share of a touching sphere's velocity, along the contact normal, that a point takes on.
    float inflow = 0.7f;
    // Gap kept between the cloth and a sphere's surface.
    float thickness = 0.01f;
    // A point never strays farther than this from where it rests, whatever it is hit with.
    float maxReach = 1.5f;

    bool operator==(const ClothSettings&) const = default;
};

class Cloth : public Component {
  public:
    ~Cloth() override;

    ClothSettings settings;
    // Sweep each sphere along its motion over the step, so a fast ball cannot skip the cloth.
    bool continuousCollision = true;

    // The rest shape is the mesh's vertices; out-of-range pins are ignored. Starts at rest.
    void Build(const Mesh& rest, std::span<const uint32_t> pinned);
    // The mesh the cloth moves, a copy of the one it was built from; null before Build.
    const MeshRef& mesh() const { return _mesh; }

    // Replaces the colliding spheres; nulls are dropped.
    void SetSpheres(std::span<SphereCollider* const> spheres);
    int sphereCount() const { return static_cast<int>(_spheres.size()); }

    // Back to the rest shape, at rest.
    void Reset();
    // One step of dt seconds, now; FixedUpdate queues the same with the fixed step.
    void Simulate(float dt);

    int pointCount() const { return static_cast<int>(_position.size()); }
    // In the object's frame. Out-of-range indices give the origin.
    glm::vec3 position(int index) const;
    glm::vec3 restPosition(int index) const;
    bool pinned(int index) const;
    // Still for a while with no sphere near: steps cost next to nothing until one comes close
    // or the settings change.
    bool asleep() const {
        CatchUp();
        return _asleep;
    }

  protected:
    void FixedUpdate() override;

  private:
    struct Link {
        uint32_t a, b;
        float length;
        float shareA;  // of the correction moved at a; b takes the rest
    };
    struct Sphere {
        SphereCollider* collider;
        glm::vec3 previous;  // centre at the last step, in the cloth's frame
        bool seen;
    };
    struct Ball {
        glm::vec3 from, to;
        float radius;
    };

    // A step put off, with what it was to see: the spheres then and the settings then.
    struct Step {
        float dt;
        ClothSettings settings;
        bool continuous;
        size_t balls;  // how many of the queued balls are this step's
    };

    void AddLink(std::vector<Link>& links, uint32_t a, uint32_t b) const;
    // Fills _balls with the spheres where they are now, each swept from its last place.
    void GatherBalls();
    void Advance(float dt);
    // Runs the steps put off; a reader cannot tell them from steps run at once.
    void CatchUp() const;
    void RunQueued();
    void Integrate(float dt);
    void SolveLinks(const std::vector<Link>& links, float stiffness, float tautness);
    void Sweep(const Ball& ball);
    void PushOut(const Ball& ball);
    void TakeInflow(const Ball& ball);
    // Whether the ball, over its step, comes near the box.
    static bool Near(const Ball& ball, const glm::vec3& low, const glm::vec3& high);
    bool Replay(float dt);
    void Record(float dt);
    void FallAsleep();
    void Tether();
    bool Finite() const;
    void Settle();
    void WriteMesh();

    MeshRef _mesh;
    std::vector<glm::vec3> _rest, _position, _previous;
    std::vector<float> _inverseMass;  // 0 for pinned points
    std::vector<uint8_t> _touched;
    std::vector<Link> _edges, _folds;
    std::vector<Sphere> _spheres;
    std::vector<Ball> _balls;  // this step's spheres, reserved with _spheres
    std::vector<Step> _queued, _running;
    std::vector<Ball> _queuedBalls, _runningBalls;
    bool _asleep = false;
    int _stillSteps = 0;
    glm::vec3 _low{0}, _high{0};  // bounds of the sleeping cloth
    ClothSettings _sleptWith;

    // After a reset the cloth settles the same way every time until a sphere comes near: the
    // first settle is kept step by step and later ones replay it, which a match, resetting
    // the net before every shot, would otherwise pay for each time.
    struct SettleRecord {
        ClothSettings settings;
        float dt = 0;
        std::vector<glm::vec3> positions;  // pointCount() per step
        std::vector<int> stillSteps;
        std::vector<glm::vec3> low, high;  // what each step's points span, before and after
        bool endsAsleep = false;
        int steps() const { return static_cast<int>(stillSteps.size()); }
    };
    SettleRecord _settle;
    int _sinceReset = -1;  // steps on the settle's path since the reset; -1 off it
};

}  // namespace engine
