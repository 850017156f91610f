#pragma once
// A swipe turned into a shot: how it bends, and the path and speed the ball will follow.

#include <vector>

#include <glm/glm.hpp>

enum class BallTouchAction {
    none = 0,
    touch = 1,
    stop = 2,
    dribbling = 3,
    startShooting = 4,
    shooting = 5
};

struct BezierInfo {
    bool active = false;
    float radius = 0;   // how far the swipe bulges from its chord, world units
    int direction = 0;  // 1 bulges to the left of the swipe's direction, -1 to the right
};

struct ShootoutInfo {
    float speed = 0;
    // Ball position, three control points, end point; never changed once made.
    std::vector<glm::vec3> points;
    bool yDirectionEnabled = false;

    glm::vec3 startPoint() const { return points.empty() ? glm::vec3(0) : points.front(); }
    glm::vec3 endPoint() const { return points.empty() ? glm::vec3(0) : points.back(); }
};
