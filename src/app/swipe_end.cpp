/*
 * Finds by bisection the screen point a swipe must end at, trying heights above the aimed point
 * until the projected rise from the ball matches the one wanted.
 */
#include "app/swipe_end.h"

#include <cmath>

#include "data/pitch.h"
#include "engine/render/camera.h"

namespace {

constexpr float kSearchTop = 8;
constexpr int kSearchSteps = 24;

}  // namespace

glm::vec2 SwipeEndForHeight(const engine::Camera& camera, glm::vec2 ball, glm::vec2 onLine,
                            glm::vec2 goalCentre, float height, float heightPerBar) {
    const auto screen = [&](float y) {
        return glm::vec2(camera.WorldToScreenPoint({onLine.x, y, onLine.y}));
    };
    const glm::vec3 bar3{goalCentre.x, Pitch::kShotBarHeight, goalCentre.y};
    const float bar = std::abs(ball.y - camera.WorldToScreenPoint(bar3).y);
    // Height 1.2 at heightPerBar 2.4 needs half the ball's screen distance to the bar: 150 of 300.
    const float wanted = height * bar / heightPerBar;
    // The end slides down the goal line's vertical through the aim until the rise is right.
    float low = Pitch::kBallRadius, high = kSearchTop;
    // Relies on the rise growing with height.
    for (int i = 0; i < kSearchSteps; ++i) {
        const float mid = (low + high) / 2;
        (std::abs(ball.y - screen(mid).y) < wanted ? low : high) = mid;
    }
    return screen((low + high) / 2);
}
