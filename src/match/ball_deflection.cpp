/*
 * Picks a direction from the body's stance or motion, then gives it a clamped share of the ball's
 * speed.
 */
#include "match/ball_deflection.h"

#include <algorithm>

#include "match/geom.h"

glm::vec3 DeflectedBallVelocity(const DeflectionInput& in) {
    // A fifth of the incoming speed, within 4 to 8: 30 gives 6, while 10 gives 4, not 2.
    const float speed =
        std::clamp(in.ballSpeed * kDeflectionSpeedRatio, kMinDeflectionSpeed, kMaxDeflectionSpeed);
    glm::vec3 direction;
    if (in.standsStill) {
        // The ball leaves on the other side of the defence direction from the one it came from.
        const int side = Geom::GetTurnDirection(in.defenceDirection, -Geom::V2(in.ballDirection));
        direction = Geom::V3(
            Geom::RotateDirection(in.defenceDirection, float(-side) * kDeflectionAngle), 0);
    } else {
        const glm::vec3 push =
            in.moveDirection == glm::vec2(0) ? in.lookDirection : Geom::V3(in.moveDirection, 0);
        direction = Geom::Normalize(-in.ballDirection + push);
    }
    return direction * speed;
}
