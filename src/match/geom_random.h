#pragma once
// Random points and sides drawn from the logic stream (math/random.h).

#include <glm/vec2.hpp>

#include "math/random.h"

namespace Geom {

// Geom::left or Geom::right, never middle.
int RandomDirection();
// At distance from origin, at a whole-degree angle.
glm::vec2 RandomPoint(glm::vec2 origin, float distance);
// Whole-degree angle; whole radius in [trunc(minRadius), trunc(maxRadius)).
glm::vec2 MakeRandomPoint(glm::vec2 centre, float minRadius, float maxRadius);
// Radius in steps of 1/scale.
glm::vec2 MakeRandomPoint(glm::vec2 centre, float minRadius, float maxRadius, float scale);
// origin + direction * distance, turned about origin by an angle in [-angleLimit, angleLimit).
glm::vec2 MakeRandomPoint(glm::vec2 origin, glm::vec2 direction, int angleLimit, int minDistance,
                          int maxDistance);
}  // namespace Geom
