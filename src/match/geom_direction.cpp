/*
 * Sorts ground points into front, back, side and diagonal zones around a directed line. Both
 * classifiers drop the point onto the line and onto its perpendicular through the line point, then
 * compare distances to a step each way to learn the side. The order of the tests settles overlaps:
 * the band along the line is tried before the band across it, and the diagonals are what remains.
 * The predicates then group the codes, and their point-taking forms classify with PointDirection
 * first.
 */
#include "match/geom_direction.h"

#include <utility>

#include <glm/geometric.hpp>

#include "match/geom.h"

namespace Geom {

GD PointDirection(glm::vec2 point, glm::vec2 LinePoint, glm::vec2 LineVector, float LineWidth) {
    const float half = LineWidth * 0.5f;
    const glm::vec2 C = PointLineClosest(point, LinePoint, LineVector);
    // C is ahead of LinePoint when it is nearer the step forward than the step back. With
    // LinePoint (0, 0), LineVector (1, 0), LineWidth 2 and point (5, 0.5), C is (5, 0), dA is 4
    // and dB is 6; the point is 0.5 from the line, so it is front.
    const float dA = glm::distance(C, LinePoint + LineVector);
    const float dB = glm::distance(C, LinePoint - LineVector);
    if (glm::distance(point, C) < half) return dA < dB ? GD::front : GD::back;

    // The -90° turn points to the right of the line, so G nearer to LinePoint + P means the right
    // side.
    const glm::vec2 P = RotatePoint(LineVector, glm::vec2(0.0f), -90.0f);
    const glm::vec2 G = PointLineClosest(point, LinePoint, P);
    const bool towardsRight = glm::distance(G, LinePoint + P) < glm::distance(G, LinePoint - P);
    const bool onCross = glm::distance(point, G) < half;
    // onCross lets points slightly behind LinePoint in too, so the whole cross band reports a
    // plain side. In the example above, point (-0.5, 3) is left, while (-4, -3) falls through to
    // backR.
    if (dA < dB || onCross) {
        if (towardsRight) return onCross ? GD::right : GD::frontR;
        return onCross ? GD::left : GD::frontL;
    }
    return towardsRight ? GD::backR : GD::backL;
}

GD PointDir(glm::vec2 point, glm::vec2 linePoint, glm::vec2 lineVector, float FBWidth,
            float LRWidth) {
    // The box reaches LRWidth / 2 each way only for a unit lineVector; another length stretches
    // it.
    const glm::vec2 boxStart = linePoint + lineVector * (LRWidth * 0.5f);
    const glm::vec2 boxStop = linePoint - lineVector * (LRWidth * 0.5f);
    // Tested first, since the box lies inside the front/back band and would otherwise never be
    // reported. PointInRegion halves the width it is given, so with FBWidth 4 a point must be less
    // than 1 from the line.
    if (PointInRegion(point, boxStart, boxStop, FBWidth * 0.5f)) return GD::centre;

    const glm::vec2 C = PointLineClosest(point, linePoint, lineVector);
    const float dA = glm::distance(C, linePoint + lineVector);
    const float dB = glm::distance(C, linePoint - lineVector);
    if (glm::distance(C, point) < FBWidth * 0.5f) return dB > dA ? GD::front : GD::back;

    // N is the left-hand perpendicular, the opposite of P in PointDirection, so being farther from
    // linePoint - N means left.
    const glm::vec2 N = Normalize(RotatePoint(lineVector, glm::vec2(0.0f), 90.0f));
    const glm::vec2 E = PointLineClosest(point, linePoint, N);
    const bool onCross = glm::distance(E, point) < LRWidth * 0.5f;
    const bool leftSide = glm::distance(E, linePoint - N) > glm::distance(E, linePoint + N);
    if (dB > dA || onCross) {
        if (onCross) return leftSide ? GD::left : GD::right;
        return leftSide ? GD::frontL : GD::frontR;
    }
    return leftSide ? GD::backL : GD::backR;
}

bool isCentreDirection(GD d) {
    return d == GD::centre;
}
// A diagonal belongs to two groups: frontR satisfies both the front and the right test. Code that
// branches on these predicates must allow for both being true.
bool isFrontDirection(GD d) {
    return d == GD::front || d == GD::frontR || d == GD::frontL;
}
bool isBackDirection(GD d) {
    return d == GD::back || d == GD::backL || d == GD::backR;
}
bool isLeftDirection(GD d) {
    return d == GD::left || d == GD::frontL || d == GD::backL;
}
bool isRightDirection(GD d) {
    return d == GD::right || d == GD::frontR || d == GD::backR;
}

// PointDirection has no central box, so this form and the three below never see GD::centre.
bool isFrontDirection(glm::vec2 point, glm::vec2 LinePoint, glm::vec2 LineVector, float LineWidth) {
    return isFrontDirection(PointDirection(point, LinePoint, LineVector, LineWidth));
}

bool isBackDirection(glm::vec2 point, glm::vec2 LinePoint, glm::vec2 LineVector, float LineWidth) {
    return isBackDirection(PointDirection(point, LinePoint, LineVector, LineWidth));
}

bool isLeftDirection(glm::vec2 point, glm::vec2 LinePoint, glm::vec2 LineVector, float LineWidth) {
    return isLeftDirection(PointDirection(point, LinePoint, LineVector, LineWidth));
}

bool isRightDirection(glm::vec2 point, glm::vec2 LinePoint, glm::vec2 LineVector, float LineWidth) {
    return isRightDirection(PointDirection(point, LinePoint, LineVector, LineWidth));
}

}  // namespace Geom
