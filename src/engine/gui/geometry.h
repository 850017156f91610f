#pragma once
// 2D affine transforms and rectangles in virtual pixels (x right, y down).

#include <cmath>

#include <glm/glm.hpp>

namespace engine::gui {

struct Rect {
    glm::vec2 min{0};
    glm::vec2 max{0};

    glm::vec2 size() const { return max - min; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y;
    }
    bool Overlaps(const Rect& other) const {
        return other.min.x < max.x && other.min.y < max.y && min.x < other.max.x &&
               min.y < other.max.y;
    }
    Rect Intersect(const Rect& other) const {
        return {glm::max(min, other.min),
                glm::max(glm::max(min, other.min), glm::min(max, other.max))};
    }
    bool operator==(const Rect&) const = default;
};

// Column-major 3x3 with the last row (0, 0, 1).
using Affine = glm::mat3;

inline Affine Translation(glm::vec2 t) {
    Affine m(1.0f);
    m[2] = glm::vec3(t, 1);
    return m;
}
inline Affine Scaling(glm::vec2 s) {
    Affine m(1.0f);
    m[0][0] = s.x;
    m[1][1] = s.y;
    return m;
}
// Clockwise on screen for positive degrees, as y points down.
inline Affine Rotation(float degrees) {
    const float r = glm::radians(degrees);
    const float c = std::cos(r), s = std::sin(r);
    Affine m(1.0f);
    m[0] = {c, s, 0};
    m[1] = {-s, c, 0};
    return m;
}
inline glm::vec2 Apply(const Affine& m, glm::vec2 p) {
    return glm::vec2(m * glm::vec3(p, 1));
}

// The axis-aligned bounds of a rectangle put through the transform.
inline Rect Bounds(const Affine& m, const Rect& r) {
    const glm::vec2 a = Apply(m, r.min), b = Apply(m, {r.max.x, r.min.y});
    const glm::vec2 c = Apply(m, r.max), d = Apply(m, {r.min.x, r.max.y});
    return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

}  // namespace engine::gui
