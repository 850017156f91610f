/*
 * The keeper's decision rules, kept free of state: each function works from its arguments alone,
 * and random draws are passed in by the caller. GkController asks whether to step or jump, then
 * which save fits the height and distance, then fills in the side. The finished state name later
 * decides which hand catches, so the names here and in CatchHandFor must agree.
 */
#include "match/gk_jump_choice.h"

#include <glm/geometric.hpp>

#include "match/geom.h"

namespace GkChoice {
namespace {

constexpr float kStraightReach = 0.5f;
constexpr float kWideReach = 2.5f;
constexpr float kNearOffset = 0.3f;
constexpr float kHighOffset = 0.5f;

constexpr float kMaxJumpHeight = 4;
constexpr float kMaxJumpRadius = 4.25f;
constexpr float kAtSpotDistance = 0.5f;
constexpr float kOnFootDistance = 3;

constexpr float kWideGoalRadius = 4;
constexpr float kSlideGoalRadius = 3;
constexpr float kStepAhead = 1.5f;
constexpr float kNoStepDistance = 0.25f;

Jump Straight(std::string_view state, float offset = kNearOffset) {
    return {state, offset, kStraightReach};
}
Jump Wide(std::string_view state, float offset = kNearOffset) {
    return {state, offset, kWideReach};
}

}  // namespace

Jump ChooseJump(float h, float d) {
    if (d < kStraightDistance) {
        if (h < 0.7f) return Straight("k_top_al_@_yer");
        if (h < 1.5f) return Straight("k_top_al_yat_@");
        if (h < 2.0f) return Straight("k_plonjon_@");
        if (h < 2.3f && d < 0.3f) return Straight("k_top_al_4");
        return Straight("k_top_cel_@_hav_2", kHighOffset);
    }
    // The order matters, as the ranges overlap. Among wide saves, height 1.9 at 0.7 takes this
    // line, at 1.0 the raised save below, and at 2 the last long jump.
    if (h > 1.5f && h < 2.0f && d < 0.8f) return Wide("k_plonjon_@");
    if (h < 0.7f && d < 1.5f) return Wide("k_top_al_@_yer");
    if (h < 1.4f && d < 1.5f) return Wide("k_top_cel_@_hav");
    if (h > 1.8f && h < 3.0f && d < 1.5f) return Wide("k_top_cel_@_hav_2", kHighOffset);
    if (h < 1.0f) return Wide("k_ziplama_@_3_1");
    if (h < 1.5f) return Wide("k_ziplama_@_3_2");
    return Wide("k_ziplama_@_3_3");
}

std::string WithSide(std::string_view state, bool left) {
    std::string named(state);
    const size_t at = named.find('@');
    // A name without the mark, such as k_top_al_4, serves both sides and is returned unchanged.
    if (at != std::string::npos) named.replace(at, 1, left ? "sol" : "sag");
    return named;
}

float ReverseJumpLength(int r) {
    return r < 4 ? 1.0f : 2.0f;
}

std::string_view ReverseJumpState(float targetHeight, int r) {
    if (targetHeight < 1.2f) return r < 4 ? "k_top_al_@_yer" : "k_ziplama_@_3_1";
    return r < 4 ? "k_top_cel_@_hav" : "k_ziplama_@_3_2";
}

int ReverseJumpChance(GameLevel level) {
    return level == GameLevel::easy ? 40 : 30;
}

int LowPerformanceChance(Shooter shooter, GameLevel level, GameMode mode) {
    // Any shooter but the computer counts as the user. On easy that gives 60 in dribbling and 40
    // elsewhere; all other cases give 50 and 30.
    const bool userOnEasy = shooter != Shooter::pc && level == GameLevel::easy;
    const int chance = userOnEasy ? 60 : 50;
    return mode == GameMode::dribbling ? chance : chance - 20;
}

bool InJumpRange(float targetHeight, glm::vec2 goalCenter, glm::vec2 target2d) {
    return targetHeight < kMaxJumpHeight && glm::distance(goalCenter, target2d) < kMaxJumpRadius;
}

bool MustJump(float d1, float d2, float v, float fullSpeed) {
    // True when the ball is within 0.2 seconds of flight: at speed 20, closer than 4.
    const bool ballArriving = d1 < kAtSpotDistance && d2 < 2 * v / 10;
    // Compares the distance with what the keeper can run before the ball arrives. Ball 10 away at
    // speed 20 and keeper speed 4 allow 2, so a target 2.5 away needs a jump. A ball at rest
    // triggers neither test.
    const bool outOfFootReach = d1 < kOnFootDistance && d1 > d2 / v * fullSpeed;
    return ballArriving || outOfFootReach;
}

std::optional<glm::vec2> StepTarget(glm::vec2 keeper, glm::vec2 goalCenter, glm::vec2 target2d) {
    const float fromCenter = glm::distance(goalCenter, target2d);
    glm::vec2 t = target2d;
    // Far wide, the keeper heads 1.5 toward the crossing point. Between 3 and 4 from the centre it
    // keeps its x: centre (50, 0), target (50, 3.5) and keeper (49, 0) give (49, 3). Closer in, it
    // goes to the point itself.
    if (fromCenter > kWideGoalRadius) {
        t = Geom::MovePoint(keeper, target2d, kStepAhead);
    } else if (fromCenter > kSlideGoalRadius) {
        // Along its own line, to where the goal's 3 m circle meets the shot.
        t = {keeper.x, Geom::MovePoint(goalCenter, target2d, kSlideGoalRadius).y};
    }
    if (glm::distance(keeper, t) <= kNoStepDistance) return std::nullopt;
    return t;
}

CatchHand CatchHandFor(std::string_view state) {
    // The ball sticks to the hand opposite the dive's side. States not listed here return none,
    // which the controller treats as a parry.
    if (state == "k_top_al_yat_sol" || state == "k_top_al_sol_yer") return CatchHand::right;
    if (state == "k_top_al_yat_sag" || state == "k_top_al_sag_yer") return CatchHand::left;
    if (state == "k_top_al_4" || state == "k_plonjon_sol" || state == "k_plonjon_sag")
        return CatchHand::nearer;
    return CatchHand::none;
}

}  // namespace GkChoice
