/*
 * Points are made by laying an offset from the centre and turning it about that centre, so the
 * angle changes the bearing but not the distance.
 */
#include "match/geom_random.h"

#include "match/geom.h"

namespace Geom {

int RandomDirection() {
    return Randomize(1, 3) == 1 ? left : right;
}

glm::vec2 RandomPoint(glm::vec2 origin, float distance) {
    const int angle = Randomize(0, 360);
    return RotatePoint(origin + glm::vec2(distance, 0.0f), origin, static_cast<float>(angle));
}

// A scale of 1 gives whole-unit radii.
glm::vec2 MakeRandomPoint(glm::vec2 centre, float minRadius, float maxRadius) {
    return MakeRandomPoint(centre, minRadius, maxRadius, 1.0f);
}

glm::vec2 MakeRandomPoint(glm::vec2 centre, float minRadius, float maxRadius, float scale) {
    const int angle = Randomize(0, 360);
    const float r = MakeRandomFloat(minRadius, maxRadius, scale, LogicStream());
    return RotatePoint(centre + glm::vec2(r, 0.0f), centre, static_cast<float>(angle));
}

glm::vec2 MakeRandomPoint(glm::vec2 origin, glm::vec2 direction, int angleLimit, int minDistance,
                          int maxDistance) {
    const int angle = Randomize(-angleLimit, angleLimit);
    const int d = Randomize(minDistance, maxDistance);
    // The distance multiplies direction as given, so it is a true distance only for a unit vector;
    // with length 2, a draw of 5 lands 10 away.
    return RotatePoint(origin + direction * static_cast<float>(d), origin,
                       static_cast<float>(angle));
}

}  // namespace Geom
