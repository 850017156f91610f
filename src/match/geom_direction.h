#pragma once
// Where a ground point lies relative to a directed line.

#include <glm/vec2.hpp>

enum class GD {
    none,
    front,
    frontR,
    frontL,
    back,
    backL,
    backR,
    left,
    right,
    centre,
};

namespace Geom {

// front/back inside the band of lineWidth along the line, left/right inside the same band
// across it through linePoint, the diagonal codes elsewhere. A point level with linePoint
// counts as behind.
GD PointDirection(glm::vec2 point, glm::vec2 LinePoint, glm::vec2 LineVector, float LineWidth);
// As PointDirection with separate bands (FBWidth along the line, LRWidth across it) and
// a central box LRWidth long and FBWidth/2 wide around linePoint.
GD PointDir(glm::vec2 point, glm::vec2 linePoint, glm::vec2 lineVector, float FBWidth,
            float LRWidth);

bool isCentreDirection(GD d);
bool isFrontDirection(GD d);
bool isBackDirection(GD d);
bool isLeftDirection(GD d);
bool isRightDirection(GD d);
bool isFrontDirection(glm::vec2 point, glm::vec2 LinePoint, glm::vec2 LineVector, float LineWidth);
bool isBackDirection(glm::vec2 point, glm::vec2 LinePoint, glm::vec2 LineVector, float LineWidth);
bool isLeftDirection(glm::vec2 point, glm::vec2 LinePoint, glm::vec2 LineVector, float LineWidth);
bool isRightDirection(glm::vec2 point, glm::vec2 LinePoint, glm::vec2 LineVector, float LineWidth);

}  // namespace Geom
