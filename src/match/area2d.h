#pragma once
// A named ground polygon: a 2D point (x, y) is the ground position (x, z).

#include <string>
#include <vector>

#include <glm/glm.hpp>

class Area2D {
  public:
    int id = 0;
    int level = 0;
    std::string name;
    std::vector<glm::vec2> points;

    // Half-open crossing rule: an empty polygon holds nothing.
    bool In(glm::vec2 point) const;
    // The height is ignored.
    bool In(glm::vec3 point) const;
    // Degrees, about a ground point.
    void Rotate(glm::vec2 axis, float angle);
};
