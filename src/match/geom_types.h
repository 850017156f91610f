#pragma once
// Small value types of the ground-plane geometry: 2D points are ground positions (x, z).

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

struct Segment {
    glm::vec2 start{0.0f};
    glm::vec2 stop{0.0f};

    glm::vec2 center() const;
    glm::vec2 direction() const;
    float length() const;

    void Move(glm::vec2 moveDirection, float distance);
    // Length becomes length * rate around the unchanged centre.
    void Scale(float rate);
    // Both ends turn about the centre by angle degrees.
    void Rotate(float angle);
};

// A rectangle of the given width around the centre line start -> stop.
struct Region {
    float width = 0.0f;
    glm::vec2 start{0.0f};
    glm::vec2 stop{0.0f};

    glm::vec2 direction() const;
    float length() const;
    glm::vec2 center() const;
    // start + left, start + right, stop + right, stop + left (half the width each).
    std::array<glm::vec2, 4> corners() const;

    bool Contains(glm::vec2 point) const;
    // Projection on the unclamped centre line.
    glm::vec2 GetClosest(glm::vec2 point) const;
};

// A trapezoid seen from an eye towards a target, eyeWidth wide at the eye.
struct Radar {
    float eyeWidth = 0.0f;
    float targetWidth = 0.0f;
    glm::vec2 eyePoint{0.0f};
    glm::vec2 targetPoint{0.0f};

    glm::vec2 center() const;
    glm::vec2 direction() const;
    float length() const;
    // Moves the target along the current direction.
    void SetLength(float value);
    std::array<glm::vec2, 4> corners() const;

    bool InArea(glm::vec2 point) const;
};

// An infinite plane as the engine keeps it: dot(normal, p) + distance = 0 on the plane.
struct Plane {
    glm::vec3 normal{0.0f};
    float distance = 0.0f;

    // A zero normal gives the degenerate plane (zero normal, distance 0).
    Plane(glm::vec3 inNormal, glm::vec3 point);

    float GetDistanceToPoint(glm::vec3 point) const;
};

struct Plane3D {
    glm::vec3 direction;  // the normal as given, not normalised
    glm::vec3 position;   // a point on the plane
    Plane plane;

    Plane3D(glm::vec3 dir, glm::vec3 pos);
};
